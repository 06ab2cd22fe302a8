#pragma once
// One HTTPS request as the caller describes it, and the reply it gets back. Both are plain records; HttpClient
// carries them.
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

struct HttpHeader {
    std::string name{};
    std::string value{};
};

// Finds a header by name, ignoring case as HTTP does; the first one wins. Empty when there is none.
std::string_view FindHeader(const std::vector<HttpHeader>& headers, std::string_view name);

// Fields default to empty braces so that callers can name only those they set.
struct HttpRequest {
    static constexpr std::chrono::milliseconds kDefaultTimeout{30'000};

    std::string method = "GET";
    std::string url{};  // an absolute https URL
    std::vector<HttpHeader> headers{};
    std::string body{};                                   // sent as it is, byte for byte
    std::chrono::milliseconds timeout = kDefaultTimeout;  // for the whole exchange, connecting included
    int maxRedirects = 0;  // redirects followed; with 0 a 3xx reply is handed back as it came
    // Reply bytes kept in HttpResponse::body; the rest is read and dropped, and bodyTruncated is set.
    std::size_t maxBodyBytes = std::numeric_limits<std::size_t>::max();
};

enum class HttpError {
    None,            // a reply arrived, whatever its status
    Connect,         // the connection never opened: no route, refused, host unknown
    Timeout,         // the time-out passed before the reply was complete
    Tls,             // the certificate or host name was refused, or the TLS handshake failed
    Transfer,        // the connection broke or the reply could not be read
    InvalidRequest,  // the request itself could not be used (a URL that is not https, say)
    Aborted,         // the caller aborted it
};

std::string_view ToString(HttpError error);

struct HttpResponse {
    long status = 0;  // 0 when no status line arrived
    std::vector<HttpHeader> headers{};
    std::string body{};
    bool bodyTruncated = false;
    HttpError error = HttpError::None;
    std::string errorText{};  // empty when error is None
    std::uint64_t bytesUploaded = 0;

    // A reply with a 2xx status arrived whole.
    bool Succeeded() const { return error == HttpError::None && status >= 200 && status <= 299; }
    std::string_view Header(std::string_view name) const { return FindHeader(headers, name); }
};

}  // namespace lf
