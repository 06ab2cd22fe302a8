#include "engine/net/HttpTransfer.h"

#include "engine/net/HttpClient.h"
#include "engine/net/HttpTransferState.h"

#include <curl/curl.h>

#include <stdexcept>

namespace lf {

bool HttpTransfer::IsDone() const { return !_state || _state->done; }

long HttpTransfer::StatusCode() const { return _state ? _state->response.status : 0; }

std::uint64_t HttpTransfer::BytesUploaded() const {
    if (!_state) return 0;
    if (_state->done || !_state->easy) return _state->response.bytesUploaded;
    curl_off_t uploaded = 0;
    curl_easy_getinfo(static_cast<CURL*>(_state->easy), CURLINFO_SIZE_UPLOAD_T, &uploaded);
    return static_cast<std::uint64_t>(uploaded);
}

const HttpResponse& HttpTransfer::Response() const {
    if (!_state) throw std::logic_error("HttpTransfer::Response on an empty handle");
    return _state->response;
}

void HttpTransfer::Abort() {
    if (_state && !_state->done && _state->client) _state->client->Abort(*_state);
}

}  // namespace lf
