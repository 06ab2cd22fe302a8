#pragma once
// What HttpClient and HttpTransfer share about one request. Only the net room includes this.
#include "engine/net/HttpRequest.h"

#include <array>
#include <functional>

namespace lf {

class HttpClient;

struct HttpTransferState {
    static constexpr std::size_t kErrorBufferSize = 256;  // at least the transfer library's own minimum

    HttpClient* client = nullptr;  // set while the request is in flight
    void* easy = nullptr;          // the transfer library's handle while in flight
    void* headerList = nullptr;    // the request headers in the library's list form
    HttpRequest request;           // kept alive because the library reads the body and URL from it
    HttpResponse response;
    std::function<void(const HttpResponse&)> onDone;
    bool done = false;
    std::array<char, kErrorBufferSize> errorBuffer{};
};

}  // namespace lf
