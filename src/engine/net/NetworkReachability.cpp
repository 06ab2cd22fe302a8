/*
 * Cuts the two routing tables into lines and fields, keeps the lines that describe a default
 * route, and judges reachability from those alone. Reading the files is apart from the rule, so
 * the rule works on any text. The fields and interface names are views into the table texts, which
 * must stay alive until Judge has returned.
 */
#include "engine/net/NetworkReachability.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace lf {
namespace {

constexpr unsigned kRouteUp = 0x0001;
constexpr unsigned kRouteReject = 0x0200;
constexpr std::string_view kLoopback = "lo";
constexpr std::string_view kCarrierPrefix = "ww";

// A run of blanks counts as one separator, so column padding never makes an empty field; a blank
// line gives no fields.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = line.find_first_not_of(" \t");
    while (start != std::string_view::npos) {
        const std::size_t end = line.find_first_of(" \t", start);
        fields.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        start = end == std::string_view::npos ? end : line.find_first_not_of(" \t", end);
    }
    return fields;
}

// The whole text must be hexadecimal. "0003" gives 3, while the column title "Flags" stops after
// its F and fails, which is how the IPv4 heading line drops out.
bool ParseHex(std::string_view text, unsigned& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return error == std::errc() && end == text.data() + text.size();
}

bool AllZero(std::string_view hex) { return hex.find_first_not_of('0') == std::string_view::npos; }

struct DefaultRoute {
    std::string_view interface;
    unsigned flags = 0;
};

// A local network ends the search at once; a carrier route is only remembered, since a later route
// may still be local. Flags 0x0001 pass, 0x0201 are up but rejecting and are skipped.
Reachability Judge(const std::vector<DefaultRoute>& routes) {
    Reachability best = Reachability::NotReachable;
    for (const DefaultRoute& route : routes) {
        if ((route.flags & kRouteUp) == 0 || (route.flags & kRouteReject) != 0) continue;
        if (route.interface.empty() || route.interface == kLoopback) continue;
        if (!route.interface.starts_with(kCarrierPrefix)) return Reachability::LocalNetwork;
        best = Reachability::Carrier;
    }
    return best;
}

template <typename OnLine>
void ForEachLine(std::string_view text, OnLine onLine) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        onLine(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
}

// A file that cannot be opened gives an empty text, hence no routes and NotReachable.
std::string ReadFile(const char* path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

Reachability ReachabilityFromRoutes(std::string_view ipv4Routes, std::string_view ipv6Routes) {
    std::vector<DefaultRoute> routes;
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ...; the first line names the columns.
    ForEachLine(ipv4Routes, [&](std::string_view line) {
        const auto fields = Fields(line);
        DefaultRoute route{};
        if (fields.size() < 8 || !ParseHex(fields[3], route.flags)) return;
        // Destination and mask must both be zero: a zero destination under a narrower mask does
        // not cover every address.
        if (!AllZero(fields[1]) || !AllZero(fields[7])) return;
        route.interface = fields[0];
        routes.push_back(route);
    });
    // Destination, its prefix length, source, its prefix length, next hop, metric, uses, references, flags, iface.
    ForEachLine(ipv6Routes, [&](std::string_view line) {
        const auto fields = Fields(line);
        DefaultRoute route{};
        if (fields.size() < 10 || !ParseHex(fields[8], route.flags)) return;
        if (!AllZero(fields[0]) || !AllZero(fields[1])) return;
        route.interface = fields[9];
        routes.push_back(route);
    });
    return Judge(routes);
}

Reachability CurrentNetworkReachability() {
    return ReachabilityFromRoutes(ReadFile("/proc/net/route"), ReadFile("/proc/net/ipv6_route"));
}

}  // namespace lf
