// lanefire-drive: reads commands from standard input, one a line, and answers each with one line of JSON.
#include <cstdio>
#include <iostream>
#include <string>

#include "drive/Driver.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    lf::GameOptions options;
    const lf::ParseOutcome parsed = lf::ParseGameOptions(argc, argv, options, true);
    if (parsed.exit) return parsed.status;
    try {
        lf::Driver driver(options);
        std::string line;
        while (!driver.Quitting() && std::getline(std::cin, line)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            std::cout << driver.Execute(line) << std::endl;
        }
        if (!driver.Quitting()) driver.Execute("quit");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lanefire-drive: %s\n", error.what());
        return 1;
    }
    return 0;
}
