/*
 * Carries HTTPS requests through one libcurl multi handle. Send configures an easy handle and puts
 * its state in `active`; Poll advances the transfers, and Complete moves each ended one to
 * `finished`, from which Poll runs the callbacks. A request that cannot start goes straight to
 * `finished`, so it is reported along the same path. The libcurl callbacks write into a shared
 * state that the HttpTransfer handle also holds, so a reply outlives its easy handle. Abort takes
 * a transfer out of `active` and drops its callback.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/BuildSettings.h"
#include "engine/net/HttpTransferState.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <mutex>
#include <stdexcept>

namespace lf {
namespace {

constexpr std::string_view kStatusLinePrefix = "HTTP/";

// If the start fails, the exception leaves the flag unset and the next client tries again; after
// one success, later calls do nothing.
void InitTransferLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("cannot start libcurl");
    });
}

HttpError Classify(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return HttpError::None;
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
            return HttpError::Connect;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::Timeout;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CLIENTCERT:
        case CURLE_USE_SSL_FAILED:
            return HttpError::Tls;
        case CURLE_URL_MALFORMAT:
        // Configure limits the protocols to https, so an http URL or a redirect to one ends up
        // here.
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_BAD_FUNCTION_ARGUMENT:
        case CURLE_NOT_BUILT_IN:
            return HttpError::InvalidRequest;
        // Codes not named above, such as those for a reply cut short or too many redirects, count
        // as a failed transfer.
        default:
            return HttpError::Transfer;
    }
}

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// "HTTP/1.1 503 Service Unavailable" and "HTTP/2 200" alike; 0 when there is no code.
long ParseStatusLine(std::string_view line) {
    // "HTTP/2 200" has its space at index 6, so the three characters from index 7 are read and the
    // code grows as 2, 20, 200.
    const auto space = line.find(' ');
    if (space == std::string_view::npos) return 0;
    long code = 0;
    for (char c : line.substr(space + 1, 3)) {
        if (c < '0' || c > '9') return 0;
        code = code * 10 + (c - '0');
    }
    return code;
}

// libcurl passes one header line at a time, without a terminating null. Returning anything but the
// full length would end the transfer with an error.
std::size_t OnHeaderLine(char* data, std::size_t size, std::size_t count, void* user) {
    auto& response = static_cast<HttpTransferState*>(user)->response;
    const std::string_view line(data, size * count);
    if (line.starts_with(kStatusLinePrefix)) {
        // Each response of a redirect chain starts afresh; an interim 1xx reply says nothing of the outcome.
        const long status = ParseStatusLine(line);
        if (status < 100 || status >= 200) {
            response.status = status;
            response.headers.clear();
        }
        return line.size();
    }
    const auto colon = line.find(':');
    // The first colon splits the line, so "Expires: 12:30" gives the value 12:30. The blank line
    // that closes the headers has no colon and is passed over.
    if (colon != std::string_view::npos && colon > 0) {
        response.headers.push_back(
            {std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))});
    }
    return line.size();
}

std::size_t OnBodyBytes(char* data, std::size_t size, std::size_t count, void* user) {
    auto& state = *static_cast<HttpTransferState*>(user);
    const std::size_t length = size * count;
    // With a limit of 10 and 8 bytes held, a chunk of 5 has room for 2; the other 3 are dropped
    // and the reply is marked truncated. The min keeps the unsigned subtraction from wrapping.
    const std::size_t room =
        state.request.maxBodyBytes - std::min(state.request.maxBodyBytes, state.response.body.size());
    state.response.body.append(data, std::min(length, room));
    if (length > room) state.response.bodyTruncated = true;
    return length;  // a long reply is read to its end, so the connection stays usable
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

// The result points into `headers`, so it is valid only while that vector stays unchanged. This
// form of std::equal compares lengths too, so "Content" does not match "Content-Type".
std::string_view FindHeader(const std::vector<HttpHeader>& headers, std::string_view name) {
    const auto same = [name](const HttpHeader& header) {
        return std::equal(header.name.begin(), header.name.end(), name.begin(), name.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    const auto found = std::find_if(headers.begin(), headers.end(), same);
    return found == headers.end() ? std::string_view() : std::string_view(found->value);
}

std::string_view ToString(HttpError error) {
    switch (error) {
        case HttpError::None:
            return "none";
        case HttpError::Connect:
            return "connect";
        case HttpError::Timeout:
            return "timeout";
        case HttpError::Tls:
            return "tls";
        case HttpError::Transfer:
            return "transfer";
        case HttpError::InvalidRequest:
            return "invalid request";
        case HttpError::Aborted:
            return "aborted";
    }
    return "unknown";
}

HttpClientOptions HttpClientOptions::FromBuildSettings() {
    HttpClientOptions options;
    options.extraAuthorityFile = BuildSetting("CA_FILE");
    return options;
}

// Owns the libcurl and OpenSSL handles. A transfer sits in `active` while it runs and in
// `finished` from its end until the Poll that reports it, never in both.
struct HttpClient::Impl {
    CURLM* multi = nullptr;
    // Built once and shared by every connection: reading the system's authorities takes tens of milliseconds,
    // too long to repeat on the main thread for each new connection.
    X509_STORE* authorities = nullptr;
    std::vector<std::shared_ptr<HttpTransferState>> active;
    std::vector<std::shared_ptr<HttpTransferState>> finished;  // waiting for their callbacks

    // No easy handle is left in the set by now, since ~HttpClient aborts the active transfers
    // first. Both pointers may still be null if the constructor threw early.
    ~Impl() {
        if (multi) curl_multi_cleanup(multi);
        X509_STORE_free(authorities);
    }

    void LoadAuthorities(const HttpClientOptions& options);
    static CURLcode UseAuthorities(CURL*, void* sslContext, void* user);
    bool Configure(HttpTransferState& state);
    void Release(HttpTransferState& state);
    void Complete(CURL* easy, CURLcode result);
};

namespace {

// Where the transfer library looks for the system's authorities when it is given none.
std::pair<std::string, std::string> SystemAuthorityLocations() {
    CURL* probe = curl_easy_init();
    const char* file = nullptr;
    const char* folder = nullptr;
    curl_easy_getinfo(probe, CURLINFO_CAINFO, &file);
    curl_easy_getinfo(probe, CURLINFO_CAPATH, &folder);
    // The paths are copied before the probe is freed; one that libcurl does not have becomes an
    // empty string.
    std::pair<std::string, std::string> locations(file ? file : "", folder ? folder : "");
    curl_easy_cleanup(probe);
    return locations;
}

// Returns -1 when the file cannot be opened, otherwise the number of certificates added, so a
// result of 0 or less means that nothing was gained.
int AddCertificates(X509_STORE* store, const std::string& path) {
    BIO* file = BIO_new_file(path.c_str(), "r");
    if (!file) return -1;
    int added = 0;
    while (X509* certificate = PEM_read_bio_X509(file, nullptr, nullptr, nullptr)) {
        added += X509_STORE_add_cert(store, certificate);
        // The store holds its own reference, so the one from the read is released here.
        X509_free(certificate);
    }
    BIO_free(file);
    ERR_clear_error();  // the read that ends the loop leaves an end-of-file error behind
    return added;
}

}  // namespace

// The system's locations are best effort: a missing file or folder raises no error here. A file
// named in the options must yield at least one certificate, or construction fails.
void HttpClient::Impl::LoadAuthorities(const HttpClientOptions& options) {
    authorities = X509_STORE_new();
    if (!authorities) throw std::runtime_error("cannot create a certificate store");
    if (options.authorityFile.empty()) {
        const auto [file, folder] = SystemAuthorityLocations();
        if (!file.empty()) AddCertificates(authorities, file);
        if (!folder.empty()) X509_STORE_load_path(authorities, folder.c_str());
        // OpenSSL keeps errors in a per-thread queue, where a leftover could be taken for the
        // failure of a later TLS call.
        ERR_clear_error();
    } else if (AddCertificates(authorities, options.authorityFile) <= 0) {
        throw std::runtime_error("no certificate could be read from the authority file " + options.authorityFile);
    }
    if (!options.extraAuthorityFile.empty() && AddCertificates(authorities, options.extraAuthorityFile) <= 0) {
        throw std::runtime_error("no certificate could be read from the extra authority file " +
                                 options.extraAuthorityFile);
    }
}

CURLcode HttpClient::Impl::UseAuthorities(CURL*, void* sslContext, void* user) {
    // The set1 form adds a reference for this context, so freeing the context leaves the shared
    // store alive for other connections.
    SSL_CTX_set1_cert_store(static_cast<SSL_CTX*>(sslContext), static_cast<Impl*>(user)->authorities);
    return CURLE_OK;
}

// Fills the easy handle from the request; false means that a header was unusable. libcurl keeps
// plain pointers to the state, the body, the header list and the error buffer, so these must stay
// in place until Release.
bool HttpClient::Impl::Configure(HttpTransferState& state) {
    const HttpRequest& request = state.request;
    CURL* easy = static_cast<CURL*>(state.easy);
    curl_slist* headers = nullptr;
    for (const HttpHeader& header : request.headers) {
        // A line break in a name or value would end the line early and turn the rest into another
        // header.
        if (header.name.empty() || HasLineBreak(header.name) || HasLineBreak(header.value)) return false;
        // "Name;" is how the library sends a header with an empty value.
        const std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
        headers = curl_slist_append(headers, line.c_str());
    }
    headers = curl_slist_append(headers, "Expect:");  // no 100-continue round trip before a body
    state.headerList = headers;

    curl_easy_setopt(easy, CURLOPT_PRIVATE, &state);
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // The library reads no authorities of its own; each connection gets the shared store instead.
    curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &Impl::UseAuthorities);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, this);
    // libcurl reads 0 as no time limit, so a zero or negative timeout lets the exchange run
    // without one.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<long long>(0, request.timeout.count())));
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.maxRedirects > 0 ? 1L : 0L);
    // libcurl reads -1 as unlimited redirects, so negative counts are raised to 0.
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, request.maxRedirects)));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, state.errorBuffer.data());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeaderLine);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &state);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBodyBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &state);

    if (request.method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (request.method == "GET" && request.body.empty()) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        // The explicit size lets the body contain zero bytes or be empty. POSTFIELDS makes the
        // request a POST, and CUSTOMREQUEST then changes only the method word, which is how a PUT,
        // or a GET with a body, is sent.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        if (request.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    return true;
}

// Ends libcurl's part in a transfer and marks it done, while the response stays readable. The
// upload count must be read before the cleanup, and the handle must leave the multi set before it
// is freed. The header list goes after the handle that points to it.
void HttpClient::Impl::Release(HttpTransferState& state) {
    if (CURL* easy = static_cast<CURL*>(state.easy)) {
        curl_off_t uploaded = 0;
        curl_easy_getinfo(easy, CURLINFO_SIZE_UPLOAD_T, &uploaded);
        state.response.bytesUploaded = static_cast<std::uint64_t>(uploaded);
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }
    curl_slist_free_all(static_cast<curl_slist*>(state.headerList));
    state.easy = nullptr;
    state.headerList = nullptr;
    state.client = nullptr;
    state.done = true;
}

void HttpClient::Impl::Complete(CURL* easy, CURLcode result) {
    const auto found = std::find_if(active.begin(), active.end(), [easy](const auto& s) { return s->easy == easy; });
    if (found == active.end()) return;
    std::shared_ptr<HttpTransferState> state = *found;
    active.erase(found);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // libcurl's own code replaces the parsed one; when it has none, the parsed value stays.
    if (status != 0) state->response.status = status;
    // A connection lost after the status line can leave status 200 beside HttpError::Transfer,
    // which is why Succeeded checks both.
    if (result != CURLE_OK) {
        state->response.error = Classify(result);
        state->response.errorText = state->errorBuffer[0] ? state->errorBuffer.data() : curl_easy_strerror(result);
    }
    Release(*state);
    finished.push_back(std::move(state));
}

HttpClient::HttpClient(HttpClientOptions options) : _impl(std::make_unique<Impl>()) {
    // Must come first, since LoadAuthorities opens an easy handle to ask for the default paths.
    InitTransferLibrary();
    _impl->LoadAuthorities(options);
    _impl->multi = curl_multi_init();
    if (!_impl->multi) throw std::runtime_error("cannot create an HTTP transfer set");
}

// Each Abort removes one entry, so the loop ends. Transfers still in `finished` are dropped
// without their callbacks.
HttpClient::~HttpClient() {
    while (!_impl->active.empty()) Abort(*_impl->active.back());
}

// Adding the handle only registers it; the transfer moves when Poll runs. A request that fails to
// start is already done when Send returns, yet PendingCount includes it until the next Poll.
HttpTransfer HttpClient::Send(HttpRequest request, Callback onDone) {
    auto state = std::make_shared<HttpTransferState>();
    state->request = std::move(request);
    state->onDone = std::move(onDone);
    state->easy = curl_easy_init();
    const bool started = state->easy && _impl->Configure(*state) &&
                         curl_multi_add_handle(_impl->multi, static_cast<CURL*>(state->easy)) == CURLM_OK;
    if (started) {
        state->client = this;
        _impl->active.push_back(state);
    } else {
        _impl->Release(*state);
        state->response.error = HttpError::InvalidRequest;
        state->response.errorText = "the request could not be started";
        _impl->finished.push_back(state);
    }
    return HttpTransfer(std::move(state));
}

void HttpClient::Poll() {
    if (!_impl->active.empty()) {
        int running = 0;
        curl_multi_perform(_impl->multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(_impl->multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            // The message dies with its handle, so read it before completing.
            CURL* easy = message->easy_handle;
            const CURLcode result = message->data.result;
            _impl->Complete(easy, result);
        }
    }
    // Taking the whole batch first keeps this loop's iterators valid: a callback whose own Send
    // fails at once appends to the member list, and that result waits for the next Poll.
    std::vector<std::shared_ptr<HttpTransferState>> finished;
    finished.swap(_impl->finished);
    std::exception_ptr firstFailure;
    for (const auto& state : finished) {
        // Moved out so that it runs once and its captures are released after the call, even if the
        // caller keeps the handle.
        Callback onDone = std::move(state->onDone);
        if (!onDone) continue;
        try {
            onDone(state->response);
        } catch (...) {
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
}

std::size_t HttpClient::PendingCount() const { return _impl->active.size() + _impl->finished.size(); }

// Acts only on a transfer still in `active`; a finished one keeps its result and its callback.
// Whatever had arrived before the abort stays in the response.
void HttpClient::Abort(HttpTransferState& state) {
    const auto found =
        std::find_if(_impl->active.begin(), _impl->active.end(), [&state](const auto& s) { return s.get() == &state; });
    if (found == _impl->active.end()) return;
    // `active` may hold the last reference to the state, so this copy keeps it alive until the
    // function returns.
    std::shared_ptr<HttpTransferState> keep = *found;
    _impl->active.erase(found);
    _impl->Release(state);
    state.response.error = HttpError::Aborted;
    state.response.errorText = "aborted by the caller";
    state.onDone = nullptr;
}

}  // namespace lf
