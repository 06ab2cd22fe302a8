// Stops the disk queue at its first, second, ... Nth file operation while events are appended, sent, retried
// and recovered, then opens the folder again and checks what a crash there may and may not do.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "EventTestSupport.h"
#include "eventclient/DiskQueue.h"
#include "eventclient/EventErrors.h"
#include "eventclient/EventProcessor.h"

namespace lf {
namespace {

using test::FakeTransport;
using test::TempFolder;

// Counts file operations; from the chosen one on, every operation fails, as if the process had died there.
struct CrashPoint {
    int64_t stopAt = -1;  // -1 never
    int64_t count = 0;
    bool Dead() const { return stopAt >= 0 && count >= stopAt; }
    QueueFolder::FaultHook Hook() {
        return [this](std::string_view) {
            if (stopAt >= 0 && ++count >= stopAt) throw IoError("the process stopped here");
            if (stopAt < 0) ++count;
        };
    }
};

struct Clock {
    double seconds = 0;
    int64_t utc = 1700000000000;
};

EventOptions Options(const TempFolder& folder) {
    EventOptions options;
    options.SetEndpoint("https://127.0.0.1/push");
    options.SetStorageDirectory(folder.Str());
    return options;
}

std::unique_ptr<EventProcessor> Open(const TempFolder& folder, Clock& clock, std::shared_ptr<FakeTransport> transport,
                                     QueueFolder::FaultHook faults = {}) {
    EventProcessorSetup setup;
    setup.transport = std::move(transport);
    setup.clock = [&clock] { return clock.seconds; };
    setup.utcNow = [&clock] { return clock.utc; };
    setup.queueFaults = std::move(faults);
    return std::make_unique<EventProcessor>(Options(folder), std::move(setup));
}

std::vector<int64_t> EventsOf(std::string_view body) {
    std::vector<int64_t> events;
    for (const std::string& line : test::Lines(body)) events.push_back(*JsonFields::Load(line)->GetInteger("n"));
    return events;
}

// Events in the folder's files by prefix, with every line required to be whole.
std::map<std::string, std::set<int64_t>> EventsOnDisk(const TempFolder& folder) {
    std::map<std::string, std::set<int64_t>> found;
    for (const std::string& name : test::Files(folder.Path())) {
        std::string prefix = name.substr(0, name.find('-') + 1);
        if (prefix != "pending-" && prefix != "sending-") continue;
        std::string text = test::ReadFile(folder / name);
        EXPECT_TRUE(text.empty() || text.back() == '\n') << name << " has a torn line";
        for (int64_t n : EventsOf(text)) found[prefix].insert(n);
    }
    return found;
}

struct RunRecord {
    std::set<int64_t> acknowledged;    // stored by a Persist that returned
    std::multiset<int64_t> delivered;  // taken by the service (200)
    std::set<int64_t> mayRepeat;       // answered 503 or never sent, so sent again by design
};

void Track(EventProcessor& processor, int64_t n) {
    processor.Track(*JsonFields::Capture(EventValues{{"n", n}}, 1 << 18, "e"), 1700000000000 + n, false);
}

// Appends, sends, has a 503 retried, a batch delivered, a connection refused and retried, and everything
// else delivered. Every failure is what a dying disk gives; the script goes on as the game would.
RunRecord RunScript(EventProcessor& p, Clock& clock, FakeTransport& transport) {
    RunRecord record;
    auto persist = [&](std::initializer_list<int64_t> events) {
        try {
            p.Persist();
            record.acknowledged.insert(events);
        } catch (const EventError&) {
        }
    };
    auto answer = [&](int64_t status, bool retry) {
        auto request = transport.Last();
        if (!request || request->IsDone()) return;
        std::vector<int64_t> events = EventsOf(transport.Bodies().back());
        request->Finish(status, status == 200, retry);
        if (status == 200) record.delivered.insert(events.begin(), events.end());
        if (retry) record.mayRepeat.insert(events.begin(), events.end());
    };
    auto tick = [&](double at) {
        clock.seconds = at;
        try {
            p.Tick();
        } catch (const EventError&) {
        }
    };
    try {
        Track(p, 1);
        Track(p, 2);
    } catch (const EventError&) {
    }
    persist({1, 2});
    try {
        Track(p, 3);
    } catch (const EventError&) {
    }
    persist({3});
    try {
        Track(p, 4);
    } catch (const EventError&) {
    }
    tick(0.5);  // sends the batch of 3
    answer(503, true);
    tick(0.6);  // puts it back for a retry in 2 s
    tick(1.6);  // the buffer of 4 is due: while the retry waits it goes to disk
    tick(3);    // the newest batch (4) goes first
    answer(200, false);
    tick(3.1);        // then 3 again
    answer(0, true);  // the connection never opened
    tick(3.2);
    tick(8);
    answer(200, false);
    tick(8.1);  // and last the oldest batch (1, 2)
    answer(200, false);
    tick(8.2);
    return record;
}

void CheckAfterCrash(const TempFolder& folder, const RunRecord& before, const std::set<int64_t>& pendingAtCrash,
                     const std::set<int64_t>& inFlightAtCrash, int64_t stopAt) {
    Clock clock;
    auto transport = std::make_shared<FakeTransport>();
    transport->autoReply = 200;
    std::unique_ptr<EventProcessor> reopened;
    ASSERT_NO_THROW(reopened = Open(folder, clock, transport)) << "stopped at operation " << stopAt;
    for (int i = 0; i < 20; ++i) {
        clock.seconds += 5;
        reopened->Tick();
    }
    std::multiset<int64_t> after;
    for (const std::string& body : transport->Bodies())
        for (int64_t n : EventsOf(body)) after.insert(n);
    for (int64_t n : after) {
        EXPECT_EQ(after.count(n), 1u) << "event " << n << " sent twice after recovery, stop " << stopAt;
        if (before.delivered.contains(n))
            EXPECT_TRUE(before.mayRepeat.contains(n)) << "delivered event " << n << " sent again, stop " << stopAt;
        EXPECT_FALSE(inFlightAtCrash.contains(n)) << "in-flight event " << n << " sent again, stop " << stopAt;
    }
    for (int64_t n : pendingAtCrash) EXPECT_TRUE(after.contains(n)) << "stored event " << n << " lost, stop " << stopAt;
    for (int64_t n : before.acknowledged)
        EXPECT_TRUE(before.delivered.contains(n) || after.contains(n) || inFlightAtCrash.contains(n))
            << "acknowledged event " << n << " vanished, stop " << stopAt;
}

TEST(CrashSweep, EveryStopThroughAppendSendAndRetryLeavesAFolderThatRecovers) {
    int64_t total = 0;
    {
        TempFolder folder;
        Clock clock;
        CrashPoint counting;
        auto transport = std::make_shared<FakeTransport>();
        auto processor = Open(folder, clock, transport, counting.Hook());
        RunRecord record = RunScript(*processor, clock, *transport);
        total = counting.count;
        EXPECT_EQ(record.delivered, (std::multiset<int64_t>{1, 2, 3, 4}));
        EXPECT_EQ(transport->Bodies().size(), 5u);
    }
    ASSERT_GT(total, 10);
    for (int64_t stopAt = 1; stopAt <= total; ++stopAt) {
        TempFolder folder;
        Clock clock;
        CrashPoint crash{stopAt};
        auto transport = std::make_shared<FakeTransport>();
        RunRecord record;
        try {
            auto processor = Open(folder, clock, transport, crash.Hook());
            record = RunScript(*processor, clock, *transport);
        } catch (const EventError&) {
            // the process died while opening its folder
        }
        ASSERT_TRUE(crash.Dead()) << stopAt;
        auto disk = EventsOnDisk(folder);
        CheckAfterCrash(folder, record, disk["pending-"], disk["sending-"], stopAt);
    }
}

TEST(CrashSweep, EveryStopDuringRecoveryLeavesAFolderThatRecovers) {
    auto layOut = [](const TempFolder& folder) {
        test::WriteFile(folder / ("pending-" + DiskQueue::BatchId(1)), "{\"n\":1}\n{\"n\":2}\n");
        test::WriteFile(folder / ("pending-" + DiskQueue::BatchId(3)), "{\"n\":3}\n{\"n\":");  // torn by a crash
        test::WriteFile(folder / ("sending-" + DiskQueue::BatchId(4)), "{\"n\":4}\n");
        test::WriteFile(folder / ("writing-" + DiskQueue::BatchId(5)), "{\"n\":5}\n");
        test::WriteFile(folder / "first-open-sending.json", "{}\n");
    };
    int64_t total = 0;
    {
        TempFolder folder;
        layOut(folder);
        CrashPoint counting;
        DiskQueue queue(folder.Str(), 1 << 26, 100, 65536, counting.Hook());
        total = counting.count;
    }
    for (int64_t stopAt = 1; stopAt <= total; ++stopAt) {
        TempFolder folder;
        layOut(folder);
        CrashPoint crash{stopAt};
        EXPECT_THROW(DiskQueue(folder.Str(), 1 << 26, 100, 65536, crash.Hook()), IoError);
        CheckAfterCrash(folder, {}, {1, 2, 3}, {4, 5}, stopAt);
        EXPECT_TRUE(std::filesystem::exists(folder / "first-open.json"));
    }
}

}  // namespace
}  // namespace lf
