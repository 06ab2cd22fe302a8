#pragma once
// The driver's commands about the outside services: what their stand-ins were told (`sent`), how the ad
// stand-in answers from now on (`ads fill|no-fill|fail`), and a key of the device's keyboard (`key F1`).
#include <optional>
#include <string>
#include <vector>

namespace lf {

class Engine;

class ServiceCommands {
public:
    // The answer to a command of this room, or none when the command is another one.
    static std::optional<std::string> Execute(const std::vector<std::string>& words, Engine& world);

    static std::string Sent();
    static std::string Ads(const std::vector<std::string>& words);
    static std::string Key(const std::vector<std::string>& words, Engine& world);
};

}  // namespace lf
