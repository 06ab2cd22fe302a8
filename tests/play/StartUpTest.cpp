#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "drive/Driver.h"
#include "engine/data/KeyValueStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "play/GameFolderTest.h"
#include "shell/startup/App.h"

namespace lf {
namespace {

class StartUp : public test::GameFolderTest {
protected:
    // Runs a start through the loading scene; the key of the scene it ended in.
    std::string StartAndEnterTheGame() {
        Driver driver(Options());
        driver.Step(7);
        EXPECT_NE(driver.Execute("state").find(R"("failures":0)"), std::string::npos);
        return driver.Game().World().ActiveScene().Key();
    }
};

TEST_F(StartUp, ReachesTheGameSceneAndKeepsTheRecordsItMade) {
    EXPECT_EQ(StartAndEnterTheGame(), "GameScene");
    KeyValueStore store(folder);
    for (const char* key : {"UserData", "PlayData", "ResourceData", "UpgradeData", "ProgressData"})
        EXPECT_TRUE(store.HasKey(key)) << key;
}

TEST_F(StartUp, BuildsTheFirstLevelRightAfterTheWaitsOnItsWay) {
    // The boot screen's 3 s, 0.1 s before the bootstrap, 0.3 s between its stages, the ad manager's 1 s, the
    // scene loader's 0.2 s and the presentation's 0.2 s, the main panel's 0.5 s and the loading screen's 0.3 s
    // fade. The driver's time is virtual: game time past those waits is frames spent waiting on something else.
    // What the work itself costs a device is measured by the StartUp benchmark.
    constexpr double kWaits = 3.0 + 0.1 + 0.3 + 1.0 + 0.2 + 0.2 + 0.5 + 0.3;
    constexpr double kFrame = 1.0 / 60;
    Driver driver(Options());
    const auto loading = [&driver] { return driver.Execute("state").find(R"("loading":true)") != std::string::npos; };
    double played = 0;
    for (bool up = false; played < kWaits + 3 && (!up || loading()); up = up || loading()) {
        driver.Step(kFrame);
        played += kFrame;
    }
    EXPECT_GT(played, kWaits - 0.05) << "no wait was skipped";
    EXPECT_LE(played - kWaits, 0.5) << played << " s of game time";
    EXPECT_NE(driver.Execute("state").find(R"("failures":0)"), std::string::npos);
}

TEST_F(StartUp, EachDamagedRecordInTurnStillReachesTheGameScene) {
    const char* keys[] = {"UserData",      "PlayData",        "TrackingData",        "ResourceData", "PropertyData",
                          "ProgressData",  "ResourceInfData", "ResourceUnclaimData", "UpgradeData",  "FreeGemShop",
                          "BonusCoinData", "BuffData",        "DailyRewardData_New"};
    for (const char* key : keys) {
        std::filesystem::remove_all(folder);
        {
            KeyValueStore store(folder);
            store.SetString(key, "not a record");
        }
        EXPECT_EQ(StartAndEnterTheGame(), "GameScene") << key;
        KeyValueStore store(folder);
        EXPECT_EQ(store.GetString(std::string(key) + ".damaged"), "not a record") << key;
    }
}

}  // namespace
}  // namespace lf

namespace lf {
namespace {

std::string DriverProgram() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "lanefire-drive").string();
}

// Starts the driver program on `folder`, feeds it steps, and kills it without warning after `milliseconds`.
void RunAndKill(const std::string& folder, int milliseconds) {
    int input[2];
    ASSERT_EQ(pipe(input), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(input[0], STDIN_FILENO);
        close(input[1]);
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, STDOUT_FILENO);
        dup2(devnull, STDERR_FILENO);
        const std::string program = DriverProgram();
        execl(program.c_str(), program.c_str(), "--data-dir", folder.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(input[0]);
    const std::string step = "step 0.25\n";
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < until) {
        if (write(input[1], step.data(), step.size()) < 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(input[1]);
}

TEST_F(StartUp, ARestartAfterAKillAtARandomMomentLoadsEveryRecord) {
    if (!std::filesystem::exists(DriverProgram())) GTEST_SKIP() << "the driver program is not built";
    std::mt19937 random(7);
    for (int round = 0; round < 6; ++round) {
        RunAndKill(folder, std::uniform_int_distribution<int>(50, 1500)(random));
        EXPECT_EQ(StartAndEnterTheGame(), "GameScene") << "round " << round;
        KeyValueStore store(folder);
        for (const char* key : {"UserData", "PlayData", "ResourceData", "UpgradeData"}) {
            EXPECT_TRUE(store.HasKey(key)) << key;
            EXPECT_FALSE(store.HasKey(std::string(key) + ".damaged")) << key << " in round " << round;
        }
    }
}

}  // namespace
}  // namespace lf
