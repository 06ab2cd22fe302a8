/*
 * Runs KeyValueStore against real SQLite files in a temporary folder that is fresh for each test.
 * The fixture collects the error lines that the store logs, and StoredTypes reads the file through
 * a separate SQLite connection, so what is on disk is checked without going through the store.
 * Several tests end a store's scope and open another on the same folder, because a second opening
 * shows what really reached the file. The later tests lock the database, damage the file, block
 * its path, and finally kill a child process while it is flushing.
 */
#include "engine/data/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace lf {
namespace {

namespace fs = std::filesystem;

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/lanefire-prefs-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _folder = pattern;
        Log::SetEnabled(true);
        // The sink captures the fixture, so it must not outlive it; TearDown replaces it. Only
        // Error lines are kept, which lets a test demand an exact number of errors.
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) _errors.emplace_back(line);
        });
    }
    void TearDown() override {
        Log::SetSink({});
        Log::SetEnabled(false);
        // Stores are locals of the test bodies, so they are already closed when their folder is
        // removed.
        fs::remove_all(_folder);
    }

    std::string FilePath() const { return (fs::path(_folder) / "prefs.db").string(); }
    void WriteFile(const std::string& path, const std::string& content) const {
        // The temporary stream closes at the end of the statement, so the content is in the file
        // before the next step opens it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    }
    std::string ReadFile(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The declared type of each stored value, as another reader of the file sees it.
    std::map<std::string, std::string> StoredTypes() const {
        sqlite3* db = nullptr;
        // Opening read-only never creates the file. If it is missing, no statement is prepared,
        // the loop below gets no row, and the empty map fails the caller's comparison.
        sqlite3_open_v2(FilePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, typeof(value) FROM prefs", -1, &rows, nullptr);
        std::map<std::string, std::string> types;
        while (sqlite3_step(rows) == SQLITE_ROW)
            types[reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))] =
                reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
        sqlite3_finalize(rows);
        sqlite3_close(db);
        return types;
    }

    std::string _folder;
    std::vector<std::string> _errors;
};

