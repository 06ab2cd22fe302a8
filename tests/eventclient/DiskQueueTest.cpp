/*
 * Exercises an event queue that keeps its state as files in one folder, where a file's prefix is
 * the batch's state: writing, pending or sending. Most tests lay out or change files, act through
 * the queue and then compare the folder's names and contents. Opening the folder validates it,
 * repairs what a crash left and takes locks that last as long as the queue object, so a test must
 * destroy one queue before it can open the folder again. The constructor takes the folder, a byte
 * quota, the largest number of batches and the size limit for records read back.
 */
#include "eventclient/DiskQueue.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "EventTestSupport.h"
#include "eventclient/EventErrors.h"

namespace lf {
namespace {

using test::Files;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// The byte quota, far above what the small batches here use, so the batch count is what fills a
// queue; one test goes past it on purpose.
constexpr int64_t kBytes = 1 << 20;

std::string Id(int64_t number) { return DiskQueue::BatchId(number); }

// Turns an exception into its message so that a test can compare the exact text. A queue
// constructed inside the call is destroyed again before this returns, which also releases its
// locks.
template <typename Call>
std::string FailureOf(Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

// Leaves out the queue's own "queue." files, such as its process lock, which exist beside the
// batches while testing. First-open records are kept in the list.
std::vector<std::string> Batches(const TempFolder& folder) {
    std::vector<std::string> names;
    for (const std::string& name : Files(folder.Path()))
        if (name.find("queue.") != 0) names.push_back(name);
    return names;
}

TEST(DiskQueue, RecoversAFolderLeftByACrash) {
    TempFolder folder;
    WriteFile(folder / ("pending-" + Id(3)), "{\"a\":1}\n{\"a\":2}\n{\"a\"");  // torn tail
    WriteFile(folder / ("pending-" + Id(5)), "{\"torn\":");                    // no whole line
    WriteFile(folder / ("sending-" + Id(4)), "{\"b\":1}\n");                   // was in flight
    WriteFile(folder / ("writing-" + Id(6)), "{\"c\":1}\n");                   // half written
    WriteFile(folder / "first-open-sending.json", "{}\n");
    WriteFile(folder / "other.ndjson", "{}\n");
    // Opening does all the repair. Batch 3 is cut back to its two whole lines, and batch 5 has
    // none and goes. The sending batch is dropped, not sent again, and so is the half-written one.
    // The first-open upload that was in flight becomes the settled marker.
    DiskQueue queue(folder.Str(), kBytes, 10, 65536);
    EXPECT_EQ(ReadFile(folder / ("pending-" + Id(3))), "{\"a\":1}\n{\"a\":2}\n");
    EXPECT_EQ(Batches(folder), (std::vector<std::string>{"first-open.json", "pending-" + Id(3)}));
    EXPECT_EQ(Files(folder / "legacy").size(), 1u);
    // A file the queue does not know is moved aside, not deleted. Its new name is the old one
    // behind 32 characters and a dash, which keeps names from colliding.
    EXPECT_EQ(Files(folder / "legacy")[0].substr(32), "-other.ndjson");
    // Without a bound, Peek returns the newest pending batch.
    EXPECT_EQ(queue.Peek(std::nullopt), Id(3));
    // Numbering goes on from the highest batch that was pending at start.
    EXPECT_EQ(queue.ReserveId(), Id(6));
}

// A folder that contradicts itself must be refused before anything in it is changed. An ID must
// have the form BatchId produces and be above zero, so a bare 7 is as invalid as batch 0.
TEST(DiskQueue, RefusesConflictingFoldersAndKeepsTheirFiles) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"pending-" + Id(2), "sending-" + Id(2)},
         "Conflicting pending and sending batch records. Files were preserved."},
        {{"first-open-pending.json", "first-open-sending.json"},
         "Conflicting cached first-open records. Files were preserved."},
        {{"first-open-pending.json", "first-open.json"},
         "Conflicting cached first-open records. Files were preserved."},
        {{"pending-7.ndjson"}, "Invalid cached event batch ID."},
        {{"pending-" + Id(0)}, "Invalid cached event batch ID."},
        // An interrupted first-open upload is settled only once the folder is known to open.
        {{"first-open-sending.json", "pending-" + Id(2), "sending-" + Id(2)},
         "Conflicting pending and sending batch records. Files were preserved."},
        {{"first-open-sending.json", "pending-7.ndjson"}, "Invalid cached event batch ID."},
    };
    for (const auto& [names, message] : cases) {
        TempFolder folder;
        for (const std::string& name : names) WriteFile(folder / name, "{\"x\":1}\n");
        // A torn batch that opening would normally repair. Finding it unchanged after the refusal
        // shows that the checks come before the repairs.
        WriteFile(folder / ("pending-" + Id(9)), "{\"torn\"");
        EXPECT_EQ(FailureOf([&] { DiskQueue(folder.Str(), kBytes, 10, 65536); }), message) << names[0];
        for (const std::string& name : names) EXPECT_EQ(ReadFile(folder / name), "{\"x\":1}\n") << name;
        EXPECT_EQ(ReadFile(folder / ("pending-" + Id(9))), "{\"torn\"");
        // The locks were released: once the conflict is cleared, the folder opens.
        for (const std::string& name : names) std::filesystem::remove(folder / name);
        EXPECT_NO_THROW(DiskQueue(folder.Str(), kBytes, 10, 65536));
    }
}

