#pragma once
// The caller's handle on one request that HttpClient carries: it tells how far the request has come and can
// abort it. Copies share the request; dropping every handle does not stop it, so a request may be sent and
// forgotten, its callback still runs.
#include "engine/net/HttpRequest.h"

#include <cstdint>
#include <memory>

namespace lf {

struct HttpTransferState;

class HttpTransfer {
public:
    HttpTransfer() = default;

    // Whether the handle refers to a request at all.
    bool IsValid() const { return _state != nullptr; }
    // Finished one way or another; an empty handle reads as done.
    bool IsDone() const;
    // The reply's status as soon as its status line has arrived, before the body; 0 until then.
    long StatusCode() const;
    // The whole reply once IsDone(); before that only what has arrived so far. Throws on an empty handle.
    const HttpResponse& Response() const;

    // Stops the request at once: it reads as done with HttpError::Aborted and its callback will not run.
    // Does nothing when it has already finished.
    void Abort();

private:
    friend class HttpClient;
    explicit HttpTransfer(std::shared_ptr<HttpTransferState> state) : _state(std::move(state)) {}

    std::shared_ptr<HttpTransferState> _state;
};

}  // namespace lf
