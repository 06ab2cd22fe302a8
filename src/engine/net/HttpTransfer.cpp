/*
 * Lets a caller follow or abort a request through the shared state; an empty handle counts as done
 * with status 0, while Response throws.
 */
#include "engine/net/HttpTransfer.h"

#include "engine/net/HttpClient.h"
#include "engine/net/HttpTransferState.h"

#include <stdexcept>

namespace lf {

bool HttpTransfer::IsDone() const { return !_state || _state->done; }

long HttpTransfer::StatusCode() const { return _state ? _state->response.status : 0; }

const HttpResponse& HttpTransfer::Response() const {
    if (!_state) throw std::logic_error("HttpTransfer::Response on an empty handle");
    return _state->response;
}

void HttpTransfer::Abort() {
    // Release clears `client` when a transfer ends, so a handle that outlives the HttpClient does
    // not call into it.
    if (_state && !_state->done && _state->client) _state->client->Abort(*_state);
}

}  // namespace lf