TEST_F(KeyValueStoreTest, KeepsEachTypeAcrossReopening) {
    {
        KeyValueStore store(_folder);
        EXPECT_FALSE(store.Dirty());
        store.SetInt("Sound", 1);
        // This value needs 64 bits, so any detour through a 32-bit integer would show up when it
        // is read back.
        store.SetLong("NextLifeTimeTicks", 639'000'000'000'000'000);
        store.SetFloat("Volume", 0.1f);
        store.SetString("UserData", "c2F2ZQ==");
        // An empty string is a stored value, not an absent key: after reopening, HasKey must be
        // true and the default "en" must not be returned.
        store.SetString("Language", "");
        // Holds a three-byte and a four-byte UTF-8 sequence, to prove that text comes back byte
        // for byte.
        store.SetString("Name", "\xE3\x81\x82 \xF0\x9F\x8E\xAE");
        EXPECT_TRUE(store.Dirty());
        EXPECT_TRUE(store.Flush());
        EXPECT_FALSE(store.Dirty());
    }
    EXPECT_TRUE(fs::exists(FilePath()));
    const std::map<std::string, std::string> types = {
        {"Language", "text"}, {"Name", "text"},     {"NextLifeTimeTicks", "integer"},
        {"Sound", "integer"}, {"UserData", "text"}, {"Volume", "real"},
    };
    EXPECT_EQ(StoredTypes(), types);

    KeyValueStore store(_folder);
    EXPECT_EQ(store.Count(), 6u);
    EXPECT_EQ(store.GetInt("Sound"), 1);
    EXPECT_EQ(store.GetLong("NextLifeTimeTicks"), 639'000'000'000'000'000);
    // Exact equality is right here: SQLite keeps a real as a double, and a float widened to double
    // narrows back to the same float.
    EXPECT_EQ(store.GetFloat("Volume"), 0.1f);
    EXPECT_EQ(store.GetString("UserData"), "c2F2ZQ==");
    EXPECT_TRUE(store.HasKey("Language"));
    EXPECT_EQ(store.GetString("Language", "en"), "");
    EXPECT_EQ(store.GetString("Name"), "\xE3\x81\x82 \xF0\x9F\x8E\xAE");
    // Loading existing values must not count as a change.
    EXPECT_FALSE(store.Dirty());
}

TEST_F(KeyValueStoreTest, ReadsOtherTypesAsTheDefault) {
    KeyValueStore store(_folder);
    store.SetString("text", "12");
    store.SetFloat("float", 2.5f);
    store.SetLong("big", int64_t{1} << 40);
    store.SetLong("small", -(int64_t{1} << 40));
    // A value of another type is not converted: the text "12" is not parsed, 2.5 is not truncated,
    // and a long is not read as a float or a string. The caller's default comes back, just as for
    // a missing key.
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_EQ(store.GetInt("float", -1), -1);
    EXPECT_EQ(store.GetFloat("big", -1), -1);
    EXPECT_EQ(store.GetString("big", "none"), "none");
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    // Int and long share one integer type, so GetInt does read a long, but clamps it: 2^40 gives
    // 2147483647, and -2^40 gives -2147483648.
    EXPECT_EQ(store.GetInt("big"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store.GetInt("small"), std::numeric_limits<int32_t>::min());
}

TEST_F(KeyValueStoreTest, DirtyOnlyWhenSomethingChanged) {
    KeyValueStore store(_folder);
    store.SetInt("a", 1);
    store.SetString("b", "x");
    ASSERT_TRUE(store.Flush());
    // Writing the value a key already has, or deleting a key that does not exist, must leave the
    // store clean.
    store.SetInt("a", 1);
    store.SetString("b", "x");
    store.DeleteKey("missing");
    EXPECT_FALSE(store.Dirty());
    // Uses SetLong on a key written with SetInt; the store becomes dirty because the value goes
    // from 1 to 2.
    store.SetLong("a", 2);
    EXPECT_TRUE(store.Dirty());
    ASSERT_TRUE(store.Flush());
    store.DeleteKey("b");
    EXPECT_TRUE(store.Dirty());
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(store.Flush());  // nothing left to write
}

TEST_F(KeyValueStoreTest, FlushWritesSetsAndDeletes) {
    {
        KeyValueStore store(_folder);
        for (const char* key : {"a", "b", "c", "d"}) store.SetString(key, key);
        ASSERT_TRUE(store.Flush());
        store.DeleteKey("a");
        store.SetString("b", "changed");
        ASSERT_TRUE(store.Flush());
    }
    {
        KeyValueStore store(_folder);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetString("b"), "changed");
        EXPECT_EQ(store.Count(), 3u);
        // DeleteAll is still pending when the later calls arrive, so the order of operations
        // matters: "after" is set and deleted again, and "kept" must survive the clearing that
        // came before it.
        store.DeleteAll();
        store.SetInt("after", 1);
        store.DeleteKey("after");
        store.SetInt("kept", 2);
        EXPECT_EQ(store.Count(), 1u);
        ASSERT_TRUE(store.Flush());
        store.SetInt("unflushed", 3);
        // Closing flushes what is pending.
    }
    KeyValueStore store(_folder);
    // The two keys are "kept" and "unflushed". A higher count would mean that DeleteAll emptied
    // memory but left b, c or d in the file.
    EXPECT_EQ(store.Count(), 2u);
    EXPECT_EQ(store.GetInt("kept"), 2);
    EXPECT_EQ(store.GetInt("unflushed"), 3);
}

TEST_F(KeyValueStoreTest, FailedFlushKeepsChangesPending) {
    KeyValueStore store(_folder);
    store.SetInt("coins", 10);
    ASSERT_TRUE(store.Flush());

    // Another writer holds the database: the flush cannot write and must not wait for it.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(FilePath().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without needing to write anything, and
    // holds it until the ROLLBACK below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.SetInt("coins", 20);
    store.DeleteKey("missing");
    store.SetString("claimed", "day1");
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(store.Dirty());
    // One failed flush logs exactly one error. The count is taken before the second attempt, so
    // nothing is claimed about what a repeated failure logs.
    ASSERT_EQ(_errors.size(), 1u);
    EXPECT_NE(_errors[0].find("stay pending"), std::string::npos) << _errors[0];
    EXPECT_FALSE(store.Flush());

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // With the lock gone, the same pending changes are written without being set again.
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(store.Dirty());
    const std::map<std::string, std::string> types = {{"claimed", "text"}, {"coins", "integer"}};
    EXPECT_EQ(StoredTypes(), types);
    // The trailing slash must lead to the same file.
    KeyValueStore reopened(_folder + "/");
    EXPECT_EQ(reopened.GetInt("coins"), 20);
}

TEST_F(KeyValueStoreTest, SetsADamagedFileAsideAndStartsAfresh) {
    const auto removeStore = [&] {
        // The -wal and -shm files belong to the database beside them, so they go too; otherwise
        // SQLite could apply them to the new file. Removing a file that is absent is not an error.
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(FilePath() + suffix);
    };
    const auto makeForeignTable = [&] {
        removeStore();
        sqlite3* db = nullptr;
        sqlite3_open(FilePath().c_str(), &db);
        // A valid database whose table has the right name but the wrong columns.
        sqlite3_exec(db, "CREATE TABLE prefs(name, number, extra)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    };
    const auto makeView = [&] {
        removeStore();
        sqlite3* db = nullptr;
        sqlite3_open(FilePath().c_str(), &db);
        // The column names fit, so reading would work, but SQLite cannot insert into a plain view.
        sqlite3_exec(db, "CREATE VIEW prefs AS SELECT 1 AS key, 2 AS value", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    };
    const auto makeGarbage = [&] { WriteFile(FilePath(), "this is not a database, but a saved text file\n"); };
    // Starts from the healthy store that the previous case left behind, so this opening logs no
    // error and sets nothing aside.
    const auto makeTornHeader = [&] {
        {
            KeyValueStore store(_folder);
            store.SetString("k", std::string(10000, 'v'));
        }
        std::string bytes = ReadFile(FilePath());
        // The first 100 bytes are SQLite's database header; the pages after it stay intact.
        for (size_t i = 0; i < 100 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5);
        WriteFile(FilePath(), bytes);
    };
    // The order fixes the expected names: earlier copies are kept, so case 1 yields ".damaged-1"
    // and case 4 ".damaged-4".
    const std::function<void()> damages[] = {makeGarbage, makeForeignTable, makeView, makeTornHeader};

    int n = 0;
    for (const auto& damage : damages) {
        ++n;
        _errors.clear();
        damage();
        // Must be read before the store opens, since opening moves the damaged file away.
        const std::string damagedBytes = ReadFile(FilePath());
        {
            KeyValueStore store(_folder);
            const std::string aside = FilePath() + ".damaged-" + std::to_string(n);
            EXPECT_EQ(store.SetAsidePath(), aside) << n;
            EXPECT_EQ(store.Count(), 0u) << n;
            ASSERT_EQ(_errors.size(), 1u) << n;
            EXPECT_NE(_errors[0].find(aside), std::string::npos) << _errors[0];
            EXPECT_TRUE(ReadFile(aside) == damagedBytes) << "the set-aside copy differs, case " << n;
            store.SetInt("fresh", n);
            EXPECT_TRUE(store.Flush()) << n;
        }
        KeyValueStore reopened(_folder);
        EXPECT_EQ(reopened.GetInt("fresh"), n);
        // The path is reported only by the opening that set a file aside; the next one finds a
        // healthy file.
        EXPECT_EQ(reopened.SetAsidePath(), "");
    }
    // Every earlier copy is still there.
    for (int k = 1; k <= n; ++k) EXPECT_TRUE(fs::exists(FilePath() + ".damaged-" + std::to_string(k))) << k;
}

TEST_F(KeyValueStoreTest, RefusesAFolderItCannotUse) {
    WriteFile(_folder + "/file", "x");
    EXPECT_THROW(KeyValueStore(_folder + "/file"), KeyValueStoreError);
    // A directory in place of the database file is refused with an exception, not set aside like a
    // damaged file.
    fs::create_directory(FilePath());
    EXPECT_THROW(KeyValueStore{_folder}, KeyValueStoreError);
}

// A child flushes numbered generations of four related keys as fast as it can and is killed at random
// moments; after each kill the store must hold one whole generation, never older than the last one seen.
TEST_F(KeyValueStoreTest, AKillLeavesTheStoreAsOfACompletedFlush) {
    // The fixed seed repeats the same delays on each run, though the exact moment of each kill
    // still varies.
    std::mt19937 random(11);
    int64_t lastSeen = 0;
    int progressed = 0;
    for (int round = 0; round < 25; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        // No store is open in the parent at this point, as SQLite connections must not be carried
        // across a fork.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(started[0]);
            try {
                KeyValueStore store(_folder);
                for (int64_t generation = store.GetLong("generation") + 1;; ++generation) {
                    store.SetLong("generation", generation);
                    store.SetString("text", std::to_string(generation));
                    store.SetFloat("half", static_cast<float>(generation) / 2);
                    // Every third generation removes the key, so deletions are part of what must
                    // land as a whole: generation 6 has no "odd", generation 7 has "odd" = 7.
                    if (generation % 3 == 0)
                        store.DeleteKey("odd");
                    else
                        store.SetLong("odd", generation);
                    store.Flush();
                    if (started[1] >= 0) {  // one flush done: from here on any moment may be the kill
                        (void)!write(started[1], "s", 1);
                        close(started[1]);
                        started[1] = -1;
                    }
                }
            } catch (...) {
            }
            // Leaves without running the fixture's TearDown or exit handlers in the child. A
            // normal exit also makes WIFSIGNALED false in the parent, so a child that threw fails
            // the test.
            _exit(3);
        }
        // Wait for the child's first flush, so that a loaded machine still gives every round some progress.
        close(started[1]);
        // If the child ends before its first flush, read returns 0 instead of blocking, but only
        // because the parent has closed its own copy of the write end.
        char byte = 0;
        (void)!read(started[0], &byte, 1);
        close(started[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<>(0, 20'000)(random)));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so that its locks are released before the store is
        // opened here.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        KeyValueStore store(_folder);
        EXPECT_EQ(store.SetAsidePath(), "") << "round " << round;
        const int64_t generation = store.GetLong("generation");
        // Equal would satisfy this check; the count in progressed demands that the number actually
        // grew in each round.
        EXPECT_GE(generation, lastSeen) << "round " << round;
        EXPECT_EQ(store.GetString("text"), std::to_string(generation)) << "round " << round;
        EXPECT_EQ(store.GetFloat("half"), static_cast<float>(generation) / 2) << "round " << round;
        EXPECT_EQ(store.HasKey("odd"), generation % 3 != 0) << "round " << round;
        if (generation % 3 != 0) EXPECT_EQ(store.GetLong("odd"), generation);
        progressed += generation > lastSeen;
        lastSeen = generation;
    }
    EXPECT_EQ(progressed, 25);  // every round flushed at least once before its kill
}

}  // namespace
}  // namespace lf
