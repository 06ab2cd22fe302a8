#include "kills/Kills.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string_view>
#include <thread>

#include "drive/DriverProcess.h"
#include "engine/data/BigInt.h"
#include "engine/data/Json.h"
#include "engine/data/KeyValueStore.h"

namespace lf {
namespace {

// What a state answer told of the save.
struct Seen {
    double seconds = 0;  // unscaled game time since the start
    BigInt coins, gems;
    int64_t level = 0;
    bool running = false;
    int64_t failures = 0;
};

std::optional<Seen> Read(std::string_view answer) {
    const auto state = Json::TryParse(answer);
    if (!state || !state->IsObject() || !state->Contains("coins")) return std::nullopt;
    Seen seen;
    seen.seconds = state->At("seconds").AsDouble();
    seen.coins = BigInt::Parse(state->At("coins").AsString());
    seen.gems = BigInt::Parse(state->At("gems").AsString());
    seen.level = state->At("level").AsInt64();
    seen.running = state->At("running").AsBool();
    seen.failures = state->At("failures").AsInt64();
    return seen;
}

std::vector<std::string> Buttons(DriverProcess& game) {
    std::vector<std::string> names;
    const auto answer = Json::TryParse(game.Execute("buttons"));
    if (!answer || !answer->IsObject() || !answer->Contains("buttons")) return names;
    for (const Json& button : answer->At("buttons").AsArray()) names.push_back(button.At("name").AsString());
    return names;
}

// A player's next move: mostly playing the run, otherwise a tap on something in reach or a moment's wait.
std::string NextCommand(DriverProcess& game, const Seen& now, std::mt19937_64& random) {
    const int roll = static_cast<int>(random() % 100);
    if (now.running) {
        if (roll < 80) return "play 0.5";
        if (roll < 95) return "step 0.3";
    }
    const std::vector<std::string> buttons = Buttons(game);
    if (buttons.empty() || roll < 20) return "step 0.5";
    // The buttons that lead on come up most; any other now and then.
    for (std::string_view way : {"Start", "Next", "Claim", "Continue", "Replay", "Close"})
        for (const std::string& name : buttons)
            if (name == way && random() % 3 != 0) return "tap " + name;
    return "tap " + buttons[random() % buttons.size()];
}

// The records of a save that a start could not read are kept aside under a name of their own.
void CheckStore(const std::string& folder, int kill, KillResult& result) {
    if (!std::filesystem::exists(std::filesystem::path(folder) / KeyValueStore::FileName)) return;
    KeyValueStore store(folder);
    if (!store.SetAsidePath().empty())
        result.faults.push_back(fmt::format("after kill {}: the store was damaged ({})", kill, store.SetAsidePath()));
    for (const char* record : {"UserData", "PlayData", "TrackingData", "ResourceData", "PropertyData", "ProgressData",
                               "ResourceInfData", "ResourceUnclaimData", "UpgradeData", "FreeGemShop", "BonusCoinData",
                               "DailyRewardData_New", "DailyQuestData", "BuffData"})
        if (store.HasKey(std::string(record) + ".damaged"))
            result.faults.push_back(fmt::format("after kill {}: the record {} could not be read", kill, record));
}

// The first state of a start against the life before it: every balance that was saved is there, and of the
// coins only what the run picked up in its last second may be missing.
void CheckRestart(const Seen& now, const std::vector<Seen>& before, bool killedInPlay, int kill, KillResult& result) {
    if (before.empty()) return;
    const Seen& last = before.back();
    if (now.level < last.level)
        result.faults.push_back(fmt::format("after kill {}: level {} became {}", kill, last.level, now.level));
    if (!killedInPlay) return;  // a kill in a purchase may take the price with it, or not
    const Seen* secondBefore = nullptr;
    for (const Seen& seen : before)
        if (seen.seconds <= last.seconds - 1.0) secondBefore = &seen;
    if (secondBefore && secondBefore->coins > BigInt(0)) ++result.coinChecks;
    if (secondBefore && now.coins < secondBefore->coins)
        result.faults.push_back(fmt::format("after kill {}: {} coins a second before the kill, {} after the restart",
                                            kill, secondBefore->coins.ToString(), now.coins.ToString()));
    if (now.gems < last.gems)
        result.faults.push_back(fmt::format("after kill {}: {} gems before the kill, {} after the restart", kill,
                                            last.gems.ToString(), now.gems.ToString()));
}

}  // namespace

KillResult RunKills(const KillOptions& options) {
    KillResult result;
    std::mt19937_64 random(options.seed);
    std::vector<Seen> before;
    bool killedInPlay = false;
    for (int kill = 1; kill <= options.kills; ++kill) {
        CheckStore(options.dataDir, kill - 1, result);
        DriverProcess game(options.dataDir, {"--seed", std::to_string(random() % 100000)});
        // A kill comes during one of the first 150 commands, the start's own wait among them: a tenth of the lives
        // end at the start, the others a few seconds to a minute or so into it.
        const int commands = random() % 10 == 0 ? 1 : 2 + static_cast<int>(random() % 150);
        std::vector<Seen> seen;
        std::string command = "step 8";
        for (int i = 0; i + 1 < commands; ++i) {
            game.Execute(command);
            const auto now = Read(game.Execute("state"));
            if (!now) {
                result.faults.push_back(fmt::format("life {}: the game stopped answering after \"{}\"", kill, command));
                break;
            }
            if (now->failures > 0)
                result.faults.push_back(
                    fmt::format("life {}: a failure reached the engine after \"{}\"", kill, command));
            if (seen.empty()) CheckRestart(*now, before, killedInPlay, kill - 1, result);
            seen.push_back(*now);
            if (now->coins > result.mostCoins) result.mostCoins = now->coins;
            command = NextCommand(game, *now, random);
        }
        // The kill, somewhere in the last command or just after it.
        if (getenv("LANEFIRE_KILLS_TRACE"))
            fmt::print(stderr, "kill {} in \"{}\" after {} states, {} s, {} coins, running {}\n", kill, command,
                       seen.size(), seen.empty() ? 0 : seen.back().seconds,
                       seen.empty() ? "-" : seen.back().coins.ToString(), !seen.empty() && seen.back().running);
        game.Send(command);
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 60));
        if (!seen.empty()) {
            killedInPlay = !command.starts_with("tap");
            before = std::move(seen);
            result.gameSeconds += before.back().seconds;
        }
        result.kills = kill;
    }
    CheckStore(options.dataDir, options.kills, result);
    return result;
}

}  // namespace lf
