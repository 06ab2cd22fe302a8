#pragma once
// A test with a data folder of its own process, emptied before and after, and the game's options for it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/data/KeyValueStore.h"
#include "shell/startup/GameOptions.h"

namespace lf::test {

class GameFolderTest : public ::testing::Test {
protected:
    // Of this process only: another run of the tests at the same time would hold a shared folder.
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("lanefire-play-test-" + std::to_string(getpid()))).string();

    void SetUp() override { std::filesystem::remove_all(folder); }
    // Best effort: the event client's storage thread may still be finishing a batch in the folder.
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Leaves in the data folder what the game stores once a player has had the first level's start lesson, which
    // holds a new player for some seconds before the start can be tapped.
    void SeeStartLesson() const { KeyValueStore(folder).SetInt("TUTORIAL_STARTGAME", 1); }

    GameOptions Options() const {
        GameOptions options;
        options.dataDir = folder;
        return options;
    }
};

}  // namespace lf::test
