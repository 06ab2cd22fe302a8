/*
 * Runs an event client against a fake transport and a temporary folder, on a clock that moves only
 * when a test sets it. Calls queue work for a storage thread, so the tests wait on the returned
 * tasks or keep ticking until the transport or the client shows the expected state. Where that
 * thread has to be stuck or to fail, the test swaps in a processor factory that blocks on a future
 * or throws. A client is disposed before its completion is awaited, because disposal itself does
 * not wait. The last test exits the process straight after disposal and counts the events that
 * reached disk.
 */
#include "eventclient/EventClient.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "EventTestSupport.h"
#include "eventclient/EventErrors.h"

namespace lf {
namespace {

using namespace std::chrono_literals;
using test::FakeTransport;
using test::TempFolder;

constexpr auto kWait = 10s;  // only a broken client comes near it

std::string Message(const std::exception_ptr& error) { return ErrorMessage(error); }
// Rethrows because an exception_ptr cannot be inspected directly. An error that is not an
// EventError gives an empty string, so a wrong type shows up as a failed comparison. The pointer
// must not be null, since rethrowing a null one is undefined.
std::string InnerMessage(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const EventError& e) {
        return ErrorMessage(e.Inner());
    } catch (...) {
        return "";
    }
}

// The clock handed to the client captures `this`, so the fixture must stay where it is and outlive
// the client. Tests declare it first, which makes it the last to be destroyed.
struct ClientFixture {
    TempFolder folder;
    // Real time spent in TickUntil does not move this value, so timed work comes due only when a
    // test raises it.
    double seconds = 0;
    std::shared_ptr<FakeTransport> native = std::make_shared<FakeTransport>();
    // A test changes these before Open, which is where Options() reads them.
    EventLimits limits;

