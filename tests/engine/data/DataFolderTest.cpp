/*
 * Checks that a DataFolder creates its directory and holds it exclusively until it is destroyed.
 * The fixture gives each test a new temporary root and deletes it afterwards. The first test tries
 * to open a held folder from this process and from a forked child, then releases it and opens it
 * again. The second tries paths where no directory can be made.
 */
#include "engine/data/DataFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace lf {
namespace {

namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/lanefire-folder-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _root = pattern;
    }
    void TearDown() override { fs::remove_all(_root); }

    std::string _root;
};

TEST_F(DataFolderTest, CreatesTheFolderAndHoldsItAlone) {
    const std::string path = _root + "/share/lanefire";
    // Held by pointer so that the lock can be released in the middle of the test.
    auto first = std::make_unique<DataFolder>(path);
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(first->FilePath("prefs.db"), path + "/prefs.db");
    // Only the lock file is left behind by the checks.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path)) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"folder.lock"});

    // A second opener in this process is refused, and so is one in another process.
    try {
        DataFolder second(path);
        ADD_FAILURE() << "a second holder was let in";
    } catch (const DataFolderError& error) {
        EXPECT_NE(std::string(error.what()).find("in use by process " + std::to_string(getpid())), std::string::npos)
            << error.what();
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            DataFolder other(path);
        } catch (const DataFolderError&) {
            // _exit skips destructors and the fixture's TearDown, which would otherwise act on the
            // parent's folder from the child.
            _exit(0);
        }
        _exit(1);
    }
    int status = 0;
    // Waiting here ensures that the child has made its attempt before the parent lets go of the
    // folder.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process got the folder";

    first.reset();
    EXPECT_NO_THROW(DataFolder again(path));
}

TEST_F(DataFolderTest, RefusesWhatCannotBeAFolder) {
    // The temporary stream closes at the end of this statement, so the file exists before the
    // paths are tried.
    std::ofstream(_root + "/file") << "x";
    const std::string paths[] = {_root + "/file", _root + "/file/below", "/proc/self/lanefire"};
    for (const std::string& path : paths) {
        try {
            DataFolder folder(path);
            ADD_FAILURE() << path << " was accepted";
        } catch (const DataFolderError& error) {
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace lf
