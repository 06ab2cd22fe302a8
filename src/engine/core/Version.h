#pragma once
// The game's version text, shown by --version and on the settings screen.
namespace lf {
inline constexpr const char* kVersion = "0.1.0";
}