    EventOptions Options() const {
        EventOptions options(limits);
        options.SetEndpoint("https://127.0.0.1/push");
        options.SetApiKey("key");
        options.SetStorageDirectory(folder.Str());
        return options;
    }
    // Overwrites the transport and the clock of the given setup, so a test fills in only what it
    // wants different, such as the factory. Clients opened from one fixture share the transport,
    // and its counts run on across a reopen.
    std::unique_ptr<EventClient> Open(EventClientSetup setup = {}) {
        setup.nativeTransport = native;
        setup.clock = [this] { return seconds; };
        return std::make_unique<EventClient>(Options(), std::move(setup));
    }
    // Ticks the client like frames do until `done` holds.
    template <typename Done>
    bool TickUntil(EventClient& client, Done done, std::chrono::milliseconds limit = kWait) {
        // The limit is measured on the real steady clock, independent of `seconds`. The condition
        // is checked after a tick, and the short sleep gives the storage thread room to work
        // between ticks.
        for (auto until = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < until;) {
            client.Tick();
            if (done()) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }
    // Checks only that the shutdown ended in time. A test that cares whether it ended with an
    // error has to look at Completion() itself.
    static void Close(EventClient& client) {
        client.Dispose();
        EXPECT_TRUE(client.Completion().Wait(kWait));
    }
};

// Follows one event out to the upload body and the reply back into the client. The event leaves
// before the session start although that was stored earlier.
TEST(EventClient, DeliversATrackedEventThroughTheMainThread) {
    ClientFixture f;
    auto client = f.Open();
    client->Track("level_end", EventValues{{"level", 5}});
    // Makes the buffered event due now. The clock stands still, so it would not come due by
    // waiting.
    client->Flush();
    ASSERT_TRUE(f.TickUntil(*client, [&] { return f.native->Count() == 1; }));
    std::string body = f.native->Bodies()[0];
    // The searched text fixes the order too: the event's own fields come before its name.
    EXPECT_NE(body.find(R"("level":5,"event_name":"level_end")"), std::string::npos) << body;
    f.native->Last()->Finish(200, true, false, "DE");
    ASSERT_TRUE(f.TickUntil(*client, [&] { return client->GetCountry() == "DE"; }));
    // The session start was stored before the event, so it follows from disk.
    client->Flush();
    ASSERT_TRUE(f.TickUntil(*client, [&] { return f.native->Count() == 2; }));
    EXPECT_NE(f.native->Bodies()[1].find(R"("event_name":"session_start")"), std::string::npos);
    f.native->Last()->Finish(200, true, false);
    EXPECT_EQ(client->GetUserPseudoId()->substr(0, 3), "qz-");
    EXPECT_EQ(client->LastError(), std::nullopt);
    ClientFixture::Close(*client);
}

// Fills the queue while the storage thread is held in the factory, once by number of operations
// and once by size. With a limit of 4 operations, initialization takes one place, three events fit
// and the fourth is refused. With 4000 bytes, one event of about 2500 fits and a second would pass
// 5000.
TEST(EventClient, RefusesWorkBeyondItsQueueAndRecovers) {
    for (bool byBytes : {false, true}) {
        ClientFixture f;
        if (byBytes) {
            f.limits.maxBatchBytes = 4000;
            f.limits.maxPendingBytes = 4000;
        } else {
            f.limits.maxPendingOperations = 4;
        }
        std::promise<void> release;
        // A shared_future keeps the factory lambda copyable, where a plain future would make it
        // move-only.
        std::shared_future<void> released = release.get_future().share();
        EventClientSetup setup;
        setup.factory = [released](const EventOptions& options, std::shared_ptr<IEventTransport> transport,
                                   std::function<double()> clock, std::function<int64_t()> utcNow) {
            released.wait();  // the storage thread is busy
            EventProcessorSetup processor;
            processor.transport = std::move(transport);
            processor.clock = std::move(clock);
            processor.utcNow = std::move(utcNow);
            return std::make_unique<EventProcessor>(options, std::move(processor));
        };
        auto client = f.Open(std::move(setup));
        EventValues values{{"text", std::string(2500, 'x')}};
        int accepted = 0;
        std::string refusal;
        WorkTask last = WorkTask::Completed();
        // Ten attempts are more than either limit admits, so a client that refuses nothing leaves
        // `refusal` empty and fails the check below.
        for (int i = 0; i < 10 && refusal.empty(); ++i) {
            try {
                // A refused call throws before the assignment, so `last` keeps the newest accepted
                // task, the one that must still finish after the release.
                last = client->TrackAsync("e", values);
                ++accepted;
            } catch (const IoError& e) {
                refusal = e.what();
            }
        }
        EXPECT_EQ(refusal, "Pending event work is full. Retry after storage catches up.");
        EXPECT_EQ(accepted, byBytes ? 1 : 3) << "initialization counts while it runs";
        EXPECT_EQ(client->LastError(), refusal);
        client->Tick();  // a tick that finds the queue full is dropped quietly
        release.set_value();
        ASSERT_TRUE(last.Wait(kWait));
        // With the backlog worked off there is room again. Once this event is stored, the error
        // left by the refusal is gone.
        WorkTask next = client->TrackAsync("e", EventValues{{"n", 1}});
        ASSERT_TRUE(next.Wait(kWait));
        EXPECT_EQ(client->LastError(), std::nullopt);
        ClientFixture::Close(*client);
    }
}

// A limit of 2 is used up by initialization and one event, which leaves no place for the
// suspension. The client then throws and closes, but keeps the work it had already accepted.
TEST(EventClient, ClosesRatherThanLoseASuspension) {
    ClientFixture f;
    f.limits.maxPendingOperations = 2;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    EventClientSetup setup;
    setup.factory = [released](const EventOptions& options, std::shared_ptr<IEventTransport> transport,
                               std::function<double()> clock, std::function<int64_t()> utcNow) {
        released.wait();
        EventProcessorSetup processor;
        processor.transport = std::move(transport);
        processor.clock = std::move(clock);
        processor.utcNow = std::move(utcNow);
        return std::make_unique<EventProcessor>(options, std::move(processor));
    };
    auto client = f.Open(std::move(setup));
    WorkTask tracked = client->TrackAsync("e", EventValues{});  // with initialization, the queue is full
    EXPECT_THROW(client->SetSuspended(true), IoError);
    EXPECT_EQ(client->LastError(), "Pending event work is full. Retry after storage catches up.");
    EXPECT_THROW(client->Tick(), ObjectDisposedError) << "the client closed itself";
    // Released only after the client has closed, so the success of `tracked` shows that accepted
    // work still runs during the shutdown.
    release.set_value();
    ASSERT_TRUE(client->Completion().Wait(kWait));
    EXPECT_TRUE(tracked.IsCompletedSuccessfully());
    // The completion carries a general lifecycle message, with the queue error that caused it as
    // the inner one.
    EXPECT_EQ(Message(client->Completion().Error()), "Event client closed after a lifecycle failure.");
    EXPECT_EQ(InnerMessage(client->Completion().Error()),
              "Pending event work is full. Retry after storage catches up.");
}

// An event can be accepted and still fail on the storage thread. Its error appears on its own task
// and once more on the next persist, which suits callers who ignore the task of a tracked event.
TEST(EventClient, ReportsAnEarlierFailureAtTheNextPersist) {
    ClientFixture f;
    auto client = f.Open();
    // Within the capture limit, but too large once the user properties join it.
    WorkTask tracked = client->TrackAsync("big", EventValues{{"text", std::string(262000, 'x')}});
    WorkTask persisted = client->PersistAsync();
    ASSERT_TRUE(persisted.Wait(kWait));
    EXPECT_EQ(Message(tracked.Error()), "Event exceeds MaxBatchBytes.");
    EXPECT_EQ(Message(persisted.Error()), "An earlier queued operation failed.");
    EXPECT_EQ(InnerMessage(persisted.Error()), "Event exceeds MaxBatchBytes.");
    // The first persist used up the stored failure, so a second one with nothing new gone wrong
    // succeeds.
    WorkTask again = client->PersistAsync();
    ASSERT_TRUE(again.Wait(kWait));
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    ClientFixture::Close(*client);
}

TEST(EventClient, ClosesWhenInitializationFails) {
    ClientFixture f;
    EventClientSetup setup;
    // The return type has to be spelled out: the body only throws, so it would otherwise be
    // deduced as void.
    setup.factory = [](auto&&...) -> std::unique_ptr<EventProcessor> { throw IoError("no folder for you"); };
    auto client = f.Open(std::move(setup));
    WorkTask tracked = client->TrackAsync("e", EventValues{});
    ASSERT_TRUE(client->Completion().Wait(kWait));
    ASSERT_TRUE(tracked.Wait(kWait));
    // Ready() holds the factory's own error, while queued work and the completion get the general
    // initialization message. It needs no wait of its own, as the client has already completed.
    EXPECT_EQ(Message(client->Ready().Error()), "no folder for you");
    EXPECT_EQ(Message(tracked.Error()), "Event client initialization failed.");
    EXPECT_EQ(Message(client->Completion().Error()), "Event client initialization failed.");
    EXPECT_THROW(client->Track("e", EventValues{}), ObjectDisposedError);
}

TEST(EventClient, StaysOffInAFolderMarkedDisabled) {
    ClientFixture f;
    // Written before Open because the client looks for the marker as it starts. Its presence is
    // enough to keep the processor from being built, while calls still succeed without doing
    // anything.
    test::WriteFile(f.folder / "sdk-disabled", "");
    bool built = false;
    EventClientSetup setup;
    setup.factory = [&built](auto&&...) -> std::unique_ptr<EventProcessor> {
        built = true;
        return nullptr;
    };
    auto client = f.Open(std::move(setup));
    ASSERT_TRUE(client->Ready().Wait(kWait));
    EXPECT_TRUE(client->TrackAsync("e", EventValues{}).IsCompletedSuccessfully());
    client->Tick();
    client->SetSuspended(true);
    EXPECT_FALSE(built);
    EXPECT_EQ(client->GetCountry(), "__");
    EXPECT_EQ(client->LastError(), "SDK disabled after HTTP 410.");
    EXPECT_EQ(f.native->Count(), 0u);
    ClientFixture::Close(*client);
}

TEST(EventClient, SwitchesItselfOffForGoodAfterA410) {
    ClientFixture f;
    auto client = f.Open();
    client->Track("e", EventValues{});
    client->Flush();
    ASSERT_TRUE(f.TickUntil(*client, [&] { return f.native->Count() == 1; }));
    // The marker cannot be written at first.
    std::filesystem::create_directory(f.folder / "sdk-disabled");
    // The directory made above occupies the marker's name, so this reply can switch the client off
    // but cannot record that on disk.
    f.native->Last()->Finish(410, false, false);
    ASSERT_TRUE(f.TickUntil(*client, [&] {
        auto error = client->LastError();
        return error && error->find("disabled marker") != std::string::npos;
    }));
    // The client is off even without its marker. The call completes at once and the event goes
    // nowhere, as the upload count of 1 at the end confirms.
    EXPECT_TRUE(client->TrackAsync("later", EventValues{}).IsCompletedSuccessfully());
    std::filesystem::remove(f.folder / "sdk-disabled");
    // The failed write happened at second 0, so 1 falls inside the pause before the next try and
    // 2.5 falls after it.
    f.seconds = 1;
    // The condition is never true, so this simply ticks for 50 ms of real time and its result is
    // ignored.
    f.TickUntil(*client, [] { return false; }, 50ms);
    EXPECT_FALSE(std::filesystem::is_regular_file(f.folder / "sdk-disabled")) << "tried again within 2 s";
    f.seconds = 2.5;
    ASSERT_TRUE(f.TickUntil(*client, [&] { return std::filesystem::is_regular_file(f.folder / "sdk-disabled"); }));
    ClientFixture::Close(*client);
    EXPECT_EQ(f.native->Count(), 1u);
    auto reopened = f.Open();
    ASSERT_TRUE(reopened->Ready().Wait(kWait));
    EXPECT_EQ(reopened->LastError(), "SDK disabled after HTTP 410.");
    ClientFixture::Close(*reopened);
}

TEST(EventClient, KeepsLifecycleCallsOnTheMainThread) {
    ClientFixture f;
    auto client = f.Open();
    std::string tickError;
    WorkTask tracked = WorkTask::Completed();
    // Exceptions are caught inside the thread, because one that leaves a thread's function
    // terminates the process.
    std::thread other([&] {
        try {
            client->Tick();
        } catch (const InvalidOperationError& e) {
            tickError = e.what();
        }
        tracked = client->TrackAsync("from_elsewhere", EventValues{});
    });
    // The join orders the thread's writes to `tickError` and `tracked` before the reads below.
    other.join();
    EXPECT_EQ(tickError, "Networking and lifecycle calls must use the engine's main thread.");
    ASSERT_TRUE(tracked.Wait(kWait));
    EXPECT_TRUE(tracked.IsCompletedSuccessfully());
    EXPECT_EQ(client->CurrentSnapshot()->buffered, 0) << "an event of another thread goes to disk at once";
    // File contents are searched as well as names, since other batches, such as one with the
    // session start, may lie in the same folder.
    bool onDisk = false;
    for (const std::string& name : test::Files(f.folder.Path()))
        if (name.rfind("pending-", 0) == 0 &&
            test::ReadFile(f.folder / name).find("from_elsewhere") != std::string::npos)
            onDisk = true;
    EXPECT_TRUE(onDisk);
    client->Dispose();
    // A second Dispose is allowed. From then on Tick and GetCountry throw, but the last error can
    // still be read.
    client->Dispose();
    EXPECT_THROW(client->Tick(), ObjectDisposedError);
    EXPECT_THROW(client->GetCountry(), ObjectDisposedError);
    EXPECT_NO_THROW(client->LastError());
    EXPECT_TRUE(client->Completion().Wait(kWait));
    EXPECT_TRUE(client->Completion().IsCompletedSuccessfully());
}

TEST(EventClient, ChecksEventNamesBeforeAnythingElse) {
    ClientFixture f;
    auto client = f.Open();
    EXPECT_THROW(client->Track("  ", EventValues{}), ArgumentError);
    EXPECT_THROW(client->Track(std::string(262145, 'n'), EventValues{}), ArgumentError);
    EXPECT_THROW(client->Track("e", EventValues{{"a", 1}, {"a", 2}}), ArgumentError);
    ClientFixture::Close(*client);
    // A valid name would give ObjectDisposedError on this closed client.
    EXPECT_THROW(client->Track("", EventValues{}), ArgumentError) << "the name is checked first";
}

}  // namespace
}  // namespace lf

