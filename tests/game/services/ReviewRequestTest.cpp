// A five-star answer to the review prompt reaches the store's review service, behind the waiting overlay.
#include "services/ReviewHandler.h"

#include <gtest/gtest.h>

#include "engine/data/KeyValueStore.h"
#include "game/services/ServicesWorld.h"
#include "run/match/GameController.h"
#include "sdk/Sdk.h"
#include "sdk/SentLog.h"
#include "sdk/review/LocalReviewService.h"
#include "services/ads/WaitingPanel.h"

namespace lf {
namespace {

// Follows a star rating from GameController::OnRated through ReviewHandler to the local review
// service, and checks the signals, the overlay and the saved flag on the way. The fixture counts
// both of the handler's signals and empties the shared SentLog, so that entries of earlier work
// don't count. Tests move time with world.Run, stopping on either side of the request's one-second
// wait.
class ReviewRequest : public ::testing::Test {
protected:
    ReviewRequest() {
        ReviewHandler::OnRequested().Connect([this] { ++requested; });
        ReviewHandler::OnReviewed().Connect([this] { ++reviewed; });
        SentLog::Take();
    }

    // What the review stand-in was told, by name.
    static std::vector<std::string> ToldTheStore() {
        std::vector<std::string> told;
        for (const SentItem& item : SentLog::Take())
            if (item.service == "review") told.push_back(item.name);
        return told;
    }

    test::ServicesWorld world;
    int requested = 0, reviewed = 0;
};

TEST_F(ReviewRequest, AFiveStarAnswerLaunchesTheStoresReviewBehindTheOverlay) {
    GameController::OnRated(5);
    EXPECT_EQ(requested, 1);
    // Half a second is inside the wait and the further second goes past it, so the two halves of
    // the test see before and after.
    world.Run(0.5);
    EXPECT_NE(WaitingPanel::Instance(), nullptr) << "the overlay stands while the request waits its second";
    EXPECT_TRUE(ToldTheStore().empty());
    world.Run(1);
    EXPECT_EQ(ToldTheStore(), (std::vector<std::string>{"request", "launch"}));
    EXPECT_EQ(reviewed, 1);
    EXPECT_EQ(WaitingPanel::Instance(), nullptr);
    EXPECT_EQ(world.store->GetInt(GameController::REVIEW_SAVE), 1);
}

// Four stars reach the service as well. The request is signalled and logged, but an unavailable
// service leaves out both the launch and the reviewed signal.
TEST_F(ReviewRequest, WithoutTheServiceTheOverlayGoesAndNothingIsLaunched) {
    auto service = std::make_unique<LocalReviewService>();
    service->SetAvailable(false);
    Sdk::Install(std::move(service));
    GameController::OnRated(4);
    world.Run(1.5);
    EXPECT_EQ(ToldTheStore(), (std::vector<std::string>{"request"}));
    EXPECT_EQ(requested, 1);
    EXPECT_EQ(reviewed, 0);
    EXPECT_EQ(WaitingPanel::Instance(), nullptr);
    EXPECT_EQ(world.store->GetInt(GameController::REVIEW_SAVE), 1) << "asked once, whatever the store said";
}

TEST_F(ReviewRequest, TwoRequestsEachShowTheirOverlayAndEachReachTheStore) {
    Task<bool> first = ReviewHandler::Request();
    world.Run(0.2);
    // The first request is still waiting at 0.2 s. Calling the handler directly also goes around
    // the controller's asked-once flag.
    Task<bool> second = ReviewHandler::Request();
    world.Run(2);
    // A task's result can be read only once it is done, so this has to stop the test if either is
    // not.
    ASSERT_TRUE(first.IsDone() && second.IsDone());
    EXPECT_TRUE(first.await_resume());
    EXPECT_TRUE(second.await_resume());
    EXPECT_EQ(ToldTheStore(), (std::vector<std::string>{"request", "launch", "request", "launch"}));
    EXPECT_EQ(requested, 2);
    EXPECT_EQ(reviewed, 2);
    EXPECT_EQ(WaitingPanel::Instance(), nullptr);
}

}  // namespace
}  // namespace lf
