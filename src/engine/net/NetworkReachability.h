#pragma once
// Whether the device could reach the internet now, and by which kind of link. It looks only at the routing
// table, so asking never blocks and sends nothing; a route is no promise that a server answers.
#include "engine/host/Host.h"

#include <string_view>

namespace lf {

// Reads the operating system's routing tables (for a desktop host to answer with); NotReachable where they cannot
// be read.
Reachability CurrentNetworkReachability();

// The rule behind it, on the texts of the IPv4 and IPv6 routing tables in the kernel's own format: a default
// route that is up, not a reject route and not on the loopback makes the network reachable; an interface named
// "ww..." is mobile broadband (Carrier), any other a local network. Carrier counts only when no local network
// offers a route.
Reachability ReachabilityFromRoutes(std::string_view ipv4Routes, std::string_view ipv6Routes);

}  // namespace lf
