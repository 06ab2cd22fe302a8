#pragma once
// Hexadecimal fixtures for the codec tests.
#include <string>
#include <string_view>

#include "engine/data/Bytes.h"

namespace lf {

inline Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

}  // namespace lf