TEST(DiskQueue, KeepsASecondQueueOutOfTheFolder) {
    TempFolder folder;
    {
        DiskQueue first(folder.Str(), kBytes, 10, 65536);
        // This must fail by something other than the byte lock, since POSIX record locks do not
        // conflict within one process.
        EXPECT_NE(FailureOf([&] { DiskQueue(folder.Str(), kBytes, 10, 65536); }), "no error");
        // Another process takes the byte lock the way any holder of the folder must; only system calls run
        // in the child, since this process has threads.
        std::string lockPath = (folder / "queue.process.lock").string();
        // A forked child does not inherit record locks, so it stands for a foreign process here.
        pid_t child = ::fork();
        if (child == 0) {
            int fd = ::open(lockPath.c_str(), O_RDWR);
            // The braces zero the start offset, so the range is the first byte of the file. The
            // child exits with 3 only if the file opened and the lock was refused; a failed open
            // gives 0 and fails the test too.
            struct flock range{};
            range.l_type = F_WRLCK;
            range.l_whence = SEEK_SET;
            range.l_len = 1;
            ::_exit(fd >= 0 && ::fcntl(fd, F_SETLK, &range) != 0 ? 3 : 0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_EQ(WEXITSTATUS(status), 3) << "another process opened a held folder";
    }
    // The first queue went out of scope above, and its locks with it.
    EXPECT_NO_THROW(DiskQueue(folder.Str(), kBytes, 10, 65536));
}

TEST(DiskQueue, EvictsTheOldestPendingBatchesThatAreNotInFlight) {
    TempFolder folder;
    DiskQueue queue(folder.Str(), kBytes, 3, 65536);
    for (int i = 0; i < 3; ++i) queue.Append("{\"n\":" + std::to_string(i) + "}\n");
    // Moves batch 1 from pending to sending. It still counts towards the limit of three but can no
    // longer be evicted.
    queue.BeginAttempt(Id(1));
    queue.Append("{\"n\":3}\n");
    // The new batch is number 4. Batch 1 is the oldest but in flight, so 2 had to make room.
    EXPECT_EQ(Batches(folder), (std::vector<std::string>{"pending-" + Id(3), "pending-" + Id(4), "sending-" + Id(1)}));
    // Under a given id only lower ids may go.
    EXPECT_EQ(FailureOf([&] { queue.Append("{}\n", Id(2)); }),
              "Event disk queue is full. No older pending batch can be removed.");
    // Now all three batches are in flight and nothing is left to evict, so even an append under a
    // new ID is refused.
    queue.BeginAttempt(Id(3));
    queue.BeginAttempt(Id(4));
    EXPECT_EQ(FailureOf([&] { queue.Append("{}\n"); }),
              "Event disk queue is full. No older pending batch can be removed.");
    // Larger than the whole quota, so no eviction could make it fit.
    EXPECT_EQ(FailureOf([&] { queue.Append(std::string(kBytes + 1, 'x')); }),
              "Batch exceeds the disk quota or already exists.");
    // Three batches and the queue's own two files.
    EXPECT_EQ(Files(folder.Path()).size(), 5u) << "a refused append leaves no file";
}

TEST(DiskQueue, SettlesTheFirstOpenBatchAsItsMarker) {
    TempFolder folder;
    DiskQueue queue(folder.Str(), kBytes, 2, 65536);
    const std::string line = R"({"event_name":"first_open","first_open_timestamp":77,"_ts":77})"
                             "\n";
    // The first-open batch takes one of the two places in this queue.
    queue.WriteFirstOpen(line);
    queue.Append("{\"a\":1}\n");
    EXPECT_EQ(queue.Peek(std::nullopt), Id(1));
    // Peek with an ID returns the next older batch. The first-open batch counts as older than any
    // numbered one, so it is both sent and evicted in that order.
    EXPECT_EQ(queue.Peek(Id(1)), DiskQueue::kFirstOpenId);
    EXPECT_EQ(queue.ReadFirstOpenTimestamp(), 77);
    queue.Append("{\"a\":2}\n");  // full: the first-open batch is the oldest and becomes the marker
    EXPECT_EQ(ReadFile(folder / "first-open.json"), line);
    EXPECT_FALSE(std::filesystem::exists(folder / "first-open-pending.json"));
    EXPECT_EQ(queue.ReadFirstOpenTimestamp(), 77);
    // Once the marker exists a later timestamp does not replace it, so 77 stays.
    queue.WriteFirstOpenTimestamp(99);  // already settled
    EXPECT_EQ(queue.ReadFirstOpenTimestamp(), 77);
    WriteFile(folder / "first-open.json", "{\"event_name\":\"first_open\"}");
    EXPECT_EQ(FailureOf([&] { queue.ReadFirstOpenTimestamp(); }), "Incomplete cached first-open event.");
    // This record is a whole line, but its two timestamps disagree, which is reported differently
    // from the cut-off record above.
    WriteFile(folder / "first-open.json", "{\"event_name\":\"first_open\",\"first_open_timestamp\":1,\"_ts\":2}\n");
    EXPECT_EQ(FailureOf([&] { queue.ReadFirstOpenTimestamp(); }), "Invalid cached first-open event.");
}

TEST(DiskQueue, ReadsItsRecordsWithinTheirLimits) {
    TempFolder folder;
    // The limit of 16 applies when a record is read, not when it is written: the 17 bytes below
    // are stored without complaint and fail on reading.
    DiskQueue queue(folder.Str(), kBytes, 10, 16);
    EXPECT_EQ(queue.ReadUserProperties(), "{}");
    queue.WriteUserProperties(R"({"a":1})");
    EXPECT_EQ(queue.ReadUserProperties(), R"({"a":1})");
    queue.WriteUserProperties(std::string(17, ' '));
    EXPECT_EQ(FailureOf([&] { queue.ReadUserProperties(); }), "Cached record exceeds the configured size limit.");
    // Too long, lower case and too short: a malformed code reads as absent and does not throw.
    for (const char* code : {"DEU", "de", "D"}) {
        WriteFile(folder / "country-code.txt", code);
        EXPECT_EQ(queue.ReadCountryCode(), std::nullopt) << code;
    }
    queue.WriteCountryCode("DE");
    EXPECT_EQ(queue.ReadCountryCode(), "DE");
    EXPECT_EQ(queue.ReadSession(), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(folder / "session.json.tmp"));
}

// The caller supplies the ID, which makes a repeat after an interruption harmless: the same line
// under the same ID adds nothing, while a different line under it is an error. The given ID also
// moves the numbering on, from 4 to 5.
TEST(DiskQueue, EnsuresASessionEventExactlyOnce) {
    TempFolder folder;
    DiskQueue queue(folder.Str(), kBytes, 10, 65536);
    queue.EnsureSessionEvent("{\"s\":1}\n", Id(4));
    queue.EnsureSessionEvent("{\"s\":1}\n", Id(4));
    EXPECT_EQ(queue.BatchCount(), 1u);
    EXPECT_EQ(queue.ReserveId(), Id(5));
    EXPECT_EQ(FailureOf([&] { queue.EnsureSessionEvent("{\"s\":2}\n", Id(4)); }),
              "Session event conflicts with a queued batch.");
}

}  // namespace
}  // namespace lf
