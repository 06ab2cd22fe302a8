/*
 * Drives an event processor directly on the test's thread, with time, replies and disk faults
 * under the test's control. Events collect in a memory buffer, move to batch files when the buffer
 * is full, on suspension or for a retry, and leave through the transport on Tick or Flush. A reply
 * from the fake transport takes effect at the next Tick. Two clocks run apart: one in seconds for
 * flush and retry delays, one in UTC milliseconds for event times and session limits. Several
 * tests close the processor and open another on the same folder to see what the files preserve.
 */
#include "eventclient/EventProcessor.h"

#include <gtest/gtest.h>

#include "EventTestSupport.h"
#include "eventclient/DiskQueue.h"
#include "eventclient/EventErrors.h"

namespace lf {
namespace {

using test::FakeTransport;
using test::Files;
using test::Lines;
using test::ReadFile;
using test::TempFolder;

// A fixed start in milliseconds makes the expected event times exact.
constexpr int64_t kStart = 1700000000000;
constexpr int64_t kMinute = 60000;

// The lambdas capture `this`, so the fixture must outlive the processor. Changes to `seconds`,
// `utc` and `failWrites` act on an open processor, while `sessions` and the presence of an install
// time or legacy state count only when Open runs.
struct ProcessorFixture {
    TempFolder folder;
    double seconds = 0;
    int64_t utc = kStart;
    std::shared_ptr<FakeTransport> transport = std::make_shared<FakeTransport>();
    std::optional<int64_t> installTime;
    std::optional<LegacyState> legacy;
    bool sessions = true;
    bool failWrites = false;

    std::unique_ptr<EventProcessor> Open() {
        EventOptions options;
        options.SetEndpoint("https://127.0.0.1/push");
        options.SetStorageDirectory(folder.Str());
        EventProcessorSetup setup;
        setup.transport = transport;
        setup.clock = [this] { return seconds; };
        setup.utcNow = [this] { return utc; };
        setup.initializeSessions = sessions;
        setup.initializeSdkProperties = true;
        setup.initializeUserPseudoId = true;
        setup.initializeCountryProperties = true;
        // Without a value the processor gets no reader at all, which is different from a reader
        // that answers 0.
        if (installTime) setup.readInstallTime = [this] { return installTime; };
        if (legacy) setup.readLegacyState = [this] { return *legacy; };
        // Throwing here makes the queue's create step fail as a full disk would, while the other
        // steps go through.
        setup.queueFaults = [this](std::string_view step) {
            if (failWrites && step == "create") throw IoError("the disk is full");
        };
        return std::make_unique<EventProcessor>(options, std::move(setup));
    }

    // Stamps the event with the current `utc`, so a test moves the time before it calls this. Each
    // event is named "e" and told apart by its number.
    void Track(EventProcessor& p, int64_t n, bool durable = false) {
        p.Track(*JsonFields::Capture(EventValues{{"n", n}}, 1 << 18, "e"), utc, durable);
    }

