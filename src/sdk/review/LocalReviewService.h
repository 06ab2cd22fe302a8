#pragma once
// The local stand-in of the review service: a request gives a flow on the next frame, and launching it ends
// at once with no error, as the store does when it decides not to show its dialog. Both are recorded in the
// SentLog under "review".
#include "sdk/review/IReviewService.h"

namespace lf {

class LocalReviewService : public IReviewService {
public:
    Task<ReviewRequest> RequestReviewFlow() override;
    Task<ReviewErrorCode> LaunchReviewFlow(ReviewFlowInfo info) override;

    // Switches the service off, as on a device without the store.
    void SetAvailable(bool available) { _available = available; }

private:
    bool _available = true;
    int _requests = 0;
};

}  // namespace lf
