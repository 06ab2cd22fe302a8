#pragma once
// The store's in-app review service: ask for a review flow, then launch it.
#include <optional>
#include <string>

#include "engine/core/Task.h"

namespace lf {

enum class ReviewErrorCode { NoError, NoReviewInfo, ServiceUnavailable, Failed };

const char* ReviewErrorCodeName(ReviewErrorCode code);

struct ReviewFlowInfo {
    std::string token;
};

struct ReviewRequest {
    ReviewErrorCode error = ReviewErrorCode::Failed;
    std::optional<ReviewFlowInfo> info;
};

class IReviewService {
public:
    virtual ~IReviewService() = default;

    virtual Task<ReviewRequest> RequestReviewFlow() = 0;
    virtual Task<ReviewErrorCode> LaunchReviewFlow(ReviewFlowInfo info) = 0;
};

}  // namespace lf
