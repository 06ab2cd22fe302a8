#pragma once
// The client's version, written into the user properties of every event.
#include <cstdint>
#include <string_view>

namespace lf {

struct SdkInfo {
    static constexpr std::string_view kVersion = "4.0.1";
    // The version without its dots, read as a decimal number: 401.
    static int32_t VersionNumber();
};

}  // namespace lf
