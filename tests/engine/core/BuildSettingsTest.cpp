/*
 * Checks which build settings can be overridden through LANEFIRE_ environment variables while the
 * process runs. Overrides live in nested scopes, so each group is undone before the next lookup.
 */
#include "engine/core/BuildSettings.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace lf {
namespace {

// Sets an environment variable for the life of the object, then puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : _name(name) {
        // The old value is copied, since the pointer from getenv may no longer be valid after
        // setenv.
        if (const char* old = getenv(name)) _old = old;
        setenv(name, value, 1);
    }
    ~ScopedVariable() {
        if (_old)
            setenv(_name, _old->c_str(), 1);
        else
            unsetenv(_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(BuildSettings, OnlyTheServiceSettingsAndTheAssetFolderTakeTheEnvironment) {
    // Read before the variable is set, to have the built-in value for comparison.
    const std::string key = BuildSetting("SAVE_KEY");
    {
        ScopedVariable saveKey("LANEFIRE_SAVE_KEY", "00000000000000000000000000000000");
        ScopedVariable endpoint("LANEFIRE_EVENT_ENDPOINT", "https://127.0.0.1:1/events");
        ScopedVariable sheet("LANEFIRE_SHEET_ID", "");
        EXPECT_EQ(BuildSetting("SAVE_KEY"), key);
        EXPECT_EQ(BuildSetting("EVENT_ENDPOINT"), "https://127.0.0.1:1/events");
        EXPECT_EQ(BuildSetting("SHEET_ID"), "");
    }
    {
        ScopedVariable emptyAssets("LANEFIRE_ASSET_DIR", "");  // no folder given: the configured one
        EXPECT_FALSE(BuildSetting("ASSET_DIR").empty());
    }
    EXPECT_THROW(BuildSetting("NO_SUCH_SETTING"), std::out_of_range);
}

}  // namespace
}  // namespace lf
