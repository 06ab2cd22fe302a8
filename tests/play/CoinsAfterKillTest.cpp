#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "drive/Driver.h"
#include "engine/data/BigInt.h"
#include "engine/data/Json.h"
#include "play/GameFolderTest.h"

namespace lf {
namespace {

std::string DriverProgram() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "lanefire-drive").string();
}

// The driver program on a folder, fed one command at a time; killed without warning when the test is done.
class DriverProcess {
public:
    explicit DriverProcess(const std::string& folder) {
        int input[2], output[2];
        if (pipe(input) != 0 || pipe(output) != 0) throw std::runtime_error("no pipe");
        _child = fork();
        if (_child == 0) {
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            close(input[1]);
            close(output[0]);
            freopen("/dev/null", "w", stderr);
            const std::string program = DriverProgram();
            execl(program.c_str(), program.c_str(), "--data-dir", folder.c_str(), "--seed", "11",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(input[0]);
        close(output[1]);
        _in = input[1];
        _out = fdopen(output[0], "r");
    }
    ~DriverProcess() {
        kill(_child, SIGKILL);
        int status = 0;
        waitpid(_child, &status, 0);
        close(_in);
        fclose(_out);
    }

    // Sends one command and waits for its answer.
    std::string Execute(const std::string& command) {
        const std::string line = command + "\n";
        if (write(_in, line.data(), line.size()) < 0) return {};
        char buffer[8192];
        return fgets(buffer, sizeof buffer, _out) ? std::string(buffer) : std::string();
    }

private:
    pid_t _child = -1;
    int _in = -1;
    FILE* _out = nullptr;
};

using CoinsAfterAKill = test::GameFolderTest;

TEST_F(CoinsAfterAKill, CoinsEarnedASecondBeforeTheKillAreThereAfterTheRestart) {
    if (!std::filesystem::exists(DriverProgram())) GTEST_SKIP() << "the driver program is not built";
    BigInt earned;
    {
        DriverProcess game(folder);
        game.Execute("step 7");
        ASSERT_NE(game.Execute("tap Start").find(R"("ok":true)"), std::string::npos);
        for (int i = 0; i < 60 && earned == BigInt(0); ++i) {
            game.Execute("step 1");
            earned = BigInt::Parse(Json::Parse(game.Execute("state")).At("coins").AsString());
        }
        ASSERT_GT(earned, BigInt(0));
        game.Execute("step 1.1");  // the claims' checkpoint has passed; the kill comes now
    }
    Driver restarted(Options());
    restarted.Step(7);
    const Json state = Json::Parse(restarted.Execute("state"));
    EXPECT_GE(BigInt::Parse(state.At("coins").AsString()), earned);
    EXPECT_EQ(state.At("failures").AsInt64(), 0);
}

}  // namespace
}  // namespace lf
