#pragma once
// What the whole game reads from outside: remote values (level strings among them, which are built and played),
// the stored records it starts from, and reward strings. Each is fed one input as a fuzz target on the real game
// through the driver, and the whole-game tests feed it the kept inputs. The game may log and refuse what it cannot
// use; no failure may reach the engine, no balance may fall below zero, and the player must be able to play on.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "drive/Driver.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/Failures.h"
#include "engine/core/Log.h"
#include "engine/data/Bytes.h"
#include "engine/data/Json.h"
#include "engine/data/KeyValueStore.h"
#include "foundation/save/AesCbcAlgorithm.h"
#include "fuzz/ScratchFolder.h"
#include "meta/rewards/RewardHandler.h"

namespace lf::fuzz {

class GameInputs {
public:
    GameInputs() { Log::SetEnabled(false); }
    ~GameInputs() { _rewardGame.reset(); }

    // A JSON object of remote values, as the remote-configuration service would deliver them. The game starts
    // with them and the player plays level 1 (a remote level string under "RemoteLevel_1" replaces it).
    void PlayRemoteValues(ByteView input) {
        const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
        const auto values = Json::TryParse(text);
        if (!values || !values->IsObject()) return;  // the service delivers an object or nothing
        const std::filesystem::path file = _root.Path() / "remote.json";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        Play(Fresh(), file.string());
    }

    // One stored record's JSON text (the first byte picks the record), enciphered as the game stores it, in an
    // otherwise empty save; the game starts from it and is played.
    void StartFromRecord(ByteView input) {
        if (input.empty()) return;
        static constexpr const char* kKeys[] = {
            "UserData",       "PlayData",     "TrackingData",    "ResourceData",
            "PropertyData",   "ProgressData", "ResourceInfData", "ResourceUnclaimData",
            "UpgradeData",    "FreeGemShop",  "BonusCoinData",   "DailyRewardData_New",
            "DailyQuestData", "BuffData",
        };
        const std::string folder = Fresh();
        {
            KeyValueStore store(folder);
            AesCbcAlgorithm cipher(BuildSetting("SAVE_KEY"), BuildSetting("SAVE_IV"));
            const std::string json(reinterpret_cast<const char*>(input.data()) + 1, input.size() - 1);
            store.SetString(kKeys[input[0] % std::size(kKeys)], cipher.Encrypt(json));
            if (!store.Flush()) throw std::runtime_error("cannot write the store");
        }
        Play(folder, "");
    }

    // A reward string granted in a running game, as a configured reward would be.
    void GrantRewardString(ByteView input) {
        if (!_rewardGame) {
            _rewardGame = std::make_unique<Driver>(Options(Fresh(), ""));
            _rewardGame->Step(8);
        }
        const uint64_t failures = Failures::Count();
        const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
        try {
            if (const auto rewards = RewardHandler::GetRewards(text))
                RewardHandler::GrantRewards("fuzz", "free_to_play", *rewards);
        } catch (const RewardParseError&) {
        }
        _rewardGame->Step(0.5);
        Check(*_rewardGame, failures);
    }

private:
    std::string Fresh() {
        const std::filesystem::path folder = _root.Path() / ("save-" + std::to_string(++_runs));
        std::error_code ignored;
        std::filesystem::remove_all(_root.Path() / ("save-" + std::to_string(_runs - 1)), ignored);
        return folder.string();
    }

    static GameOptions Options(const std::string& folder, const std::string& remoteFile) {
        GameOptions options;
        options.dataDir = folder;
        options.remoteConfigFile = remoteFile;
        options.seed = 7;
        options.nowUtcMs = 1772452800000;  // 2026-03-02T12:00:00Z
        return options;
    }

    // Starts the game, lets the bot play level 1 for a while, then goes on as a player would.
    static void Play(const std::string& folder, const std::string& remoteFile) {
        const uint64_t failures = Failures::Count();
        Driver game(Options(folder, remoteFile));
        game.Step(8);
        game.Execute("play 20");
        for (const char* way : {"tap Next", "tap Replay", "tap Continue", "tap Close", "tap Claim"}) game.Execute(way);
        game.Step(2);
        Check(game, failures);
    }

    static void Check(Driver& game, uint64_t failuresBefore) {
        if (Failures::Count() != failuresBefore) __builtin_trap();
        const Json state = Json::Parse(game.Execute("state"));
        for (const char* balance : {"coins", "gems", "endlessCoins"})
            if (state.Find(balance)->AsString().starts_with('-')) __builtin_trap();
        // A way on: the run goes, or within ten seconds (a lesson may be talking) a button is in reach.
        for (int waited = 0; !WayOn(game); ++waited) {
            if (waited == 20) __builtin_trap();
            game.Step(0.5);
        }
    }

    static bool WayOn(Driver& game) {
        if (Json::Parse(game.Execute("state")).Find("running")->AsBool()) return true;
        return !Json::Parse(game.Execute("buttons")).Find("buttons")->AsArray().empty();
    }

    ScratchFolder _root{"lanefire-fuzz-game"};
    int _runs = 0;
    std::unique_ptr<Driver> _rewardGame;
};

}  // namespace lf::fuzz
