/*
 * Runs the tracker component inside a headless engine, with a fake transport in place of the
 * network. World sets up the host, engine and folder; a test creates a tracker through
 * VedovizuzTracker::Init or EventTracker::Create, drives it with frames and pause, focus or quit
 * signals, then looks at the stored files, the sent bodies or the client's snapshot. Storage work
 * finishes on other threads, so tests wait on a task or keep running frames before they check.
 * World's destructor takes everything down in a fixed order.
 */
#include "eventclient/EventTracker.h"

#include <gtest/gtest.h>

#include <thread>

#include "EventTestSupport.h"
#include "engine/data/Bytes.h"
#include "engine/data/Digest.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "eventclient/EventErrors.h"
#include "eventclient/SerialWorker.h"
#include "eventclient/VedovizuzTracker.h"

namespace lf {
namespace {

using namespace std::chrono_literals;
using test::FakeTransport;
using test::TempFolder;

constexpr const char* kEndpoint = "https://127.0.0.1/push";

// The folder is declared first because the host is built from its path, and so it is also
// destroyed last.
struct World {
    TempFolder folder;
    Engine engine;
    HeadlessHost host{{folder.Str()}};
    std::shared_ptr<FakeTransport> native = std::make_shared<FakeTransport>();

    World() { Host::SetCurrent(&host); }
    // The tracker goes first, then the engine, and the workers must finish before the members are
    // destroyed, or they could still be writing into a folder that is being removed. The host
    // stays current until nothing can ask for it.
    ~World() {
        VedovizuzTracker::Reset();
        engine.Shutdown();
        EXPECT_TRUE(SerialWorker::WaitForAll(10s));
        Host::SetCurrent(nullptr);
    }
    EventClientSetup Setup() {
        EventClientSetup setup;
        setup.nativeTransport = native;
        return setup;
    }
    // Has to match the path the tracker works out for itself. Only the endpoint enters the digest,
    // so the API key has no influence on the folder.
    std::filesystem::path QueueFolder() const {
        return folder.Path() / "RodevivaRivura" / ToHex(Sha256(std::string(kEndpoint)), true);
    }
    // Frames until `done` holds.
    template <typename Done>
    bool FramesUntil(Done done) {
        // The ten seconds are real time, while each frame advances the engine by kFrameSeconds. At
        // least one frame runs before the condition is tested, and the short sleep lets the worker
        // threads get on.
        for (auto until = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < until;) {
            engine.Frame(HeadlessHost::kFrameSeconds);
            if (done()) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }
    // Joins the pending- files in name order. The listing throws when the queue folder does not
    // exist yet, so call this only after the client is ready or has persisted.
    std::string StoredText() {
        std::string text;
        for (const std::string& name : test::Files(QueueFolder()))
            if (name.rfind("pending-", 0) == 0) text += test::ReadFile(QueueFolder() / name);
        return text;
    }
};

// Returns "no error" when nothing was thrown, so a call that wrongly succeeds shows up as a text
// mismatch.
template <typename Call>
std::string FailureOf(Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

TEST(VedovizuzTracker, StartsOnceAndRefusesAnotherEndpoint) {
    World world;
    EXPECT_EQ(FailureOf([] { VedovizuzTracker::Record("e", std::nullopt); }),
              "Call VedovizuzTracker.Init before using analytics.");
    EXPECT_THROW(VedovizuzTracker::Init(kEndpoint, std::nullopt), ArgumentNullError);
    EXPECT_EQ(FailureOf([] { VedovizuzTracker::Init("http://127.0.0.1/push", "key"); }),
              "Endpoint must be an absolute HTTPS URL ending in /push.");
    // The refused calls above must leave nothing behind, otherwise this first valid Init would be
    // rejected as a second one.
    VedovizuzTracker::Init(kEndpoint, "key", std::nullopt, world.Setup());
    EventTracker* first = &VedovizuzTracker::Current();
    EXPECT_EQ(first->Owner().Name(), "Vedovizuz Analytics");
    // Same endpoint and key: the call is accepted and the running tracker stays, even though no
    // setup is passed this time.
    VedovizuzTracker::Init(kEndpoint, "key");
    EXPECT_EQ(&VedovizuzTracker::Current(), first);
    EXPECT_EQ(FailureOf([] { VedovizuzTracker::Init(kEndpoint, "other"); }),
              "VedovizuzTracker is already initialized with a different endpoint or API key.");
    VedovizuzTracker::Record("level_start", Json::MakeObject({{"level", 3}}));
    // Tracking alone does not promise a file; waiting for the persist does, so the stored text can
    // be read right after it.
    ASSERT_TRUE(first->PersistAsync().Wait(10s));
    EXPECT_NE(world.StoredText().find(R"("level":3,"event_name":"level_start")"), std::string::npos)
        << "the default folder is the endpoint's digest under the data folder";
    // The device facts of the host reach the user properties.
    EXPECT_EQ(first->GetDeviceModel(), "Desktop");
    VedovizuzTracker::Reset();
    EXPECT_THROW(VedovizuzTracker::Current(), InvalidOperationError);
}

TEST(VedovizuzTracker, StartsAgainOnceTheOldClientHasClosed) {
    World world;
    VedovizuzTracker::Init(kEndpoint, "key", std::nullopt, world.Setup());
    EventTracker& old = VedovizuzTracker::Current();
    // Taken while the tracker still exists, because old must not be touched once its owner is
    // destroyed.
    WorkTask completion = old.Completion();
    SceneObject::Destroy(&old.Owner());
    world.engine.Frame(HeadlessHost::kFrameSeconds);
    ASSERT_TRUE(completion.Wait(10s));
    // A different key is refused while a client runs, as the test above shows; here it passes
    // because the first client has completed.
    VedovizuzTracker::Init(kEndpoint, "other-key", std::nullopt, world.Setup());
    EXPECT_TRUE(VedovizuzTracker::Current().Ready().Wait(10s));
}

TEST(EventTracker, SuspendsTheClientWhileTheGameIsAway) {
    World world;
    EventTracker& tracker = EventTracker::Create(
        [&] {
            EventOptions options;
            options.SetEndpoint(kEndpoint);
            return options;
        }(),
        world.Setup());
    EXPECT_EQ(tracker.Owner().Name(), "Rodeviva Rivura");
    ASSERT_TRUE(tracker.Ready().Wait(10s));
    tracker.Track("before", EventValues{});
    world.engine.SendPause(true);  // everything held goes to disk, the focus end with it
    ASSERT_TRUE(world.FramesUntil([&] { return world.StoredText().find("app_focus_end") != std::string::npos; }));
    EXPECT_NE(world.StoredText().find("\"before\""), std::string::npos);
    // Set during the pause, so a body sent too early would be counted, and the first one after
    // resuming is answered at once.
    world.native->autoReply = 200;
    for (int i = 0; i < 30; ++i) world.engine.Frame(HeadlessHost::kFrameSeconds);
    EXPECT_EQ(world.native->Count(), 0u) << "nothing is sent in the background";
    world.engine.SendPause(false);
    ASSERT_TRUE(world.FramesUntil([&] {
        // Any body may carry the event, so all of them are searched.
        for (const std::string& body : world.native->Bodies())
            if (body.find("app_focus_end") != std::string::npos) return true;
        return false;
    }));
    tracker.Owner().SetActive(false);  // a disabled component suspends too
    world.engine.SendQuit();
    SceneObject::Destroy(&tracker.Owner());
    world.engine.Frame(HeadlessHost::kFrameSeconds);
}

TEST(EventTracker, ReadsFocusEachFrameStaysAwayAfterQuitAndStopsWithItsClient) {
    World world;
    world.engine.SendFocus(false);  // the game is away before the tracker exists
    EventTracker& tracker = EventTracker::Create(
        [&] {
            EventOptions options;
            options.SetEndpoint(kEndpoint);
            return options;
        }(),
        world.Setup());
    // The test needs TrackAsync and CurrentSnapshot of the concrete client.
    auto& client = static_cast<EventClient&>(*tracker.Client());
    ASSERT_TRUE(tracker.Ready().Wait(10s));
    // An event is buffered while the client runs and goes straight to disk while it is suspended.
    auto buffers = [&](const char* name) {
        // The frame comes first so the tracker can pass the current focus on before the event is
        // tracked. The count covers everything still held in memory, so false also means that
        // earlier events have left the buffer.
        world.engine.Frame(HeadlessHost::kFrameSeconds);
        EXPECT_TRUE(client.TrackAsync(name, EventValues{}).Wait(10s));
        return client.CurrentSnapshot()->buffered > 0;
    };
    EXPECT_FALSE(buffers("away_at_start"));
    world.engine.SendFocus(true);
    EXPECT_TRUE(buffers("back"));
    bool focused = true;
    // Replaces the focus source with a local variable, so the reader must not be called once this
    // test has returned. The tracker's owner is destroyed at the end for that reason too.
    tracker.readFocus = [&] { return focused; };
    EXPECT_TRUE(buffers("running"));
    focused = false;  // no focus callback came
    EXPECT_FALSE(buffers("unfocused"));
    focused = true;
    EXPECT_TRUE(buffers("refocused"));
    world.engine.SendQuit();
    // Both the callback and readFocus now report focus, and neither may wake the client after
    // quitting.
    world.engine.SendFocus(true);
    EXPECT_FALSE(buffers("after_quit")) << "once quitting, the client stays suspended";
    // A client closed from elsewhere stops the component without an error reaching the frame.
    client.Dispose();
    EXPECT_NO_THROW(world.engine.Frame(HeadlessHost::kFrameSeconds));
    EXPECT_TRUE(tracker.Stopped());
    SceneObject::Destroy(&tracker.Owner());
    world.engine.Frame(HeadlessHost::kFrameSeconds);
}

TEST(EventTracker, AdoptsWhatAnOlderClientKeptInTheEnginesStore) {
    World world;
    KeyValueStore store(world.folder.Str());
    Prefs prefs(store);
    // Written before Init so the values are in place when the tracker starts. The stored session
    // number 4 is the last one used, so the new session_start carries 5.
    store.SetString("user_pseudo_id", "from-the-store");
    store.SetString("session_number", "4");
    VedovizuzTracker::Init(kEndpoint, "key", std::nullopt, world.Setup());
    EventTracker& tracker = VedovizuzTracker::Current();
    ASSERT_TRUE(tracker.PersistAsync().Wait(10s));
    EXPECT_EQ(tracker.GetUserPseudoId(), "from-the-store");
    EXPECT_NE(world.StoredText().find(R"("session_number":5,"event_name":"session_start")"), std::string::npos);
}

}  // namespace
}  // namespace lf