    // The event names of every line sent so far, in order.
    std::vector<std::string> SentNames() {
        // A body holds one JSON object per line, so a single upload can add several names.
        std::vector<std::string> names;
        for (const std::string& body : transport->Bodies())
            for (const std::string& line : Lines(body))
                names.push_back(*JsonFields::Load(line)->GetString("event_name"));
        return names;
    }
    // Leaves out `sending-` files, which are batches in flight. The order is the one Files gives,
    // and the session tests rely on it being batch order.
    std::vector<std::string> Pending() {
        std::vector<std::string> names;
        for (const std::string& name : Files(folder.Path()))
            if (name.rfind("pending-", 0) == 0 || name == "first-open-pending.json") names.push_back(name);
        return names;
    }
};

// The buffer holds 100 events, so number 101 pushes the first 100 to disk as batch 1 and stays in
// memory alone. Tracked at second 0, it is not yet due at 0.9, which leaves that tick to the disk
// batch.
TEST(EventProcessor, SendsTheNewestWorkFirst) {
    ProcessorFixture f;
    f.sessions = false;
    auto p = f.Open();
    for (int i = 0; i < 100; ++i) f.Track(*p, i);
    f.Track(*p, 100);  // the full buffer goes to disk as one batch first
    ASSERT_EQ(f.Pending(), std::vector<std::string>{"pending-" + DiskQueue::BatchId(1)});
    EXPECT_EQ(Lines(ReadFile(f.folder / f.Pending()[0])).size(), 100u);
    f.seconds = 0.9;
    p->Tick();
    EXPECT_EQ(f.transport->Count(), 1u) << "the disk batch goes while the new buffer is not due";
    f.transport->Last()->Finish(200, true, false);
    f.seconds = 1.0;
    p->Tick();  // the lone event is due one second after it was tracked
    ASSERT_EQ(f.transport->Count(), 2u);
    EXPECT_EQ(Lines(f.transport->Bodies()[1]).size(), 1u);
    EXPECT_TRUE(f.Pending().empty());
}

// The wait doubles from 2 seconds up to a ceiling of 60: after 32 comes 60 where doubling would
// give 64.
TEST(EventProcessor, RetriesWithADoublingDelayAndKeepsTheBatchOnDisk) {
    ProcessorFixture f;
    f.sessions = false;
    auto p = f.Open();
    f.Track(*p, 1);
    p->Flush();  // starts at once
    ASSERT_EQ(f.transport->Count(), 1u);
    std::vector<double> waits;
    double last = 0;
    for (int attempt = 0; attempt < 8; ++attempt) {
        f.transport->Last()->Finish(503, false, true);
        // This tick takes in the failure and starts the wait, so the time is noted only after it.
        p->Tick();
        last = f.seconds;
        size_t sent = f.transport->Count();
        // Half seconds add up exactly in a double, so the measured waits can be compared for
        // equality.
        while (f.transport->Count() == sent) {
            f.seconds += 0.5;
            p->Tick();
        }
        waits.push_back(f.seconds - last);
        if (attempt == 0) {
            EXPECT_EQ(f.Pending().size(), 0u) << "in flight as sending-";
            EXPECT_TRUE(std::filesystem::exists(f.folder / ("sending-" + DiskQueue::BatchId(1))))
                << "a retried buffered batch is stored under its reserved id";
        }
    }
    EXPECT_EQ(waits, (std::vector<double>{2, 4, 8, 16, 32, 60, 60, 60}));
    f.transport->Last()->Finish(200, true, false);
    p->Tick();
    f.Track(*p, 2);
    p->Flush();
    f.transport->Last()->Finish(503, false, true);
    p->Tick();
    last = f.seconds;
    // Ten uploads have been made by now: the first batch once plus eight retries, then the second
    // batch once.
    while (f.transport->Count() == 10) {
        f.seconds += 0.5;
        p->Tick();
    }
    EXPECT_EQ(f.seconds - last, 2) << "a success resets the delay";
    EXPECT_EQ(p->LastError(), "HTTP 503: failed");
}

// Covers the three places an event can be when the suspension comes: already in an upload, still
// in the buffer, or tracked afterwards.
TEST(EventProcessor, SuspendingWritesEverythingToDisk) {
    ProcessorFixture f;
    f.sessions = false;
    auto p = f.Open();
    f.Track(*p, 1);
    p->Flush();
    f.Track(*p, 2);
    p->SetSuspended(true);  // the upload is cut short with no outcome: it was sent, so it is not retried
    // Id 1 was reserved by the upload that was cut short, so the buffered event gets id 2.
    EXPECT_EQ(f.Pending(), std::vector<std::string>{"pending-" + DiskQueue::BatchId(2)});
    f.Track(*p, 3);  // while suspended an event goes straight to disk
    EXPECT_EQ(f.Pending().size(), 2u);
    EXPECT_TRUE(f.transport->Last()->Disposed());
    p->SetSuspended(false);
    // Two batches wait on disk, but one tick starts one upload, which brings the count from 1 to
    // 2.
    p->Tick();
    EXPECT_EQ(f.transport->Count(), 2u);
}

// Properties the processor sets itself win over a caller's: "9" for `sdk_ver` is dropped while
// `tier` is kept.
TEST(EventProcessor, KeepsItsOwnPropertiesAndTheFirstCountry) {
    ProcessorFixture f;
    f.sessions = false;
    auto p = f.Open();
    p->SetUserProperties(*JsonFields::Capture(EventValues{{"sdk_ver", "9"}, {"tier", "gold"}}, 65536));
    auto properties = p->UserProperties();
    EXPECT_EQ(properties->GetString("sdk_ver"), "4.0.1");
    EXPECT_EQ(properties->GetString("platform"), "unknown");
    EXPECT_EQ(properties->GetString("tier"), "gold");
    EXPECT_EQ(properties->GetString("user_pseudo_id")->substr(0, 3), "qz-");
    EXPECT_EQ(properties->GetString("user_pseudo_id")->size(), 39u);
    // An empty set adds nothing and removes nothing, so the properties stay as they were.
    p->SetUserProperties(*JsonFields::Empty());
    EXPECT_EQ(p->UserProperties(), properties);
    // The second reply names another country, which must change neither the value in memory nor
    // the file.
    for (const char* country : {"DE", "FR"}) {
        f.Track(*p, 1);
        p->Flush();
        f.transport->Last()->Finish(200, true, false, country);
        p->Tick();
    }
    EXPECT_EQ(p->GetCountry(), "DE");
    EXPECT_EQ(ReadFile(f.folder / "country-code.txt"), "DE");
    // Adding the same value twice leaves one entry. Removing the last entry leaves null, not an
    // empty array.
    p->UpdateArrayProperty("realtime_variants", "v1", true);
    p->UpdateArrayProperty("realtime_variants", "v1", true);
    EXPECT_EQ(p->UserProperties()->Find("realtime_variants")->text, R"("realtime_variants":["v1"])");
    p->UpdateArrayProperty("realtime_variants", "v1", false);
    EXPECT_EQ(p->UserProperties()->Find("realtime_variants")->text, R"("realtime_variants":null)");
}

TEST(EventProcessor, MovesTheOldLanguageProperty) {
    ProcessorFixture f;
    // The file has to exist before Open, since the old key is moved to its new name while the
    // stored properties are loaded.
    test::WriteFile(f.folder / "user-properties.json", R"({"device.language":"en-us","a":1})");
    auto p = f.Open();
    EXPECT_FALSE(p->UserProperties()->ContainsKey("device.language"));
    EXPECT_EQ(p->UserProperties()->GetString("device.user_default_language"), "en-us");
}

// The limit counts from the last activity, not from the start of the session. The events at
// minutes 0 and 29 share a session. The one at minute 60 comes 31 minutes later, so the session is
// ended at 29 + 30 = 59 and a new one starts before that event is recorded.
TEST(EventProcessor, EndsASessionThirtyMinutesAfterItsLastActivity) {
    ProcessorFixture f;
    auto p = f.Open();
    f.Track(*p, 1);
    f.utc += 29 * kMinute;
    f.Track(*p, 2);
    f.utc += 31 * kMinute;
    f.Track(*p, 3);
    // Suspending adds the focus event and writes the buffer out, after which the processor is
    // closed and its files can be read at rest.
    p->SetSuspended(true);
    p.reset();
    // Read everything stored in batch order.
    std::vector<std::pair<std::string, int64_t>> events;
    for (const std::string& name : f.Pending())
        for (const std::string& line : Lines(ReadFile(f.folder / name))) {
            auto fields = JsonFields::Load(line);
            events.emplace_back(*fields->GetString("event_name"), *fields->GetInteger("_ts"));
        }
    const std::vector<std::pair<std::string, int64_t>> expected = {
        {"session_start", kStart},
        {"e", kStart},
        {"e", kStart + 29 * kMinute},
        {"session_end", kStart + 59 * kMinute},
        {"session_start", kStart + 60 * kMinute},
        {"e", kStart + 60 * kMinute},
        {"app_focus_end", kStart + 60 * kMinute},
    };
    EXPECT_EQ(events, expected);
    auto session = SessionState::Load(ReadFile(f.folder / "session.json"));
    EXPECT_EQ(session.number, 2);
    // An empty field means that no session event is still waiting to be put into a batch.
    EXPECT_FALSE(session.pendingEvent);
}

// Going to the background at minute 0 is the last activity, so the session ends at minute 30 and
// the return at 40 opens the next. Each name carries its minute, as in "session_end@30", which
// checks order and time in one comparison.
TEST(EventProcessor, ABackgroundOfFortyMinutesStartsANewSession) {
    ProcessorFixture f;
    auto p = f.Open();
    p->SetSuspended(true);
    f.utc += 40 * kMinute;
    p->SetSuspended(false);
    // Brings the events of the return to disk, where the loop below reads them.
    p->Persist();
    std::vector<std::string> names;
    for (const std::string& name : f.Pending())
        for (const std::string& line : Lines(ReadFile(f.folder / name)))
            names.push_back(*JsonFields::Load(line)->GetString("event_name") + "@" +
                            std::to_string((*JsonFields::Load(line)->GetInteger("_ts") - kStart) / kMinute));
    EXPECT_EQ(names, (std::vector<std::string>{"session_start@0", "app_focus_end@0", "session_end@30",
                                               "session_start@40", "app_focus_start@40"}));
}

// A session event takes two steps: session.json first records the event and its batch id, then the
// batch is written. The test recreates the state between the two steps and expects the next Open
// to finish the second one from the record.
TEST(EventProcessor, RecoversASessionEventOnceAfterACrash) {
    ProcessorFixture f;
    auto p = f.Open();
    p.reset();
    // A crash after the record named its event and before the batch was appended.
    SessionState state = SessionState::Load(ReadFile(f.folder / "session.json"));
    std::string batch = "pending-" + DiskQueue::BatchId(1);
    std::string line = ReadFile(f.folder / batch);
    std::filesystem::remove(f.folder / batch);
    state.pendingId = DiskQueue::BatchId(1);
    state.pendingEvent = line;
    test::WriteFile(f.folder / "session.json", state.JsonText());
    p = f.Open();
    EXPECT_EQ(ReadFile(f.folder / batch), line);
    p.reset();
    p = f.Open();  // and after both steps nothing is appended twice
    EXPECT_EQ(f.Pending(), std::vector<std::string>{batch});
    p.reset();
    // Puts different content under the recorded id. Opening can neither take this batch for the
    // recorded event nor overwrite it, so it has to fail.
    test::WriteFile(f.folder / batch, "{\"other\":1}\n");
    test::WriteFile(f.folder / "session.json", state.JsonText());
    try {
        f.Open();
        ADD_FAILURE() << "a conflicting batch was accepted";
    } catch (const InvalidDataError& e) {
        EXPECT_STREQ(e.what(), "Session event conflicts with a queued batch.");
    }
}

// An install three days back gives its own time as the first open, while one two hours back, or
// none known, gives the current time. The event waits in a file of its own until the other work
// has been sent.
TEST(EventProcessor, WritesTheFirstOpenOnceAndSendsItLast) {
    const std::pair<std::optional<int64_t>, int64_t> choices[] = {
        {kStart - 3 * 24 * 60 * kMinute, kStart - 3 * 24 * 60 * kMinute},  // installed long ago
        {kStart - 2 * 60 * kMinute, kStart},                               // installed just now
        {std::nullopt, kStart},
    };
    for (auto [installed, firstOpen] : choices) {
        ProcessorFixture f;
        // A missing time is passed as 0, so the reader is present in each round and 0 stands for
        // an unknown install time.
        f.installTime = installed ? installed : std::optional<int64_t>(0);
        auto p = f.Open();
        EXPECT_EQ(p->FirstOpenTimestamp(), firstOpen);
        EXPECT_TRUE(std::filesystem::exists(f.folder / "first-open-pending.json"));
        f.transport->autoReply = 200;
        // Each step of 2 seconds exceeds the one-second flush delay, and five ticks leave room for
        // two uploads and their replies.
        for (int i = 0; i < 5; ++i) {
            f.seconds += 2;
            p->Tick();
        }
        std::vector<std::string> sent = f.SentNames();
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent, (std::vector<std::string>{"session_start", "first_open"}));
        // The transport lives on in the fixture, so the names collected after reopening cover both
        // runs and a repeated first open would be counted.
        p.reset();
        p = f.Open();
        for (int i = 0; i < 5; ++i) {
            f.seconds += 2;
            p->Tick();
        }
        std::vector<std::string> all = f.SentNames();
        EXPECT_EQ(std::count(all.begin(), all.end(), "first_open"), 1) << "no second first open";
        EXPECT_EQ(p->FirstOpenTimestamp(), firstOpen);
    }
}

// The older client's user id and first-open time are taken over, and its session number 7
// continues as 8.
TEST(EventProcessor, AdoptsTheOlderClientsSession) {
    ProcessorFixture f;
    f.legacy = LegacyState{"older-user", 7, kStart - 10 * 24 * 60 * kMinute};
    f.installTime = 0;
    auto p = f.Open();
    EXPECT_EQ(p->GetUserPseudoId(), "older-user");
    EXPECT_EQ(p->FirstOpenTimestamp(), *f.legacy->firstOpen);
    EXPECT_EQ(p->UserProperties()->GetInteger("session_number"), 8);
    // The first-open record is kept on disk even though nothing is queued for sending.
    EXPECT_EQ(ReadFile(f.folder / "first-open.json").substr(0, 30), R"({"event_name":"first_open","fi)");
    EXPECT_FALSE(std::filesystem::exists(f.folder / "first-open-pending.json")) << "the older client sent it";
}

// Each change comes 31 minutes after the one before, which is over the session limit. Changes that
// cannot be recorded are held back, and the processor takes at least 1023 calls before it refuses
// one.
TEST(EventProcessor, RefusesNewFocusChangesWhenTooManyWait) {
    ProcessorFixture f;
    auto p = f.Open();
    // While nothing can be written, a return after 31 minutes cannot record its session change.
    f.failWrites = true;
    bool refused = false;
    int changes = 0;
    // The bound of 1100 ends the loop if no refusal comes. The increment runs before the condition
    // is checked again, so `changes` includes the refused call.
    for (; changes < 1100 && !refused; ++changes) {
        f.utc += 31 * kMinute;
        try {
            // Even numbers suspend and odd ones resume, starting with a suspension. Other event
            // errors are expected while writes fail, so the loop carries on after them.
            p->SetSuspended(changes % 2 == 0);
        } catch (const FocusChangeLimitException&) {
            refused = true;
        } catch (const EventError&) {
        }
    }
    EXPECT_TRUE(refused);
    EXPECT_GE(changes, 1024);
    EXPECT_TRUE(p->IsSuspended());
}

// Disposal stores the buffer and leaves the processor suspended. What it holds as plain values
// stays readable, while the calls listed at the end must throw and name the processor.
TEST(EventProcessor, AfterDisposeOnlyThePlainFieldsCanBeRead) {
    ProcessorFixture f;
    auto p = f.Open();
    f.Track(*p, 1);
    p->Dispose();
    EXPECT_NO_THROW(p->Dispose());
    EXPECT_NO_THROW(p->LastError());
    EXPECT_EQ(p->BufferedEventCount(), 0) << "the buffer went to disk";
    EXPECT_TRUE(p->UserProperties()->ContainsKey("user_pseudo_id"));
    EXPECT_NO_THROW(p->FirstOpenTimestamp());
    EXPECT_TRUE(p->IsSuspended());
    // Turns each outcome into text, so a missing or wrong exception appears in the failure message
    // instead of ending the test. The explicit std::string conversions are needed because all
    // returns of a lambda must deduce the same type.
    auto disposed = [](auto call) {
        try {
            call();
        } catch (const ObjectDisposedError& e) {
            return e.ObjectName();
        } catch (...) {
            return std::string("another error");
        }
        return std::string("no error");
    };
    EXPECT_EQ(disposed([&] { p->GetCountry(); }), "EventProcessor");
    EXPECT_EQ(disposed([&] { p->GetUserPseudoId(); }), "EventProcessor");
    EXPECT_EQ(disposed([&] { p->GetDeviceModel(); }), "EventProcessor");
    EXPECT_EQ(disposed([&] { p->SetDeviceReader({}); }), "EventProcessor");
    EXPECT_EQ(disposed([&] { f.Track(*p, 2); }), "EventProcessor");
    EXPECT_EQ(disposed([&] { p->Persist(); }), "EventProcessor");
    EXPECT_EQ(disposed([&] { p->Tick(); }), "EventProcessor");
}

}  // namespace
}  // namespace lf
