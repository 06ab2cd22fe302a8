/*
 * Checks which options are accepted by building them, taking a snapshot and comparing the outcome
 * as text. The values used here pass the setters, and it is Snapshot() that refuses them. The last
 * test looks at what the snapshot makes of the initial user properties.
 */
#include "eventclient/EventOptions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "eventclient/EventErrors.h"
#include "eventclient/SdkInfo.h"

namespace lf {
namespace {

// Joins parameter name and message, as in "ApiKey: API key must not be blank.", so one comparison
// checks both. Other exception types are not caught and fail the test.
std::string SnapshotFailure(const EventOptions& options) {
    try {
        options.Snapshot();
    } catch (const ArgumentError& e) {
        return e.ParamName() + ": " + e.what();
    }
    return "accepted";
}

// Leaving the key out is accepted, unlike an empty key, which is refused as blank.
EventOptions WithEndpoint(const char* endpoint, std::optional<std::string> key = std::nullopt) {
    EventOptions options;
    options.SetEndpoint(endpoint);
    options.SetApiKey(std::move(key));
    return options;
}

// A port, a query and an upper-case scheme pass. A trailing slash, a fragment, user information or
// a missing host do not, and each refused form gives the same message.
TEST(EventOptions, AcceptsOnlyHttpsPushEndpoints) {
    const std::string bad = "Endpoint: Endpoint must be an absolute HTTPS URL ending in /push.";
    const std::pair<const char*, bool> cases[] = {
        {"https://events.example/push", true},
        {"https://events.example:8443/push?a=1&b", true},
        {"HTTPS://events.example/push", true},
        {"https://events.example/push/", false},
        {"https://events.example/push/more", false},
        {"https://events.example/", false},
        {"https://events.example", false},
        {"http://events.example/push", false},
        {"https://user@events.example/push", false},
        {"https://events.example/push#top", false},
        {"https:///push", false},
        {"push", false},
    };
    for (auto [endpoint, accepted] : cases)
        EXPECT_EQ(SnapshotFailure(WithEndpoint(endpoint)), accepted ? "accepted" : bad) << endpoint;
}

// Three spaces are printable ASCII yet count as blank. The last key ends in a two-byte UTF-8
// character, so both bytes lie outside ASCII.
TEST(EventOptions, AcceptsOnlyPrintableAsciiKeys) {
    const std::pair<const char*, const char*> cases[] = {
        {"k-123_ABC~", "accepted"},
        {"   ", "ApiKey: API key must not be blank."},
        {"", "ApiKey: API key must not be blank."},
        {"key\twith tab", "ApiKey: API key must contain only printable ASCII characters."},
        {"cl\xC3\xA9", "ApiKey: API key must contain only printable ASCII characters."},
    };
    for (auto [key, outcome] : cases)
        EXPECT_EQ(SnapshotFailure(WithEndpoint("https://e.example/push", key)), outcome) << key;
}

TEST(EventOptions, RefusesInconsistentLimits) {
    // Starts from the default limits and applies one change, so a refusal comes from that change
    // alone.
    auto failure = [](auto change) {
        EventLimits limits;
        change(limits);
        EventOptions options(limits);
        options.SetEndpoint("https://e.example/push");
        return SnapshotFailure(options);
    };
    const std::string bad = "EventOptions: Batch, disk, timeout and retry limits must be positive and consistent.";
    EXPECT_EQ(failure([](EventLimits&) {}), "accepted");
    EXPECT_EQ(failure([](EventLimits& l) { l.maxBatchBytes = 2; }), bad);
    // Disk space one byte smaller than a batch could not hold a full one.
    EXPECT_EQ(failure([](EventLimits& l) { l.maxDiskBytes = l.maxBatchBytes - 1; }), bad);
    EXPECT_EQ(failure([](EventLimits& l) { l.maxDiskFiles = 65537; }), bad);
    // The default first retry delay is 2 seconds, so a maximum of 1 lies below it.
    EXPECT_EQ(failure([](EventLimits& l) { l.maxRetrySeconds = 1; }), bad);
    // NaN makes every ordered comparison false, so a test for `<= 0` alone would let it through.
    EXPECT_EQ(failure([](EventLimits& l) { l.flushIntervalSeconds = std::nan(""); }), bad);
    EXPECT_EQ(failure([](EventLimits& l) { l.initialRetrySeconds = INFINITY; }), bad);
}

// The copy holds the properties as captured JSON and no longer refers to the source object, while
// the original options keep theirs.
TEST(EventOptions, CapturesTheInitialUserPropertiesInTheCopy) {
    EventOptions options = WithEndpoint("https://e.example/push");
    options.SetInitialUserProperties(Json::MakeObject({{"tier", "gold"}}));
    EventOptions copy = options.Snapshot();
    EXPECT_FALSE(copy.InitialUserProperties());
    ASSERT_TRUE(copy.CapturedInitialUserProperties());
    EXPECT_EQ(copy.CapturedInitialUserProperties()->JsonText(), R"({"tier":"gold"})");
    EXPECT_TRUE(options.InitialUserProperties());
    EXPECT_EQ(SdkInfo::VersionNumber(), 401);
}

}  // namespace
}  // namespace lf
