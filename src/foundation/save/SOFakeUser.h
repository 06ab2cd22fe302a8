#pragma once
// Made-up player names by country, a configuration asset. Nothing in the game shows them yet.
#include <cstdint>
#include <string>
#include <vector>

namespace lf {

struct Country {
    int32_t id = 0;
    std::string country;
    std::vector<std::string> names;
};

class SOFakeUser {
public:
    std::vector<Country> countries;

    // A uniformly random country, then one of its names, from the world's random source; empty text when
    // there is none.
    std::string GetRandomName() const;
};

}  // namespace lf
