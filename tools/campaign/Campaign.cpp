#include "campaign/Campaign.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "drive/Bot.h"
#include "drive/Driver.h"
#include "engine/data/BigInt.h"
#include "engine/data/Json.h"
#include "engine/host/HeadlessHost.h"
#include "foundation/save/SavePackage.h"
#include "foundation/save/UpgradeData.h"
#include "level/obstacles/Coin.h"
#include "run/match/GameController.h"
#include "run/player/PlayerManager.h"
#include "run/weapons/PlayerLoadoutController.h"
#include "screens/upgrades/UpgradeButton.h"
#include "shell/debug/CustomDebugOption.h"
#include "shell/startup/App.h"
#include "shell/ui/panels/PanelManager.h"

namespace lf {
namespace {

constexpr double kRunLimit = 300;      // seconds of game time after which an attempt counts as lost
constexpr double kLook = 0.25;         // seconds between looks at the screen while waiting to start
constexpr int kMostBuys = 150;         // upgrades bought between two attempts at most (three kinds of fifty levels)
constexpr double kEndlessLimit = 900;  // seconds of game time after which an endless run is given up
constexpr double kStopWait = 5;        // seconds that a stop in a run may take to show its closing control
constexpr int kMaxStops = 8;           // stops in one run after which the campaign stops waiting on the run
// Buttons that lead on from a screen that stands between the player and the next start, best first. A video
// is never watched. The weapon lock leads nowhere: it only toggles the lock, and the endless start shows it.
constexpr const char* kWaysOn[] = {"Next", "Replay", "Continue", "Close", "Claim", "Crate"};
// The controls that close a lesson's stop in the middle of a run.
constexpr const char* kLessonStops[] = {"Close", "LockWeapon"};

Json State(Driver& driver) { return Json::Parse(driver.Execute("state")); }

bool Reachable(Driver& driver, const std::string& name) {
    return driver.Execute("buttons").find("\"" + name + "\"") != std::string::npos;
}

bool Tap(Driver& driver, const std::string& name) {
    return driver.Execute("tap " + name).find("\"ok\":true") != std::string::npos;
}

// Taps through whatever screens stand before the start view until Start is in reach. A player who is out of
// lives waits for them: the wall clock is moved on half an hour whenever nothing has led on for a while.
bool ReachStart(Driver& driver) {
    int idleLooks = 0;
    for (int look = 0; look < 2000; ++look) {
        const Json state = State(driver);
        if (!state.At("loading").AsBool() && !state.At("started").AsBool() && Reachable(driver, "Start")) return true;
        bool tapped = false;
        for (const char* name : kWaysOn)
            if (!tapped && Reachable(driver, name)) tapped = Tap(driver, name);
        idleLooks = tapped ? 0 : idleLooks + 1;
        if (idleLooks > 0 && idleLooks % 120 == 0) driver.Execute("clock 1800");
        driver.Step(tapped ? 0.5 : kLook);
    }
    return false;
}

std::string UpgradeButtonName(UpgradeType type) {
    switch (type) {
        case UpgradeType::FireRate:
            return "UpgradeFireRate";
        case UpgradeType::Damage:
            return "UpgradeDamage";
        case UpgradeType::Revenue:
            return "UpgradeRevenue";
    }
    return {};
}

// A maxed button shows its price no more, and a tap on it buys nothing.
bool Maxed(const UpgradeButtonBase& button) {
    const SceneObject* maxText = button.maxText.Get();
    return maxText && maxText->ActiveInHierarchy();
}

// Reads the coin prices on the upgrade buttons in view and taps the cheapest that the wallet pays for; the
// name of what was bought, or nothing.
std::string BuyCheapestUpgrade(Driver& driver) {
    const PanelManager* panels = PanelManager::Instance();
    if (!panels) return {};
    const UpgradeButtonBase* cheapest = nullptr;
    for (const Ref<Panel>& panel : panels->Stack()) {
        const Panel* open = panel.Get();
        if (!open) continue;
        std::vector<UpgradeButtonBase*> buttons;
        open->Owner().GetAllInChildren<UpgradeButtonBase>(buttons);
        for (const UpgradeButtonBase* button : buttons)
            if (button->CoinOptionOn() && button->CanUpgrade() && !Maxed(*button) &&
                (!cheapest || button->PriceCoinUpgrade() < cheapest->PriceCoinUpgrade()))
                cheapest = button;
    }
    if (!cheapest) return {};
    const std::string name = UpgradeButtonName(cheapest->type);
    if (!Reachable(driver, name) || !Tap(driver, name)) return {};
    driver.Step(0.5);
    return name;
}

struct Attempt {
    std::string outcome;
    double seconds = 0;
};

Attempt PlayOnce(Driver& driver, bool idle) {
    if (!idle) {
        const Json answer = Json::Parse(Bot::Play(driver, kRunLimit));
        return {answer.At("outcome").AsString(), answer.At("seconds").AsDouble()};
    }
    // Hands off: Start, then nothing until the run ends.
    Tap(driver, "Start");
    double seconds = 0;
    for (; seconds < kRunLimit; seconds += HeadlessHost::kFrameSeconds) {
        const GameController* match = GameController::Current();
        if (match && match->winGame) return {"won", seconds};
        if (match && match->loseGame) return {"lost", seconds};
        driver.Game().Frame();
    }
    return {"time", seconds};
}

// Moves the saved level on and builds it, as the debug menu's "play level" does.
void SetLevel(int number) {
    CustomDebugOption option;
    option.SetLevelNumber(number);
    option.PlayLevel();
}

// Taps the control that closes a lesson's stop in the middle of a run, once the stop has put it in reach;
// false when no stop stands open.
bool CloseLessonStop(Driver& driver) {
    for (double waited = 0; waited < kStopWait; waited += kLook) {
        for (const char* name : kLessonStops)
            if (Reachable(driver, name) && Tap(driver, name)) {
                driver.Step(kLook);
                return true;
            }
        driver.Step(kLook);
    }
    return false;
}

// The weapon lock as the button shows it: a locked weapon takes no pickups.
bool WeaponLocked() {
    const PlayerManager* player = PlayerManager::Current();
    const PlayerLoadoutController* loadout = player ? player->playerLoadout.Get() : nullptr;
    return loadout && loadout->IsWeaponLocked();
}

// The player wants every better weapon that the track offers, so keeps the lock open: the lesson's last stop
// closes on the lock, which locks the weapon.
void KeepWeaponUnlocked(Driver& driver) {
    if (WeaponLocked() && Reachable(driver, "LockWeapon")) Tap(driver, "LockWeapon");
}

// One endless run, played until the squad falls. The first endless run stops twice for the weapon lesson;
// the player reads each stop and closes it, and the run goes on.
CampaignEndlessRun PlayEndlessRun(Driver& driver) {
    CampaignEndlessRun run;
    KeepWeaponUnlocked(driver);
    for (int stops = 0;; ++stops) {
        const Json answer = Json::Parse(Bot::Play(driver, kEndlessLimit - run.seconds));
        run.seconds += answer.At("seconds").AsDouble();
        if (answer.At("outcome").AsString() != "stopped" || run.seconds >= kEndlessLimit || stops >= kMaxStops) break;
        if (!CloseLessonStop(driver)) break;
        KeepWeaponUnlocked(driver);
    }
    run.metres = State(driver).At("metres").AsInt64();
    return run;
}

std::string SecondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", seconds);
    return text;
}

}  // namespace

