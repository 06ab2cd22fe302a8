#pragma once
// The monkey: the real game through the driver, played by a seeded random hand that taps, drags and double
// taps anywhere, sends the device's focus, pause and low-memory callbacks, moves the wall clock both ways,
// makes the ad stand-in fail, and quits and restarts on the same save. After every action it checks that no
// failure reached the engine, that no balance or life count is below 0, that the player always has a way on
// (a button in reach or a run going, within half a minute), that a restart keeps the level and the balances,
// and, at the end, that the way back to a start is still there.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/data/Json.h"

namespace lf {

class Driver;

struct MonkeyOptions {
    uint64_t seed = 1;
    double gameSeconds = 600;            // game time to play for
    std::string dataDir;                 // an empty folder: the save starts fresh
    int64_t startUtcMs = 1772452800000;  // 2026-03-02T12:00:00Z
    // Called with each action before it is done, so that a crash still leaves the list behind.
    std::function<void(const std::string&)> journal;
    // Called after each action with the state the checks saw and the buttons in reach.
    std::function<void(const std::string& action, const std::string& state)> trace;
};

struct MonkeyResult {
    uint64_t seed = 0;
    double gameSeconds = 0;
    int restarts = 0;
    int runs = 0;                      // runs started
    int topLevel = 0;                  // the highest level shown
    std::vector<std::string> actions;  // as done, one a line; replayed they lead to the same place
    std::string fault;                 // empty when every check held
};

class Monkey {
public:
    explicit Monkey(MonkeyOptions options);
    ~Monkey();

    // Chooses and does actions until the game time is played or a check fails.
    MonkeyResult Run();
    // Does the given actions in order, with the same checks, until one fails.
    MonkeyResult Replay(const std::vector<std::string>& actions);

    // Does one action: a driver command, or one of the monkey's own (`restart`, `tap-at X Y`,
    // `double-tap X Y GAP`, `hold X Y FRAMES`, `drag X0 Y0 X1 Y1 FRAMES`, `reach-start`). Throws MonkeyFault when a
    // check fails.
    void Do(const std::string& action);

private:
    // Records one action in the result and the journal, then does it.
    void Act(const std::string& action);
    // Starts the game if need be and runs `actions`, turning a fault into the result.
    MonkeyResult Play(const std::function<void()>& actions);
    std::string Choose();
    std::string ChooseInRun(const std::vector<Json>& buttons);
    std::string ChooseOnScreens(const std::vector<Json>& buttons);
    std::string TapAButton(const std::vector<Json>& buttons);
    static bool Offers(const std::vector<Json>& buttons, const std::string& name);
    std::string ChooseDevice();
    std::string RandomPlace();

    void Check(const std::string& action, const std::string& answer);
    void CheckWayOn();
    void ReachStart();
    std::vector<Json> Buttons();
    Json State();
    bool Foreground() const { return _focused && !_paused; }
    void StartGame();
    void Restart();
    double GameSeconds() const;

    uint64_t Below(uint64_t bound) { return bound == 0 ? 0 : _random() % bound; }
    double Uniform(double low, double high);
    bool Chance(double probability) { return Uniform(0, 1) < probability; }

    MonkeyOptions _options;
    std::mt19937_64 _random;
    std::unique_ptr<Driver> _driver;
    int64_t _utcMs = 0;           // the wall clock carried over a restart
    double _finishedSeconds = 0;  // game time of the games before the last restart
    bool _focused = true, _paused = false;
    bool _started = false;  // a run was started at the last check
    MonkeyResult _result;
};

// The text to print for a result with a fault: the seed, the fault and the action list, which
// `lanefire-monkey --replay FILE` reads back.
std::string FormatReplay(const MonkeyResult& result);
// Reads that text back: the seed and the actions. Lines starting with '#' are left out.
bool ParseReplay(const std::string& text, uint64_t& seed, std::vector<std::string>& actions);

}  // namespace lf
