// The whole client against a real HTTPS server on 127.0.0.1, with a throwaway authority made for the test.
#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <thread>

#include "EventTestSupport.h"
#include "eventclient/DiskQueue.h"
#include "eventclient/EventClient.h"
#include "support/LoopbackPushServer.h"

namespace lf {
namespace {

using namespace std::chrono_literals;
using test::TempFolder;

// Limit in real time for each wait, separate from the clock the client sees.
constexpr auto kWait = 10s;

using test::Identity;
using test::MakeIdentity;
using test::PushServer;

// Each test gets a fresh folder and a clock at zero, while the certificates are made once for the
// suite. Clients opened in one test share its folder, so a second one finds what the first left
// there. The client acts when ticked, and its time is whatever _seconds holds.
class LoopbackTls : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        _certificates = std::make_unique<TempFolder>();
        // Two separate authorities are made, but only the first is put in LANEFIRE_CA_FILE, so a
        // server with the second identity fails the client's check. The variable must be set
        // before a client connects.
        _trusted = MakeIdentity(_certificates->Path(), "trusted");
        _untrusted = MakeIdentity(_certificates->Path(), "untrusted");
        ::setenv("LANEFIRE_CA_FILE", _trusted.authority.c_str(), 1);
    }
    static void TearDownTestSuite() {
        ::unsetenv("LANEFIRE_CA_FILE");
        _certificates.reset();
    }

    // The clock reads the fixture's _seconds through this, so the client must be gone before the
    // fixture is.
    std::unique_ptr<EventClient> Open(const PushServer& server) {
        EventOptions options;
        options.SetEndpoint(server.Endpoint());
        options.SetApiKey("test-key");
        options.SetStorageDirectory(_folder->Str());
        EventClientSetup setup;
        setup.clock = [this] { return _seconds; };
        return std::make_unique<EventClient>(options, std::move(setup));
    }
    template <typename Done>
    bool TickUntil(EventClient& client, Done done) {
        // The loop gives up by real time, but the client's clock moves only by _secondsPerTick. At
        // 0 it stands still and no retry or time-out comes due by itself; at 0.05 twenty ticks
        // make one client second.
        for (auto until = std::chrono::steady_clock::now() + kWait; std::chrono::steady_clock::now() < until;) {
            client.Tick();
            if (done()) return true;
            std::this_thread::sleep_for(2ms);
            _seconds += _secondsPerTick;
        }
        return false;
    }
    // Sends one marked event and waits until the server has it; the batches before it are then settled.
    void SendMarker(EventClient& client, PushServer& server, const std::string& marker) {
        client.Track(marker, EventValues{});
        client.Flush();
        // A failed assertion here leaves only this helper, not the calling test. The name is
        // searched with its quotes, so a longer name containing it does not match.
        ASSERT_TRUE(TickUntil(client, [&] {
            for (const auto& received : server.ReceivedSoFar())
                if (received.body.find("\"" + marker + "\"") != std::string::npos) return true;
            return false;
        })) << marker;
    }
    std::vector<std::string> PendingFiles() {
        // Files that start with sending- count too, so Drain does not finish while one of them is
        // left.
        std::vector<std::string> names;
        for (const std::string& name : test::Files(_folder->Path()))
            if (name.rfind("pending-", 0) == 0 || name.rfind("sending-", 0) == 0 || name.rfind("first-open-", 0) == 0)
                names.push_back(name);
        return names;
    }
    // Ticks until every stored batch has been sent and settled.
    bool Drain(EventClient& client) {
        return TickUntil(client, [&] { return PendingFiles().empty(); });
    }
    // Waits for the client to complete, so its folder can be opened again or removed afterwards.
    static void Close(EventClient& client) {
        client.Dispose();
        EXPECT_TRUE(client.Completion().Wait(kWait));
    }
    // Counts over all bodies received so far, so a batch that was uploaded twice adds two.
    size_t CountIn(PushServer& server, const std::string& text) {
        size_t count = 0;
        for (const auto& received : server.ReceivedSoFar())
            for (size_t at = received.body.find(text); at != std::string::npos; at = received.body.find(text, at + 1))
                ++count;
        return count;
    }

