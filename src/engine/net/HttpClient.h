#pragma once
// The engine's HTTPS client. It lives on the main thread: Send starts a request without waiting, Poll (once a
// frame) moves every request along without blocking and runs the callbacks of those that finished. Certificates
// and host names are always verified. Header values are never logged, since keys travel in them.
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpTransfer.h"

#include <functional>
#include <memory>
#include <string>

namespace lf {

struct HttpClientOptions {
    // The trusted certificate authorities; empty means the system's.
    std::string authorityFile{};
    // Authorities (PEM, one or more) trusted in addition to those above, never in place of them.
    std::string extraAuthorityFile{};

    // The extra authority comes from the build setting CA_FILE.
    static HttpClientOptions FromBuildSettings();
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    // Throws std::runtime_error when the extra authority file cannot be read or holds no certificate.
    explicit HttpClient(HttpClientOptions options = {});
    // Aborts what is still in flight; those callbacks do not run.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts the request. `onDone` runs in a later Poll, never inside Send, also when the request could not
    // even start (its response then names the error).
    HttpTransfer Send(HttpRequest request, Callback onDone = {});

    // Advances the transfers and runs the callbacks of those that finished. When a callback throws, the
    // others still run and the first exception is thrown again at the end. A callback may Send or Abort, but
    // must not destroy the client.
    void Poll();

    // Requests sent and not yet handed to their callbacks.
    std::size_t PendingCount() const;

private:
    friend class HttpTransfer;
    struct Impl;

    void Abort(HttpTransferState& state);

    std::unique_ptr<Impl> _impl;
};

}  // namespace lf