namespace lf {
namespace {

// In the threadsafe style the child process starts the test from the top, so the code before
// EXPECT_EXIT runs in both processes. The parent creates the folder and passes its path on; the
// child finds the variable set and uses the same folder.
TEST(EventClientDeathTest, AnOrderlyQuitKeepsTheBufferedEvents) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The quitting process runs this test again from its start; it finds the folder in its environment.
    constexpr const char* kFolderVariable = "LANEFIRE_QUIT_TEST_FOLDER";
    // Filled only in the parent, so the child uses the folder without owning it and cannot remove
    // the files that are counted later.
    std::unique_ptr<TempFolder> owned;
    std::filesystem::path folder;
    if (const char* inherited = std::getenv(kFolderVariable)) {
        folder = inherited;
    } else {
        owned = std::make_unique<TempFolder>();
        folder = owned->Path();
        ::setenv(kFolderVariable, folder.c_str(), 1);
    }
    auto quitRightAfterClosing = [&] {
        EventOptions options;
        options.SetEndpoint("https://127.0.0.1/push");
        options.SetStorageDirectory(folder.string());
        EventClientSetup setup;
        setup.nativeTransport = std::make_shared<FakeTransport>();
        auto client = std::make_unique<EventClient>(options, std::move(setup));
        // The default buffer takes 100 events, so the first 100 go to disk when the 101st arrives
        // and the other 100 depend on the shutdown.
        for (int i = 0; i < 200; ++i) client->Track("buffered", EventValues{{"i", i}});
        client->Dispose();  // does not wait; the exit gives the storage thread its time
        // std::exit does not destroy local objects, so the destructor of `client` plays no part in
        // saving the events.
        std::exit(0);
    };
    EXPECT_EXIT(quitRightAfterClosing(), ::testing::ExitedWithCode(0), "");
    ::unsetenv(kFolderVariable);
    // Only the parent gets this far. It counts lines, not files, because one batch holds many
    // events, and the quoted name leaves out session events.
    size_t stored = 0;
    for (const std::string& name : test::Files(folder))
        if (name.rfind("pending-", 0) == 0)
            for (const std::string& line : test::Lines(test::ReadFile(folder / name)))
                stored += line.find("\"buffered\"") != std::string::npos;
    EXPECT_EQ(stored, 200u);
}

}  // namespace
}  // namespace lf