bool CampaignResult::AllWon() const {
    for (const CampaignLevel& level : levels)
        if (!level.won) return false;
    return failures == 0 && endlessError.empty();
}

CampaignResult RunCampaign(const CampaignOptions& options) {
    GameOptions game;
    game.dataDir = options.dataDir;
    game.seed = options.seed;
    Driver driver(game);
    CampaignResult result;
    for (int number = 1; number <= options.levels; ++number) {
        CampaignLevel level;
        level.level = number;
        // Hands off, one attempt tells: the squad does the same each time.
        const int attempts = options.idle ? 1 : options.attempts;
        while (level.attempts < attempts) {
            if (!ReachStart(driver))
                throw std::runtime_error("no way back to the start view: " + driver.Execute("buttons"));
            // The hands-off squad rarely wins, yet each level is to be tried: it is taken to the next level as
            // a tester would, through the debug menu's level setter.
            if (options.idle && State(driver).At("level").AsInt64() != number) {
                SetLevel(number);
                if (!ReachStart(driver))
                    throw std::runtime_error("no way back to the start view: " + driver.Execute("buttons"));
            }
            const Json state = State(driver);
            const int64_t shown = state.At("level").AsInt64();
            if (shown != number)
                throw std::runtime_error("level " + std::to_string(number) + " expected, the game shows " +
                                         std::to_string(shown));
            if (level.attempts == 0) level.coinsAtStart = Coin::FormatValue(BigInt(state.At("coins").AsString(), 10));
            // A player spends what the coins pay for, the cheapest upgrade first, until nothing more is in reach.
            if (!options.idle)
                for (int buys = 0; buys < kMostBuys; ++buys) {
                    const std::string bought = BuyCheapestUpgrade(driver);
                    if (bought.empty()) break;
                    level.bought.push_back(bought);
                }
            ++level.attempts;
            const Attempt attempt = PlayOnce(driver, options.idle);
            level.revenueLevel = SavePackage::Default().upgradeData->revenueLevel;
            if (attempt.outcome == "won") {
                level.won = true;
                level.winSeconds = attempt.seconds;
                if (const GameController* match = GameController::Current()) {
                    level.winCoins = Coin::FormatValue(match->AmountCoin());
                    level.enemyCoins = Coin::FormatValue(match->CoinPerEnemy());
                }
                break;
            }
            level.lostSeconds.push_back(attempt.seconds);
        }
        result.levels.push_back(level);
        std::fprintf(stderr, "level %d: %s after %d attempts\n", number, level.won ? "won" : "not won", level.attempts);
        if (!level.won && !options.idle) break;
    }
    // A stuck endless start is reported with the table of the levels played so far.
    try {
        if (options.endlessRuns > 0 && ReachStart(driver)) {
            if (!Tap(driver, "Endless")) throw std::runtime_error("the endless mode is not open");
            for (int run = 0; run < options.endlessRuns; ++run) {
                if (!ReachStart(driver)) throw std::runtime_error("no way back to the endless start");
                // Between runs as between attempts: what the coins pay for. A tap that takes no coins bought
                // nothing, and the player stops trying.
                std::vector<std::string> bought;
                while (bought.size() < static_cast<size_t>(kMostBuys)) {
                    const std::string coins = State(driver).At("coins").AsString();
                    const std::string name = BuyCheapestUpgrade(driver);
                    if (name.empty() || State(driver).At("coins").AsString() == coins) break;
                    bought.push_back(name);
                }
                result.endless.push_back(PlayEndlessRun(driver));
                result.endless.back().bought = std::move(bought);
                std::fprintf(stderr, "endless run %d: %lld m in %.0f s\n", run + 1,
                             static_cast<long long>(result.endless.back().metres), result.endless.back().seconds);
            }
        }
    } catch (const std::runtime_error& error) {
        result.endlessError = error.what();
    }
    result.failures = State(driver).At("failures").AsInt64();
    driver.Execute("quit");
    return result;
}

