#pragma once
// Settings chosen when the project is configured (the LANEFIRE_... cache variables). Some of them may be
// overridden at run time by an environment variable of the same name.
#include <string>
#include <string_view>

namespace lf {

// The value of the setting `name` ("SAVE_KEY", "EVENT_ENDPOINT", ...), without the "LANEFIRE_" prefix.
// Throws std::out_of_range for a name that is not a setting.
std::string BuildSetting(std::string_view name);

}  // namespace lf
