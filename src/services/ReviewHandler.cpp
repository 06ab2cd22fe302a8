/*
 * Runs one review attempt as a chain of awaited steps: overlay, short pause, request to the review
 * service, launch. The flow info passes from Request to LaunchReview through a record held by the
 * engine, which also holds both signals. Exceptions raised after the first signal are logged and
 * answered with false.
 */
#include "services/ReviewHandler.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "sdk/Sdk.h"
#include "services/ads/WaitingPanel.h"

namespace lf {
namespace {

constexpr float kWaitingAlpha = 1;
constexpr float kWaitingCloseAfter = 5;
constexpr auto kSettle = 1000ms;

struct ReviewState {
    Signal<> requested, reviewed;
    std::optional<ReviewFlowInfo> info;
};

ReviewState& State() { return Engine::Current().Static<ReviewState>(); }

}  // namespace

Signal<>& ReviewHandler::OnRequested() { return State().requested; }
Signal<>& ReviewHandler::OnReviewed() { return State().reviewed; }
std::optional<ReviewFlowInfo>& ReviewHandler::s_playReviewInfo() { return State().info; }

Task<bool> ReviewHandler::Request() {
    // Raised before the try block, so listeners hear of requests that later fail, and an exception
    // from a listener goes to the caller.
    OnRequested()();
    try {
        co_await WaitingPanel::ShowAsync(kWaitingAlpha, kWaitingCloseAfter);
        co_await Delay(kSettle);
        Log::Info("REQUEST");
        const ReviewRequest request = co_await Sdk::Review().RequestReviewFlow();
        Log::Info("REQUEST {}", ReviewErrorCodeName(request.error));
        if (request.error == ReviewErrorCode::NoError && request.info) {
            // LaunchReview takes no argument and reads the info from here, so it must be stored
            // first.
            s_playReviewInfo() = request.info;
            const bool launched = co_await LaunchReview();
            WaitingPanel::Hide();
            OnReviewed()();
            co_return launched;
        }
        WaitingPanel::Hide();
        co_return false;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    // Reached only after an exception; the overlay must not outlive the attempt.
    WaitingPanel::Hide();
    co_return false;
}

Task<bool> ReviewHandler::LaunchReview() {
    Log::Info("LaunchReview");
    ReviewFlowInfo info = s_playReviewInfo().value_or(ReviewFlowInfo{});
    const ReviewErrorCode result = co_await Sdk::Review().LaunchReviewFlow(std::move(info));
    Log::Info("LaunchReview {}", ReviewErrorCodeName(result));
    // Each flow info serves one launch; a further call without a new request launches with an
    // empty one.
    s_playReviewInfo().reset();
    co_return result == ReviewErrorCode::NoError;
}

}  // namespace lf
