/*
 * Checks how ReachabilityFromRoutes judges IPv4 and IPv6 routing tables passed in as text, so no
 * case depends on the machine's own network. Ipv4Route and Ipv6Route each format one row, and a
 * single table of cases joins the rows and names the expected answer.
 */
#include "engine/net/NetworkReachability.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace lf {
namespace {

constexpr std::string_view kIpv4Header =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

// Gateway, counters and metric are fixed, so rows differ only in interface, destination, flags and
// mask. The lowest flag bit means up: 0003 gives a usable default route, 0002 does not.
std::string Ipv4Route(std::string_view interface, std::string_view destination, std::string_view flags,
                      std::string_view mask) {
    return std::string(interface) + "\t" + std::string(destination) + "\t010200C0\t" + std::string(flags) +
           "\t0\t0\t0\t" + std::string(mask) + "\t0\t0\t0\n";
}

// IPv6 rows are separated by spaces and have no header line, and the interface comes last.
std::string Ipv6Route(std::string_view destination, std::string_view prefix, std::string_view flags,
                      std::string_view interface) {
    return std::string(destination) + " " + std::string(prefix) +
           " 00000000000000000000000000000000 00 fd000000000000000000000000000001 00000400 00000002 00000000 " +
           std::string(flags) + "     " + std::string(interface) + "\n";
}

TEST(NetworkReachability, NeedsADefaultRouteThatIsUpAndNotOnTheLoopback) {
    const std::string zero6(32, '0');
    // This route is up, but its mask is not zero, so it is no default route.
    const std::string subnet = Ipv4Route("eth0", "000200C0", "0001", "00FFFFFF");
    // In the wifi case the mobile row comes first, so taking the first default route would wrongly
    // give Carrier. The reject route on eth0 has its up bit set, so neither that bit nor the
    // interface name can rule it out.
    const std::tuple<const char*, std::string, std::string, Reachability> cases[] = {
        {"nothing", "", "", Reachability::NotReachable},
        {"only a local subnet", std::string(kIpv4Header) + subnet, "", Reachability::NotReachable},
        {"wired default route", std::string(kIpv4Header) + Ipv4Route("eth0", "00000000", "0003", "00000000") + subnet,
         "", Reachability::LocalNetwork},
        {"default route that is down", std::string(kIpv4Header) + Ipv4Route("eth0", "00000000", "0002", "00000000"), "",
         Reachability::NotReachable},
        {"mobile broadband", std::string(kIpv4Header) + Ipv4Route("wwan0", "00000000", "0003", "00000000"), "",
         Reachability::Carrier},
        {"wifi beside mobile broadband",
         std::string(kIpv4Header) + Ipv4Route("wwan0", "00000000", "0003", "00000000") +
             Ipv4Route("wlan0", "00000000", "0003", "00000000"),
         "", Reachability::LocalNetwork},
        {"IPv6 default route", "", Ipv6Route(zero6, "00", "00000003", "eth0"), Reachability::LocalNetwork},
        {"IPv6 reject route on the loopback", "", Ipv6Route(zero6, "00", "00200200", "lo"), Reachability::NotReachable},
        {"IPv6 reject route elsewhere", "", Ipv6Route(zero6, "00", "00200201", "eth0"), Reachability::NotReachable},
        {"IPv6 subnet only", "", Ipv6Route("fd000000000000000000000000000000", "40", "00000001", "eth0"),
         Reachability::NotReachable},
    };
    for (const auto& [name, ipv4, ipv6, expected] : cases)
        EXPECT_EQ(ReachabilityFromRoutes(ipv4, ipv6), expected) << name;
}

}  // namespace
}  // namespace lf
