/*
 * Opens the win screen and follows its confetti through one flight, counting the pieces that are
 * active and pass a given test. Shortly after opening, all of them must be above their anchor
 * while the Next button can still be reached; after the flight time, none may be active.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/screens/ScreenWorld.h"
#include "screens/PanelKeys.h"
#include "screens/results/EndGamePanel.h"
#include "screens/widgets/ConfettiShower.h"

namespace lf::test {
namespace {

TEST(EndGameConfetti, FliesUpOverTheWinFallsAwayAndNeverStandsInTheWayOfNext) {
    ScreenWorld world;
    EndGamePanel& panel = world.Open<EndGamePanel>(PanelKeys::EndGame);
    ConfettiShower* shower = panel.Owner().GetInChildren<ConfettiShower>();
    ASSERT_NE(shower, nullptr);
    ASSERT_FALSE(shower->pieces.empty());
    // Inactive pieces are skipped before the test runs, so a test that accepts everything counts
    // the pieces still in flight.
    const auto count = [&](auto&& test) {
        int n = 0;
        for (const Ref<UiImage>& piece : shower->pieces)
            n += piece->Owner().ActiveSelf() && test(static_cast<RectTransform&>(piece->Owner().Tf())) ? 1 : 0;
        return n;
    };
    world.Seconds(0.3);
    EXPECT_EQ(count([](RectTransform& piece) { return piece.AnchoredPosition().y > 0; }),
              static_cast<int>(shower->pieces.size()))
        << "every piece is thrown up first";
    EXPECT_NE(world.Reachable("Next"), nullptr) << "the confetti lets taps through";
    world.Seconds(ConfettiShower::FlightSeconds);
    EXPECT_EQ(count([](RectTransform&) { return true; }), 0) << "every piece is put away once it has fallen";
}

}  // namespace
}  // namespace lf::test
