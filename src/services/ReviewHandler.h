#pragma once
// Asks the store's review service for a review flow and launches it behind the waiting overlay, telling
// listeners when a review is requested and when it was shown.
#include <optional>

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "sdk/review/IReviewService.h"

namespace lf {

class ReviewHandler {
public:
    static Signal<>& OnRequested();
    static Signal<>& OnReviewed();

    // The answer is the launch's; callers ignore it.
    static Task<bool> Request();
    static Task<bool> LaunchReview();

private:
    static std::optional<ReviewFlowInfo>& s_playReviewInfo();
};

}  // namespace lf
