#pragma once
// Whether the device could reach the internet now, and by which kind of link. It looks only at the routing
// table, so asking never blocks and sends nothing; a route is no promise that a server answers.
#include <string_view>

namespace lf {

enum class NetworkReachability {
    NotReachable,
    CarrierData,       // through a mobile broadband link
    LocalAreaNetwork,  // through wired or wireless local networking
};

// Reads the operating system's routing tables; NotReachable where they cannot be read.
NetworkReachability CurrentNetworkReachability();

// The rule behind it, on the texts of the IPv4 and IPv6 routing tables in the kernel's own format: a default
// route that is up, not a reject route and not on the loopback makes the network reachable; an interface named
// "ww..." is mobile broadband. Carrier data counts only when no local network offers a route.
NetworkReachability ReachabilityFromRoutes(std::string_view ipv4Routes, std::string_view ipv6Routes);

}  // namespace lf