    static inline std::unique_ptr<TempFolder> _certificates;
    static inline Identity _trusted, _untrusted;
    // Held by pointer so a test can swap in an empty folder halfway.
    std::unique_ptr<TempFolder> _folder = std::make_unique<TempFolder>();
    double _seconds = 0;
    double _secondsPerTick = 0;  // the client's clock, which decides its retries and time-outs
};

TEST_F(LoopbackTls, DeliversBatchesWithTheProtocolsHeadersAndLearnsTheCountry) {
    PushServer server(_trusted);
    server.Reply(200, "COUNTRY:DE");
    auto client = Open(server);
    client->Track("level_end", EventValues{{"level", 7}});
    client->Flush();
    ASSERT_TRUE(TickUntil(*client, [&] { return client->GetCountry() == "DE"; }));
    // The country can only come from a reply, so at least one request has been recorded by now.
    PushServer::Received first = server.ReceivedSoFar().at(0);
    EXPECT_EQ(first.target, "/push?app=lanefire&resolve_country=true");
    EXPECT_EQ(first.contentType, "application/x-ndjson; charset=utf-8");
    EXPECT_EQ(first.apiKey, "test-key");
    ASSERT_FALSE(first.body.empty());
    // Checked apart from the loop below, because Lines would silently drop an unterminated last
    // line.
    EXPECT_EQ(first.body.back(), '\n');
    for (const std::string& line : test::Lines(first.body)) EXPECT_NO_THROW(JsonFields::Load(line)) << line;
    EXPECT_NE(first.body.find(R"("level":7,"event_name":"level_end")"), std::string::npos);
    EXPECT_TRUE(Drain(*client));
    // Counted after draining, when a batch sent twice would already show.
    EXPECT_EQ(CountIn(server, "\"session_start\""), 1u);
    EXPECT_EQ(CountIn(server, "\"first_open\""), 1u);
    Close(*client);
}

TEST_F(LoopbackTls, FollowsTheReplyTable) {
    struct Row {
        int status;
        bool keptForRetry;
        bool disables;
    };
    // Only 503 brings the batch back, so its event arrives twice; 500, 404 and even the redirect
    // 302 drop it after one try. 410 switches the client off.
    const Row rows[] = {{200, false, false}, {503, true, false},  {410, false, true},
                        {500, false, false}, {404, false, false}, {302, false, false}};
    for (const Row& row : rows) {
        // A 410 leaves the sdk-disabled file behind, which would silence the rows after it. The
        // previous client was closed at the end of its row, so its folder may go.
        _folder = std::make_unique<TempFolder>();
        _seconds = 0;
        // Time has to move in this test, otherwise the retry after a 503 would never come due.
        _secondsPerTick = 0.05;
        PushServer server(_trusted);
        server.Reply(row.status);
        auto client = Open(server);
        client->Track("first", EventValues{});
        client->Flush();
        ASSERT_TRUE(TickUntil(*client, [&] { return !server.ReceivedSoFar().empty(); })) << row.status;
        // From here on replies are good, so that a repeated batch and the marker can be settled.
        server.Reply(200);
        if (row.disables) {
            ASSERT_TRUE(TickUntil(*client, [&] { return std::filesystem::exists(*_folder / "sdk-disabled"); }));
            // A jump far ahead, so that silence cannot be put down to a wait that has not run out.
            _seconds = 100;
            client->Track("after", EventValues{});
            client->Flush();
            for (int i = 0; i < 50; ++i) client->Tick();
            EXPECT_EQ(CountIn(server, "\"after\""), 0u) << "nothing more is sent after a 410";
            // The refused upload's own error or the switch-off, whichever the storage thread recorded first.
            EXPECT_NE(client->LastError().value_or("").find("410"), std::string::npos);
        } else {
            SendMarker(*client, server, "marker");
            EXPECT_TRUE(Drain(*client)) << row.status;
            EXPECT_EQ(CountIn(server, "\"first\""), row.keptForRetry ? 2u : 1u) << row.status;
        }
        Close(*client);
    }
}

