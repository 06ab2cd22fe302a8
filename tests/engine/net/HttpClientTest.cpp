/*
 * Runs HttpClient against real HTTPS servers on the loopback address, and against addresses where
 * no request can succeed. Each LoopbackServer answers on its own thread, while the test thread
 * drives the client by calling Poll, which is also where callbacks run. The certificates are
 * created once for the suite and signed by different authorities, so a test chooses what the
 * client trusts through its options. Covered are delivery, redirects, body limits, certificate
 * checks, timeouts, aborts and the order of callbacks.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/LoopbackTls.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>
#include <tuple>

namespace lf {
namespace {

using namespace std::chrono_literals;

constexpr auto kWaitLimit = 10s;  // only a broken client comes near it

// An HTTPS server on 127.0.0.1 with a few routes; what it received is kept for the test to read.
class LoopbackServer {
public:
    explicit LoopbackServer(const test::TestCertificates::Server& identity)
        : _server(identity.certificate.c_str(), identity.key.c_str()) {
        // Thrown before the thread starts, so there is nothing to join when construction fails.
        if (!_server.is_valid()) throw std::runtime_error("the test server rejected its certificate");
        // An idle connection that the client keeps open is given up after a second, which limits
        // how long it can delay the join in the destructor.
        _server.set_keep_alive_timeout(1);
        _server.set_tcp_nodelay(true);
        AddRoutes();
        // Binding happens before the thread starts, so the port is known and connections can
        // already queue when the constructor returns.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }

    // Handlers parked in WaitForRelease must be let go before the join; otherwise the server
    // thread would wait for them until kWaitLimit.
    ~LoopbackServer() {
        {
            std::lock_guard lock(_mutex);
            _released = true;
        }
        _release.notify_all();
        _server.stop();
        _thread.join();
    }

    std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(_port) + path; }

    struct Received {
        std::string method, body, contentType, apiKey;
    };
    // Returns a copy made under the lock, because the handler fills the record on a server thread.
    Received LastReceived() {
        std::lock_guard lock(_mutex);
        return _received;
    }

private:
    void AddRoutes() {
        // The number in the path becomes the status, so /status/410 answers 410 with the body
        // "status 410".
        _server.Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            response.status = std::stoi(request.matches[1]);
            response.set_header("X-Reply", "yes");
            response.set_content("status " + std::string(request.matches[1]), "text/plain");
        });
        _server.Get("/redirect",
                    [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/status/200"); });
        _server.Get("/long", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(1000, 'x'), "text/plain");
        });
        _server.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(_mutex);
            _received = {request.method, request.body, request.get_header_value("Content-Type"),
                         request.get_header_value("X-API-Key")};
            response.status = 201;
            response.set_content(request.body, "application/octet-stream");
        });
        _server.Get("/hang", [this](const httplib::Request&, httplib::Response& response) {
            WaitForRelease();
            response.set_content("late", "text/plain");
        });
        // The status line and a first piece go out at once; the rest waits until the server is torn down.
        _server.Get("/slow-body", [this](const httplib::Request&, httplib::Response& response) {
            response.status = 503;
            // Chunked sending needs no length in advance, so the client sees the headers and
            // "busy" while the provider is still blocked.
            response.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
                sink.write("busy", 4);
                WaitForRelease();
                sink.done();
                return true;
            });
        });
    }

    void WaitForRelease() {
        std::unique_lock lock(_mutex);
        // The wait gives up the mutex, so the destructor can set the flag meanwhile. The predicate
        // covers a release that came before the wait as well as spurious wakeups, and the limit
        // frees the handler if no release comes.
        _release.wait_for(lock, kWaitLimit, [this] { return _released; });
    }

    httplib::SSLServer _server;
    int _port = 0;
    std::thread _thread;
    // Guards _released and _received, which the server's threads share with the test thread.
    std::mutex _mutex;
    std::condition_variable _release;
    bool _released = false;
    Received _received;
};

class HttpClientTest : public testing::Test {
protected:
    static void SetUpTestSuite() { certificates = std::make_unique<test::TestCertificates>(); }
    static void TearDownTestSuite() { certificates.reset(); }

    // Adds authority A to whatever the client trusts by default.
    static HttpClientOptions TrustingA() { return {.extraAuthorityFile = certificates->AuthorityA()}; }

    // Polls until the transfer is done and every callback has run.
    static void PollUntilDone(HttpClient& client, const HttpTransfer& transfer) {
        const auto limit = std::chrono::steady_clock::now() + kWaitLimit;
        // Polls at least once, even if the transfer is already done, since a finished transfer may
        // still have its callback waiting. Reaching the limit only ends the loop; the caller's
        // checks then report the failure.
        do {
            client.Poll();
            std::this_thread::sleep_for(1ms);
        } while ((!transfer.IsDone() || client.PendingCount() > 0) && std::chrono::steady_clock::now() < limit);
    }

    // The default timeout is shorter than kWaitLimit, so a stalled request ends with the client's
    // own Timeout error before the polling gives up.
    static HttpResponse Fetch(HttpClient& client, const std::string& url, std::chrono::milliseconds timeout = 5s) {
        HttpTransfer transfer = client.Send({.url = url, .timeout = timeout});
        PollUntilDone(client, transfer);
        EXPECT_TRUE(transfer.IsDone()) << url;
        return transfer.Response();
    }

    static inline std::unique_ptr<test::TestCertificates> certificates;
};

// Binding to port 0 makes the system pick a free port, which getsockname then reads back. Nothing
// listens there after the close, so connecting is refused as long as nobody else takes the port.
int UnusedLoopbackPort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

TEST_F(HttpClientTest, DeliversAPostWithItsHeadersAndBody) {
    LoopbackServer server(certificates->SignedByA());
    HttpClient client(TrustingA());
    // The length is given explicitly because the body contains a zero byte, where a plain C string
    // would end. Together with the 0xff byte it proves that bodies are treated as raw bytes.
    const std::string body("{\"a\":1}\n\0\xff{\"b\":2}\n", 17);
    int calls = 0;
    HttpResponse seen;
    HttpTransfer transfer =
        client.Send({.method = "POST",
                     .url = server.Url("/echo"),
                     .headers = {{"Content-Type", "application/x-ndjson; charset=utf-8"}, {"X-API-Key", "key-123"}},
                     .body = body},
                    [&](const HttpResponse& response) {
                        ++calls;
                        seen = response;
                    });
    PollUntilDone(client, transfer);

    // Stops the test here if the callback did not run, as seen would hold nothing to check.
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(seen.error, HttpError::None) << seen.errorText;
    EXPECT_EQ(seen.status, 201);
    EXPECT_EQ(seen.body, body);
    // Header names are looked up without regard to case.
    EXPECT_EQ(seen.Header("content-type"), "application/octet-stream");
    // Counts the bytes of the body alone, without the request headers.
    EXPECT_EQ(seen.bytesUploaded, body.size());
    const auto received = server.LastReceived();
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.body, body);
    EXPECT_EQ(received.contentType, "application/x-ndjson; charset=utf-8");
    EXPECT_EQ(received.apiKey, "key-123");
}

TEST_F(HttpClientTest, PassesStatusCodesThroughWithoutFollowingRedirects) {
    LoopbackServer server(certificates->SignedByA());
    HttpClient client(TrustingA());
    // An HTTP error status is still a completed exchange: error stays None for 404, 410 and 503,
    // and only Succeeded tells them from 200. The redirect arrives as a plain 302.
    const std::pair<const char*, long> cases[] = {
        {"/status/200", 200}, {"/status/410", 410}, {"/status/503", 503}, {"/redirect", 302}, {"/nothing", 404},
    };
    for (auto [path, status] : cases) {
        const HttpResponse response = Fetch(client, server.Url(path));
        EXPECT_EQ(response.error, HttpError::None) << path << ": " << response.errorText;
        EXPECT_EQ(response.status, status) << path;
        EXPECT_EQ(response.Succeeded(), status == 200) << path;
    }
    EXPECT_EQ(Fetch(client, server.Url("/status/410")).body, "status 410");
    EXPECT_EQ(Fetch(client, server.Url("/status/200")).Header("X-REPLY"), "yes");
}

TEST_F(HttpClientTest, FollowsRedirectsOnlyWhenAsked) {
    LoopbackServer server(certificates->SignedByA());
    HttpClient client(TrustingA());
    // One redirect is just enough for /redirect, which points straight to /status/200.
    HttpTransfer transfer = client.Send({.url = server.Url("/redirect"), .maxRedirects = 1});
    PollUntilDone(client, transfer);
    EXPECT_EQ(transfer.Response().status, 200);
    EXPECT_EQ(transfer.Response().body, "status 200");
}

TEST_F(HttpClientTest, KeepsOnlyTheAllowedNumberOfBodyBytes) {
    LoopbackServer server(certificates->SignedByA());
    HttpClient client(TrustingA());
    // The reply has 1000 bytes. A limit of 999 cuts one byte and sets the flag, while a limit of
    // exactly 1000 cuts nothing. Truncation does not turn the reply into a failure.
    const std::pair<std::size_t, bool> cases[] = {{8, true}, {999, true}, {1000, false}, {5000, false}};
    for (auto [limit, truncated] : cases) {
        HttpTransfer transfer = client.Send({.url = server.Url("/long"), .maxBodyBytes = limit});
        PollUntilDone(client, transfer);
        EXPECT_EQ(transfer.Response().body.size(), std::min<std::size_t>(limit, 1000)) << limit;
        EXPECT_EQ(transfer.Response().bodyTruncated, truncated) << limit;
        EXPECT_TRUE(transfer.Response().Succeeded()) << limit;
    }
}

TEST_F(HttpClientTest, RefusesCertificatesItCannotTrust) {
    LoopbackServer untrusted(certificates->SignedByC());
    LoopbackServer otherHost(certificates->SignedByAForOtherHost());
    LoopbackServer onlyA(certificates->SignedByA());
    HttpClient trustingA(TrustingA());
    HttpClient trustingSystemOnly;
    // The second case has a trusted authority but the wrong host, so both must be checked. The
    // third shows that a certificate from A is accepted elsewhere only because A was added.
    const std::tuple<const char*, HttpClient*, std::string> cases[] = {
        {"unknown authority", &trustingA, untrusted.Url("/status/200")},
        {"certificate for another host", &trustingA, otherHost.Url("/status/200")},
        {"authority A not added", &trustingSystemOnly, onlyA.Url("/status/200")},
    };
    for (const auto& [name, client, url] : cases) {
        const HttpResponse response = Fetch(*client, url);
        EXPECT_EQ(response.error, HttpError::Tls) << name << ": " << response.errorText;
        // The handshake fails before any HTTP is exchanged, so there is no status.
        EXPECT_EQ(response.status, 0) << name;
        EXPECT_FALSE(response.errorText.empty()) << name;
    }
}

TEST_F(HttpClientTest, AddsTheExtraAuthorityToTheTrustedOnes) {
    LoopbackServer fromA(certificates->SignedByA());
    LoopbackServer fromB(certificates->SignedByB());
    HttpClient onlyB({.authorityFile = certificates->AuthorityB()});
    // The extra authority must extend the set in authorityFile, not replace it: this client
    // accepts servers of both B and A, while onlyB refuses A's.
    HttpClient bAndA({.authorityFile = certificates->AuthorityB(), .extraAuthorityFile = certificates->AuthorityA()});

    EXPECT_EQ(Fetch(onlyB, fromB.Url("/status/200")).status, 200);
    EXPECT_EQ(Fetch(onlyB, fromA.Url("/status/200")).error, HttpError::Tls);
    EXPECT_EQ(Fetch(bAndA, fromB.Url("/status/200")).status, 200);
    EXPECT_EQ(Fetch(bAndA, fromA.Url("/status/200")).status, 200);
}

TEST_F(HttpClientTest, RefusesAnExtraAuthorityFileWithoutCertificates) {
    // An unusable file is reported by the constructor, not by the first request.
    EXPECT_THROW(HttpClient({.extraAuthorityFile = "/nonexistent/authority.pem"}), std::runtime_error);
    const auto empty = std::filesystem::temp_directory_path() / "lanefire-empty-authority.pem";
    // This file exists and can be read but holds no certificate, which must be refused just like a
    // missing one.
    std::ofstream(empty) << "not a certificate\n";
    EXPECT_THROW(HttpClient({.extraAuthorityFile = empty.string()}), std::runtime_error);
    std::filesystem::remove(empty);
}

TEST_F(HttpClientTest, TimesOutWhenTheReplyDoesNotCome) {
    LoopbackServer server(certificates->SignedByA());
    HttpClient client(TrustingA());
    const HttpResponse response = Fetch(client, server.Url("/hang"), 300ms);
    EXPECT_EQ(response.error, HttpError::Timeout) << response.errorText;
    EXPECT_EQ(response.status, 0);
}

TEST_F(HttpClientTest, ShowsTheStatusBeforeTheBodyHasArrived) {
    LoopbackServer server(certificates->SignedByA());
    HttpClient client(TrustingA());
    HttpTransfer transfer = client.Send({.url = server.Url("/slow-body")});
    const auto limit = std::chrono::steady_clock::now() + kWaitLimit;
    // The status is 0 until the status line has arrived. The provider holds back the end of the
    // body, so the transfer cannot be complete when the loop ends.
    while (transfer.StatusCode() == 0 && std::chrono::steady_clock::now() < limit) {
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(transfer.StatusCode(), 503);
    EXPECT_FALSE(transfer.IsDone());
    transfer.Abort();
}

TEST_F(HttpClientTest, AbortStopsARequestAndDropsItsCallback) {
    LoopbackServer server(certificates->SignedByA());
    HttpClient client(TrustingA());
    bool called = false;
    HttpTransfer transfer = client.Send({.url = server.Url("/hang")}, [&](const HttpResponse&) { called = true; });
    // Gives the request some 20 ms to get under way, so that the abort meets a transfer in
    // progress.
    for (int i = 0; i < 20; ++i) {
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
    transfer.Abort();
    // The abort takes effect at once, without another Poll.
    EXPECT_TRUE(transfer.IsDone());
    EXPECT_EQ(transfer.Response().error, HttpError::Aborted);
    EXPECT_EQ(client.PendingCount(), 0u);
    // A further Poll must not bring the dropped callback back.
    client.Poll();
    EXPECT_FALSE(called);
    transfer.Abort();  // a second abort changes nothing
    EXPECT_EQ(transfer.Response().error, HttpError::Aborted);
}

TEST_F(HttpClientTest, ReportsRequestsThatNeverReachedAServer) {
    HttpClient client(TrustingA());
    const std::string closedPort = "https://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + "/push";
    // Only the first case gets as far as trying to connect; the others are refused as requests.
    // The line break would otherwise let one header value start a second header.
    const std::tuple<const char*, HttpRequest, HttpError> cases[] = {
        {"nobody listening", {.method = "POST", .url = closedPort, .body = "x"}, HttpError::Connect},
        {"plain http", {.url = "http://127.0.0.1:1/"}, HttpError::InvalidRequest},
        {"not a url", {.url = "::"}, HttpError::InvalidRequest},
        {"line break in a header",
         {.url = closedPort, .headers = {{"X-Key", "a\r\nX-Other: b"}}},
         HttpError::InvalidRequest},
    };
    for (const auto& [name, request, error] : cases) {
        HttpTransfer transfer = client.Send(request);
        PollUntilDone(client, transfer);
        EXPECT_EQ(transfer.Response().error, error) << name << ": " << transfer.Response().errorText;
        EXPECT_EQ(transfer.Response().status, 0) << name;
        // Holds for the first case too, which has a body that was never sent.
        EXPECT_EQ(transfer.Response().bytesUploaded, 0u) << name;
    }
}

TEST_F(HttpClientTest, RunsCallbacksInPollEvenWhenOneThrows) {
    HttpClient client;
    std::vector<int> calls;
    // Plain http is refused as an invalid request, so both transfers fail without a server. Even
    // then the callbacks wait for Poll instead of running inside Send.
    client.Send({.url = "http://127.0.0.1:1/"}, [&](const HttpResponse&) {
        calls.push_back(1);
        throw std::runtime_error("listener failed");
    });
    client.Send({.url = "http://127.0.0.1:1/"}, [&](const HttpResponse&) { calls.push_back(2); });
    EXPECT_TRUE(calls.empty()) << "a callback ran inside Send";
    // The exception reaches the caller of Poll only after the second callback has run, so one
    // failing listener does not cost another its result.
    EXPECT_THROW(client.Poll(), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    // Neither callback runs twice, not even the one that threw.
    client.Poll();
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
}  // namespace lf
