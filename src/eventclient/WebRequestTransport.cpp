/*
 * Posts batches through an HttpClient and wraps each transfer in a Request, which tells whether it
 * succeeded, whether it may be sent again and which country the reply named. The constructor
 * rewrites the endpoint once so that its query asks for the country; Send builds every POST on
 * that address and Poll passes on to the client once there is one. The text helpers match the
 * query key regardless of case and percent escapes, while the reply parser accepts one exact form.
 */
#include "eventclient/WebRequestTransport.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/net/HttpClient.h"
#include "eventclient/EventErrors.h"

namespace lf {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string Unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Needs two characters after the percent sign, and both must be hex digits; otherwise the
        // sign is kept as it is. "%5F" gives 5 * 16 + 15 = 95, an underscore, while "%G1" stays
        // unchanged.
        if (text[i] == '%' && i + 2 < text.size()) {
            int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Compares the part before "=", or the whole piece if there is none, so "Resolve%5FCountry=0" and
// a bare "resolve_country" both match.
bool IsResolveCountry(std::string_view piece) {
    std::string name = Unescape(piece.substr(0, piece.find('=')));
    constexpr std::string_view wanted = "resolve_country";
    if (name.size() != wanted.size()) return false;
    for (size_t i = 0; i < name.size(); ++i)
        if (Lower(name[i]) != wanted[i]) return false;
    return true;
}

}  // namespace

class WebRequestTransport::Request : public IEventRequest, public IAbortableEventRequest {
public:
    explicit Request(HttpTransfer transfer) : _transfer(std::move(transfer)) {}
    // Dropping the last reference aborts the transfer, so a caller must hold the request for as
    // long as it wants the reply.
    ~Request() override { _transfer.Abort(); }

    bool IsDone() const override { return _transfer.IsDone(); }
    int64_t StatusCode() const override { return _transfer.StatusCode(); }
    bool Succeeded() const override { return _transfer.IsDone() && _transfer.Response().Succeeded(); }
    bool CanRetry() const override {
        // A 503 counts by its status alone, whether or not the transfer has finished.
        if (StatusCode() == 503) return true;
        if (!_transfer.IsDone()) return false;
        const HttpResponse& response = _transfer.Response();
        // The connection never opened (refused, no route, or a certificate that was not trusted): nothing
        // of the batch left the device.
        bool neverConnected = response.error == HttpError::Connect || response.error == HttpError::Tls;
        // All three conditions must hold: after a status or a single uploaded byte the service may
        // already have part of the batch, and sending it again could record events twice.
        return response.status == 0 && neverConnected && response.bytesUploaded == 0;
    }
    std::optional<std::string> Error() const override {
        const HttpResponse& response = _transfer.Response();
        std::string text = response.errorText;
        // Without a text from the client, the kind of error is named. A plain 404 with neither
        // reads "HTTP 404: the reply was no success".
        if (text.empty())
            text =
                response.error == HttpError::None ? "the reply was no success" : std::string(ToString(response.error));
        return fmt::format("HTTP {}: {}", response.status, text);
    }
    std::optional<std::string> CountryCode() const override {
        if (!Succeeded()) return std::nullopt;
        const HttpResponse& response = _transfer.Response();
        return CountryOfReply(response.body, response.bodyTruncated);
    }
    void Abort() override { _transfer.Abort(); }
    void Dispose() override { _transfer.Abort(); }

private:
    HttpTransfer _transfer;
};

WebRequestTransport::WebRequestTransport(const std::string& endpoint, int32_t timeoutSeconds,
                                         std::optional<std::string> apiKey)
    : _endpoint(WithCountryResolution(endpoint)), _timeoutSeconds(timeoutSeconds), _apiKey(std::move(apiKey)) {}

WebRequestTransport::~WebRequestTransport() = default;

std::shared_ptr<IEventRequest> WebRequestTransport::Send(std::string_view ndjson) {
    HttpRequest request;
    // Covers everything up to the hand-over, so RequestNotStartedException means that no transfer
    // was begun. An exception from the client's own Send below passes through unwrapped.
    try {
        if (!_client) _client = std::make_unique<HttpClient>(HttpClientOptions::FromBuildSettings());
        request.method = "POST";
        request.url = _endpoint;
        request.body = std::string(ndjson);
        request.timeout = std::chrono::seconds(_timeoutSeconds);
        request.maxRedirects = 0;
        request.maxBodyBytes = kReplyBytes;
        request.headers.push_back({"Content-Type", "application/x-ndjson; charset=utf-8"});
        if (_apiKey) request.headers.push_back({"X-API-Key", *_apiKey});
    } catch (...) {
        throw RequestNotStartedException(std::current_exception());
    }
    return std::make_shared<Request>(_client->Send(std::move(request)));
}

void WebRequestTransport::Poll() {
    if (_client) _client->Poll();
}

std::string WebRequestTransport::WithCountryResolution(const std::string& endpoint) {
    // The fragment is split off first, since a "?" behind "#" does not start a query.
    // "/e?a=1&Resolve_Country=0#f" becomes "/e?a=1&resolve_country=true#f".
    size_t fragment = endpoint.find('#');
    std::string base = endpoint.substr(0, fragment);
    std::string tail = fragment == std::string::npos ? "" : endpoint.substr(fragment);
    size_t question = base.find('?');
    std::string query = question == std::string::npos ? "" : base.substr(question + 1);
    base = base.substr(0, question);
    std::string result;
    size_t start = 0;
    // The last piece sets `start` to one past the query's size, which ends the loop. An empty
    // query takes one pass with an empty piece, which is skipped like those from doubled or
    // trailing "&".
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        std::string_view piece(query.data() + start, end - start);
        if (!piece.empty() && !IsResolveCountry(piece)) {
            result += piece;
            result += '&';
        }
        start = end + 1;
    }
    return base + "?" + result + "resolve_country=true" + tail;
}

std::optional<std::string> WebRequestTransport::ValidCountryCode(const std::optional<std::string>& value) {
    if (!value || value->size() != 2) return std::nullopt;
    for (char c : *value)
        if (c < 'A' || c > 'Z') return std::nullopt;
    return value;
}

std::optional<std::string> WebRequestTransport::CountryOfReply(std::string_view body, bool truncated) {
    // A cut reply is refused even if its beginning looks right, because what followed is unknown.
    if (truncated || body.size() > kReplyBytes) return std::nullopt;
    for (char c : body)
        if (static_cast<unsigned char>(c) > 127) return std::nullopt;
    constexpr std::string_view blanks = " \t\r\n\v\f";
    size_t first = body.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    // Blanks are trimmed only at the ends: " COUNTRY:DE\r\n" gives "DE", but "COUNTRY: DE" leaves
    // three characters and is refused.
    body = body.substr(first, body.find_last_not_of(blanks) - first + 1);
    constexpr std::string_view prefix = "COUNTRY:";
    if (body.substr(0, prefix.size()) != prefix) return std::nullopt;
    return ValidCountryCode(std::string(body.substr(prefix.size())));
}

}  // namespace lf