std::string FormatCampaign(const CampaignResult& result) {
    std::string out =
        "| level | attempts | won | seconds of the win | seconds of the losses | bought | coins before | coins of the "
        "win | one enemy pays | revenue level |\n";
    out += "|---|---|---|---|---|---|---|---|---|---|\n";
    for (const CampaignLevel& level : result.levels) {
        std::string losses, bought;
        for (double seconds : level.lostSeconds) losses += (losses.empty() ? "" : ", ") + SecondsText(seconds);
        for (const char* kind : {"UpgradeFireRate", "UpgradeDamage", "UpgradeRevenue"}) {
            const auto count = std::count(level.bought.begin(), level.bought.end(), kind);
            if (count > 0)
                bought += (bought.empty() ? "" : ", ") + std::string(kind + 7) + " x" + std::to_string(count);
        }
        out += "| " + std::to_string(level.level) + " | " + std::to_string(level.attempts) + " | " +
               (level.won ? "yes" : "no") + " | " + (level.won ? SecondsText(level.winSeconds) : "") + " | " + losses +
               " | " + bought + " | " + level.coinsAtStart + " | " + level.winCoins + " | " + level.enemyCoins + " | " +
               std::to_string(level.revenueLevel) + " |\n";
    }
    if (!result.endless.empty()) {
        out += "\n| endless run | metres | seconds | upgrades bought before |\n|---|---|---|---|\n";
        for (size_t i = 0; i < result.endless.size(); ++i) {
            out += "| " + std::to_string(i + 1) + " | " + std::to_string(result.endless[i].metres) + " | " +
                   SecondsText(result.endless[i].seconds) + " | " + std::to_string(result.endless[i].bought.size()) +
                   " |\n";
        }
    }
    if (!result.endlessError.empty()) out += "\nendless: " + result.endlessError + "\n";
    out += "\nfailures: " + std::to_string(result.failures) + "\n";
    return out;
}

}  // namespace lf
