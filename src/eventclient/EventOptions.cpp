/*
 * Checks an EventOptions before the client uses it and hands back a separate copy. Snapshot copies
 * the object first, then checks endpoint, key and limits in that order, so the first failure
 * decides which exception is thrown and the source object stays as it was. IsPushEndpoint takes
 * the URL apart by hand, and Positive guards the time limits.
 */
#include "eventclient/EventOptions.h"

#include <cmath>

#include "eventclient/EventErrors.h"

namespace lf {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// An absolute https URL with a host, the path "/push", no user information and no fragment.
bool IsPushEndpoint(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() < scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (Lower(url[i]) != scheme[i]) return false;
    if (url.find('#') != std::string_view::npos) return false;
    std::string_view rest = url.substr(scheme.size());
    // The authority ends at the first slash or question mark; with neither there is no path, which
    // is rejected below. If "host:8443/push?x=1" follows the scheme, the host is "host" and the
    // path compared is "/push".
    size_t authorityEnd = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, authorityEnd);
    if (authority.find('@') != std::string_view::npos) return false;
    std::string_view host = authority;
    // A bracketed IPv6 host contains colons itself, so it is cut at the closing bracket before a
    // port is looked for.
    if (!host.empty() && host.front() == '[') {
        size_t close = host.find(']');
        if (close == std::string_view::npos) return false;
        std::string_view port = host.substr(close + 1);
        host = host.substr(0, close + 1);
        if (!port.empty() && port.front() != ':') return false;
    } else if (size_t colon = host.find(':'); colon != std::string_view::npos) {
        std::string_view port = host.substr(colon + 1);
        for (char c : port)
            if (c < '0' || c > '9') return false;
        host = host.substr(0, colon);
    }
    if (host.empty()) return false;
    if (authorityEnd == std::string_view::npos) return false;
    std::string_view path = rest.substr(authorityEnd);
    path = path.substr(0, path.find('?'));
    return path == "/push";
}

}  // namespace

bool EventOptions::Positive(double value) { return value > 0 && !std::isinf(value); }

EventOptions EventOptions::Snapshot() const {
    EventOptions copy = *this;
    if (!copy._endpoint || !IsPushEndpoint(*copy._endpoint))
        throw ArgumentError("Endpoint must be an absolute HTTPS URL ending in /push.", "Endpoint");
    if (copy._apiKey) {
        const std::string& key = *copy._apiKey;
        if (key.find_first_not_of(" \t\n\r\v\f") == std::string::npos)
            throw ArgumentError("API key must not be blank.", "ApiKey");
        for (char c : key)
            if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126)
                throw ArgumentError("API key must contain only printable ASCII characters.", "ApiKey");
    }
    const EventLimits& l = copy._limits;
    // The limits are also tied to each other: one full batch must fit on disk and among the
    // pending bytes, and the first retry delay may not exceed the longest. The defaults hold:
    // 262144 is below 67108864 and 4194304, and 2 is below 60.
    bool consistent =
        l.maxBatchEvents >= 1 && l.maxBatchBytes >= 3 && l.maxBatchBytes <= 1048576 &&
        l.maxDiskBytes >= l.maxBatchBytes && l.maxDiskFiles >= 1 && l.maxDiskFiles <= 65536 &&
        l.maxUserPropertiesBytes >= 2 && l.maxUserPropertiesBytes <= 1048576 && l.maxPendingOperations >= 1 &&
        l.maxPendingBytes >= l.maxBatchBytes && l.requestTimeoutSeconds >= 1 && Positive(l.flushIntervalSeconds) &&
        Positive(l.initialRetrySeconds) && Positive(l.maxRetrySeconds) && l.maxRetrySeconds >= l.initialRetrySeconds;
    if (!consistent)
        throw ArgumentOutOfRangeError("Batch, disk, timeout and retry limits must be positive and consistent.",
                                      "EventOptions");
    // Without raw properties an earlier capture is kept, so a snapshot can itself be snapshotted
    // again.
    if (copy._initialUserProperties) {
        copy._capturedInitialUserProperties =
            JsonFields::Capture(*copy._initialUserProperties, static_cast<size_t>(l.maxUserPropertiesBytes));
        copy._initialUserProperties.reset();
    }
    return copy;
}

}  // namespace lf
