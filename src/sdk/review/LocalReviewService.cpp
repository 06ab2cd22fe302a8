/*
 * Hands out review flows with numbered tokens and accepts each launch, waiting a frame before it
 * records and answers. The launch does not check that its token came from an earlier request.
 */
#include "sdk/review/LocalReviewService.h"

#include "sdk/SentLog.h"

namespace lf {

const char* ReviewErrorCodeName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::NoReviewInfo:
            return "NoReviewInfo";
        case ReviewErrorCode::ServiceUnavailable:
            return "ServiceUnavailable";
        case ReviewErrorCode::Failed:
            return "Failed";
    }
    return "Failed";
}

Task<ReviewRequest> LocalReviewService::RequestReviewFlow() {
    co_await NextFrame();
    SentLog::Record("review", "request");
    // Read after the wait, so SetAvailable still affects a request already under way.
    if (!_available) co_return ReviewRequest{ReviewErrorCode::ServiceUnavailable, std::nullopt};
    // Tokens run "flow-1", "flow-2" and so on; a refused request uses up no number.
    co_return ReviewRequest{ReviewErrorCode::NoError, ReviewFlowInfo{"flow-" + std::to_string(++_requests)}};
}

Task<ReviewErrorCode> LocalReviewService::LaunchReviewFlow(ReviewFlowInfo info) {
    co_await NextFrame();
    SentLog::Record("review", "launch", Json::MakeObject({{"flow", info.token}}));
    co_return ReviewErrorCode::NoError;
}

}  // namespace lf
