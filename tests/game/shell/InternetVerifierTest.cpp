/*
 * Drives the connectivity checker through a simulated world and compares what it reports with the
 * reachability set on the host. Time passes in world.Run, where the periodic samples reach a hook
 * that collects them in a vector. The static queries answer at once, without a frame.
 */
#include "shell/connectivity/InternetVerifier.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/shell/ShellWorld.h"

namespace lf {
namespace {

using Samples = std::vector<std::pair<std::string, std::string>>;

// The hook keeps a reference to the vector, so the tests declare `samples` before the world, which
// is then destroyed first.
void Listen(Samples& samples) {
    InternetVerifier::SetPropertyHook(
        [&samples](std::string_view name, std::string_view value) { samples.emplace_back(name, value); });
}

TEST(InternetVerifier, SamplesTheNetworkEveryTwoSecondsFromItsStart) {
    Samples samples;
    ShellWorld world;
    Listen(samples);
    SceneObject& checker = SceneObject::Create("InternetVerifier");
    checker.Add<InternetVerifier>();

    world.Run(2.0);
    EXPECT_TRUE(samples.empty()) << "the first sample comes 2 s after the start, which waits for a frame";
    // Carries the clock past the first sample, so the later changes of reachability fall between
    // samples: about 2, 4 and 6 s after the start.
    world.Run(0.1);
    world.host.reachability = Reachability::Carrier;
    world.Run(2.0);
    world.host.reachability = Reachability::NotReachable;
    world.Run(2.0);
    EXPECT_EQ(
        samples,
        (Samples{{"connection_type", "wifi"}, {"connection_type", "mobile_data"}, {"connection_type", "offline"}}));

    SceneObject::Destroy(&checker);
    // Four seconds would bring two more samples if the destroyed checker were still running.
    world.Run(4.0);
    EXPECT_EQ(samples.size(), 3u);
}

TEST(InternetVerifier, ForcedOfflineHidesTheInternetWhileThePropertyFollowsTheDevice) {
    Samples samples;
    ShellWorld world;
    Listen(samples);
    InternetVerifier& verifier = InternetVerifier::Instance();
    int messages = 0;
    verifier.onShowMessage = [&] { ++messages; };

    EXPECT_TRUE(InternetVerifier::IsInternetAvailable());
    EXPECT_TRUE(InternetVerifier::CheckInternetAndShowMessage());
    InternetVerifier::ForceCheckInternetOffline(true);
    EXPECT_FALSE(InternetVerifier::IsInternetAvailable());
    EXPECT_FALSE(InternetVerifier::CheckInternetAndShowMessage());
    // One message from two checks: the check that found internet showed none, and
    // IsInternetAvailable shows none either.
    EXPECT_EQ(messages, 1);
    world.Run(2.1);
    EXPECT_EQ(samples, (Samples{{"connection_type", "wifi"}}));

    InternetVerifier::ForceCheckInternetOffline(false);
    world.host.reachability = Reachability::NotReachable;
    EXPECT_FALSE(InternetVerifier::IsInternetAvailable());
    verifier.CheckForInternet();
    EXPECT_TRUE(verifier.isChecking);
}

TEST(InternetVerifier, ConnectionTypesNameEveryReachability) {
    EXPECT_EQ(InternetVerifier::ConnectionType(Reachability::NotReachable), "offline");
    EXPECT_EQ(InternetVerifier::ConnectionType(Reachability::Carrier), "mobile_data");
    EXPECT_EQ(InternetVerifier::ConnectionType(Reachability::LocalNetwork), "wifi");
    // A value outside the named ones must still give a text.
    EXPECT_EQ(InternetVerifier::ConnectionType(static_cast<Reachability>(7)), "unknown");
}

}  // namespace
}  // namespace lf