TEST_F(LoopbackTls, GivesUpAReplyThatNeverComes) {
    PushServer server(_trusted);
    server.Hang();
    auto client = Open(server);
    client->Track("slow", EventValues{});
    client->Flush();
    ASSERT_TRUE(TickUntil(*client, [&] { return !server.ReceivedSoFar().empty(); }));
    _seconds = 15;  // the deadline: aborted, with a grace second
    // This tick at 15 has to happen before the clock moves on, because it is what aborts the
    // request and starts the grace second. At 16.5, 1.5 seconds have passed since, and the request
    // is given up.
    client->Tick();
    _seconds = 16.5;
    ASSERT_TRUE(TickUntil(*client, [&] { return client->LastError() == "Event request timed out."; }));
    // Lets the server answer again, which the marker needs.
    server.Release();
    _seconds = 100;
    SendMarker(*client, server, "marker");
    EXPECT_EQ(CountIn(server, "\"slow\""), 1u) << "a batch that may have arrived is not sent again";
    Close(*client);
}

TEST_F(LoopbackTls, SendsNothingToAnUntrustedServerAndKeepsTheBatch) {
    {
        // Its certificate comes from the authority the client was not given, so the connection
        // fails before any event is sent. Status 0 in the error means that no HTTP reply came.
        PushServer impostor(_untrusted);
        auto client = Open(impostor);
        client->Track("secret", EventValues{});
        client->Flush();
        ASSERT_TRUE(TickUntil(*client, [&] {
            auto error = client->LastError();
            return error && error->rfind("HTTP 0:", 0) == 0;
        }));
        EXPECT_TRUE(impostor.ReceivedSoFar().empty());
        // The first client must be finished before another opens the same folder.
        Close(*client);
        EXPECT_FALSE(PendingFiles().empty()) << "nothing left the device, so the batch stays";
    }
    // The same folder against the real server after a restart: everything stored arrives once.
    PushServer server(_trusted);
    auto client = Open(server);
    _seconds = 10;
    SendMarker(*client, server, "marker");
    ASSERT_TRUE(Drain(*client));
    EXPECT_EQ(CountIn(server, "\"secret\""), 1u);
    // The restart on the same folder must not add a second session_start to what the server
    // receives.
    EXPECT_EQ(CountIn(server, "\"session_start\""), 1u);
    Close(*client);
}

TEST_F(LoopbackTls, RetriesAConnectionThatNeverOpened) {
    int port;
    {
        // Started only to obtain a port number and stopped at the end of the block, so that
        // nothing listens there afterwards.
        PushServer gone(_trusted);
        // Searching from the end skips the colon of the scheme, and stoi stops at the slash:
        // "45123/push" gives 45123.
        port = std::stoi(gone.Endpoint().substr(gone.Endpoint().rfind(':') + 1));
    }
    // Built by hand because Open needs a running server.
    EventOptions options;
    options.SetEndpoint("https://127.0.0.1:" + std::to_string(port) + "/push");
    options.SetApiKey("test-key");
    options.SetStorageDirectory(_folder->Str());
    EventClientSetup setup;
    setup.clock = [this] { return _seconds; };
    auto client = std::make_unique<EventClient>(options, std::move(setup));
    client->Track("offline", EventValues{});
    client->Flush();
    ASSERT_TRUE(TickUntil(*client, [&] { return client->LastError().has_value(); }));
    // Makes sure the batch is on disk before the files are read.
    ASSERT_TRUE(client->PersistAsync().Wait(kWait));
    bool kept = false;
    // The event may be in any of the kept files, whichever name the batch has at that moment.
    for (const std::string& name : PendingFiles())
        kept |= test::ReadFile(*_folder / name).find("\"offline\"") != std::string::npos;
    EXPECT_TRUE(kept);
    Close(*client);
}

}  // namespace
}  // namespace lf
