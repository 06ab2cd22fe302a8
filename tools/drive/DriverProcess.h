#pragma once
// The driver program on a data folder, fed one command at a time, and killed without warning when it goes: a game
// that the player's phone ends in the middle of whatever it was doing.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace lf {

inline std::string DriverProgram() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "lanefire-drive").string();
}

class DriverProcess {
public:
    explicit DriverProcess(const std::string& folder, std::vector<std::string> options = {}) {
        int input[2], output[2];
        if (pipe(input) != 0 || pipe(output) != 0) throw std::runtime_error("no pipe");
        std::vector<std::string> args = {DriverProgram(), "--data-dir", folder};
        if (std::find(options.begin(), options.end(), "--seed") == options.end())
            options.insert(options.end(), {"--seed", "11"});
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        _child = fork();
        if (_child == 0) {
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            close(input[1]);
            close(output[0]);
            if (!freopen("/dev/null", "w", stderr)) _exit(126);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(input[0]);
        close(output[1]);
        _in = input[1];
        _out = fdopen(output[0], "r");
    }
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;
    ~DriverProcess() {
        kill(_child, SIGKILL);
        int status = 0;
        waitpid(_child, &status, 0);
        close(_in);
        fclose(_out);
    }

    // Sends one command without waiting for its answer; false when the program has gone.
    bool Send(const std::string& command) {
        const std::string line = command + "\n";
        return write(_in, line.data(), line.size()) >= 0;
    }

    // Sends one command and waits for its answer, a line of any length; empty when the program has gone.
    std::string Execute(const std::string& command) {
        if (!Send(command)) return {};
        std::string answer;
        for (int c = fgetc(_out); c != EOF && c != '\n'; c = fgetc(_out)) answer.push_back(static_cast<char>(c));
        return answer;
    }

private:
    pid_t _child = -1;
    int _in = -1;
    FILE* _out = nullptr;
};

}  // namespace lf
