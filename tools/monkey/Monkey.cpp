#include "monkey/Monkey.h"

#include <cmath>
#include <cstdio>
#include <span>
#include <sstream>
#include <stdexcept>

#include "drive/Driver.h"
#include "engine/data/Json.h"
#include "engine/host/HeadlessHost.h"

namespace lf {
namespace {

constexpr double kWayOnSeconds = 30;         // game time within which a button must come in reach, or a run go on
constexpr double kWayOnLook = 0.25;          // seconds between looks while waiting for one
constexpr double kReachStartSeconds = 1800;  // game time within which a player finds the way back to a start
constexpr double kPlayOutSeconds = 120;      // game time a run is played before the way back leaves it
// Screens of phones and tablets, tall and short; a seed plays on one of them.
constexpr Vec2 kScreens[] = {{540, 960}, {720, 1280}, {540, 1170}, {768, 1024}, {480, 640}, {540, 960}};

class MonkeyFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string Format(const char* pattern, double a, double b = 0, double c = 0, double d = 0, double e = 0) {
    char text[160];
    std::snprintf(text, sizeof text, pattern, a, b, c, d, e);
    return text;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

double Number(const std::vector<std::string>& words, size_t index) {
    if (index >= words.size()) throw std::invalid_argument(words[0] + " wants more numbers");
    return std::stod(words[index]);
}

// The buttons in reach that lie on the screen, where a finger can come down on them.
std::vector<Json> OnScreen(const Json& buttons, Vec2 screen) {
    std::vector<Json> shown;
    for (const Json& button : buttons.AsArray()) {
        const double x = button.At("x").AsDouble(), y = button.At("y").AsDouble();
        if (x >= 0 && y >= 0 && x < screen.x && y < screen.y) shown.push_back(button);
    }
    return shown;
}

bool Negative(const std::string& decimal) { return !decimal.empty() && decimal[0] == '-'; }

// Answers that say only that the hand missed: the button went before the tap came.
bool Missed(const std::string& answer) { return answer.find("no button named") != std::string::npos; }

}  // namespace

Monkey::Monkey(MonkeyOptions options) : _options(std::move(options)), _random(_options.seed) {
    _utcMs = _options.startUtcMs;
    _result.seed = _options.seed;
}

Monkey::~Monkey() {
    if (_driver) _driver->Execute("quit");
}

double Monkey::Uniform(double low, double high) {
    return low + (high - low) * static_cast<double>(_random() >> 11) * 0x1.0p-53;
}

double Monkey::GameSeconds() const { return _finishedSeconds + (_driver ? _driver->Device().RealSeconds() : 0); }

void Monkey::StartGame() {
    GameOptions game;
    game.dataDir = _options.dataDir;
    game.seed = _options.seed;
    game.nowUtcMs = _utcMs;
    game.size = kScreens[_options.seed % std::size(kScreens)];
    try {
        _driver = std::make_unique<Driver>(game);
    } catch (const std::exception& error) {
        throw MonkeyFault(std::string("the game did not start: ") + error.what());
    }
    _focused = true;
    _paused = false;
    _started = false;
}

// An orderly quit, and the game started again on the same save with the wall clock where it was.
// The save outlives it: the level and the balances come back as they were.
void Monkey::Restart() {
    const Json before = State();
    _utcMs = _driver->Device().UtcNowMilliseconds();
    _finishedSeconds += _driver->Device().RealSeconds();
    const std::string answer = _driver->Execute("quit");
    if (answer != R"({"ok":true})") throw MonkeyFault("quit answered " + answer);
    _driver.reset();
    ++_result.restarts;
    StartGame();
    if (before.At("level").AsInt64() == 0) return;  // quit before the save was read
    Json after = State();
    for (double waited = 0; after.At("level").AsInt64() == 0 && waited < kWayOnSeconds; waited += kWayOnLook) {
        _driver->Step(kWayOnLook);
        after = State();
    }
    for (const char* kept : {"level", "coins", "gems", "endlessCoins"})
        if (!(after.At(kept) == before.At(kept)))
            throw MonkeyFault(std::string("the restart lost the ") + kept + ": before " + before.Dump() + ", after " +
                              after.Dump());
}

Json Monkey::State() { return Json::Parse(_driver->Execute("state")); }

void Monkey::Do(const std::string& action) {
    if (!_driver) StartGame();
    const std::vector<std::string> words = Words(action);
    if (words.empty()) return;
    const std::string& command = words[0];
    std::string answer = R"({"ok":true})";
    if (command == "restart") {
        Restart();
    } else if (command == "tap-at") {
        const double x = Number(words, 1), y = Number(words, 2);
        answer = _driver->Execute(Format("pointer down %.0f %.0f", x, y));
        if (answer == R"({"ok":true})") answer = _driver->Execute(Format("pointer up %.0f %.0f", x, y));
    } else if (command == "double-tap") {
        const double x = Number(words, 1), y = Number(words, 2);
        const double gap = Number(words, 3);  // frames between the two taps
        for (int tap = 0; tap < 2 && answer == R"({"ok":true})"; ++tap) {
            answer = _driver->Execute(Format("pointer down %.0f %.0f", x, y));
            if (answer == R"({"ok":true})") answer = _driver->Execute(Format("pointer up %.0f %.0f", x, y));
            if (tap == 0) _driver->Step(gap * HeadlessHost::kFrameSeconds);
        }
    } else if (command == "hold") {
        const double x = Number(words, 1), y = Number(words, 2);
        answer = _driver->Execute(Format("pointer down %.0f %.0f", x, y));
        _driver->Step(Number(words, 3) * HeadlessHost::kFrameSeconds);
        if (answer == R"({"ok":true})") answer = _driver->Execute(Format("pointer up %.0f %.0f", x, y));
    } else if (command == "reach-start") {
        ReachStart();
    } else if (command == "drag") {
        const double x0 = Number(words, 1), y0 = Number(words, 2), x1 = Number(words, 3), y1 = Number(words, 4);
        const int frames = std::max(1, static_cast<int>(Number(words, 5)));
        answer = _driver->Execute(Format("pointer down %.0f %.0f", x0, y0));
        for (int frame = 1; frame <= frames && answer == R"({"ok":true})"; ++frame) {
            const double t = static_cast<double>(frame) / frames;
            answer = _driver->Execute(Format("pointer move %.0f %.0f", x0 + (x1 - x0) * t, y0 + (y1 - y0) * t));
        }
        if (answer == R"({"ok":true})") answer = _driver->Execute(Format("pointer up %.0f %.0f", x1, y1));
    } else {
        answer = _driver->Execute(action);
        if (command == "focus" && words.size() == 2) _focused = words[1] == "on";
        if (command == "pause" && words.size() == 2) _paused = words[1] == "on";
    }
    Check(action, answer);
}

void Monkey::Check(const std::string& action, const std::string& answer) {
    if (answer.find(R"("ok":false)") != std::string::npos && !Missed(answer))
        throw MonkeyFault("the driver answered " + answer + " to " + action);
    Json state = State();
    if (_options.trace) _options.trace(action, state.Dump() + " " + _driver->Execute("buttons"));
    if (state.At("failures").AsInt64() > 0) throw MonkeyFault("a failure reached the engine: " + state.Dump());
    for (const char* balance : {"coins", "gems", "endlessCoins"})
        if (Negative(state.At(balance).AsString()))
            throw MonkeyFault(std::string(balance) + " below 0: " + state.Dump());
    if (state.At("lives").AsInt64() < 0) throw MonkeyFault("lives below 0: " + state.Dump());
    if (state.At("soldiers").AsInt64() < 0) throw MonkeyFault("soldiers below 0: " + state.Dump());
    _result.topLevel = std::max<int>(_result.topLevel, static_cast<int>(state.At("level").AsInt64()));
    const bool started = state.At("started").AsBool();
    if (started && !_started) ++_result.runs;
    _started = started;
    CheckWayOn();
}

// A player in front of the game can always go on: some button comes in reach, or the run goes on, within a
// bounded time. A game in the background is left alone until it is back.
void Monkey::CheckWayOn() {
    if (!Foreground()) return;
    for (double waited = 0;; waited += kWayOnLook) {
        const Json state = State();
        if (state.At("running").AsBool()) return;
        if (!Buttons().empty()) return;
        if (waited >= kWayOnSeconds)
            throw MonkeyFault(Format("no button in reach and no run going for %.0f s: ", kWayOnSeconds) + state.Dump());
        _driver->Step(kWayOnLook);
    }
}

// The way back to a start that a player who wants to play finds: a run is played out by the bot for a while and
// then left through its pause window, the buttons that lead on are tapped, and a player out of lives waits half
// an hour at a time for them.
void Monkey::ReachStart() {
    static constexpr const char* kWaysOn[] = {"Next",    "Replay", "Continue",   "Close", "Claim",
                                              "CloseAd", "Crate",  "LockWeapon", "Home"};
    static constexpr const char* kLeaving[] = {"Pause",   "Home",  "Continue",   "Next", "Close",
                                               "CloseAd", "Crate", "LockWeapon", "Claim"};
    if (_paused) Do("pause off");
    if (!_focused) Do("focus on");
    const double from = GameSeconds();
    double idle = 0, played = 0;
    while (GameSeconds() - from < kReachStartSeconds) {
        const std::vector<Json> buttons = Buttons();
        const Json state = State();
        if (!state.At("loading").AsBool() && !state.At("started").AsBool() && Offers(buttons, "Start")) return;
        const bool leaving = played >= kPlayOutSeconds;
        bool tapped = false;
        if (state.At("running").AsBool() && !leaving) {
            _driver->Execute("play 30");
            played += 30;
            tapped = true;
        }
        for (const char* name :
             leaving ? std::span<const char* const>(kLeaving) : std::span<const char* const>(kWaysOn))
            if (!tapped && Offers(buttons, name))
                tapped = _driver->Execute(std::string("tap ") + name) == R"({"ok":true})";
        idle = tapped ? 0 : idle + kWayOnLook;
        if (idle >= kWayOnSeconds) {  // out of lives, or waiting for the next: half an hour on
            _driver->Execute("clock 1800");
            idle = 0;
        }
        _driver->Step(tapped ? 0.5 : kWayOnLook);
    }
    throw MonkeyFault(Format("no way back to a start within %.0f game minutes: ", kReachStartSeconds / 60) +
                      State().Dump() + " " + _driver->Execute("buttons"));
}

std::vector<Json> Monkey::Buttons() {
    return OnScreen(Json::Parse(_driver->Execute("buttons")).At("buttons"), _driver->Device().ScreenSize());
}

std::string Monkey::RandomPlace() {
    const Vec2 screen = _driver->Device().ScreenSize();
    return Format("%.0f %.0f", std::floor(Uniform(0, screen.x)), std::floor(Uniform(0, screen.y)));
}

// What the device does to the game: focus and pause, low memory, the wall clock, the ad stand-in, a restart.
std::string Monkey::ChooseDevice() {
    const uint64_t pick = Below(100);
    if (pick < 14) return _focused ? "focus off" : "focus on";
    if (pick < 28) return _paused ? "pause off" : "pause on";
    if (pick < 36) return "low-memory";
    if (pick < 66) {
        // Seconds, minutes, hours, days, and now and then a year, forwards more often than back.
        static constexpr double kUnits[] = {1, 60, 3600, 86400};
        double seconds = std::floor(Uniform(1, 60)) * kUnits[Below(4)];
        if (Chance(0.04)) seconds = 365 * 86400.0;
        if (Chance(0.35)) seconds = -seconds;
        // A device clock set decades off, to before the game existed or far past it.
        if (Chance(0.01)) seconds = Chance(0.5) ? -40 * 365 * 86400.0 : 60 * 365 * 86400.0;
        return Format("clock %.0f", seconds);
    }
    if (pick < 84) {
        static constexpr const char* kFills[] = {"ads fill", "ads no-fill", "ads fail"};
        return kFills[Below(3)];
    }
    return "restart";
}

std::string Monkey::ChooseInRun(const std::vector<Json>& buttons) {
    const Vec2 screen = _driver->Device().ScreenSize();
    const uint64_t pick = Below(100);
    if (pick < 40) {  // steering: a drag sideways low on the screen, quick or slow
        const double y = std::floor(Uniform(screen.y * 0.4, screen.y * 0.95));
        return Format("drag %.0f %.0f %.0f %.0f %.0f", std::floor(Uniform(0, screen.x)), y,
                      std::floor(Uniform(0, screen.x)), std::floor(y + Uniform(-40, 40)), std::floor(Uniform(1, 90)));
    }
    if (pick < 62) return Format("step %.2f", Uniform(0.1, 6));
    if (pick < 70) return Format("play %.0f", std::floor(Uniform(5, 60)));
    if (pick < 78) return "tap-at " + RandomPlace();
    if (pick < 82) return "double-tap " + RandomPlace() + Format(" %.0f", std::floor(Uniform(1, 15)));
    return TapAButton(buttons);
}

std::string Monkey::ChooseOnScreens(const std::vector<Json>& buttons) {
    const Vec2 screen = _driver->Device().ScreenSize();
    const uint64_t pick = Below(100);
    if (pick < 14) return "tap-at " + RandomPlace();
    if (pick < 20) return "double-tap " + RandomPlace() + Format(" %.0f", std::floor(Uniform(1, 15)));
    if (pick < 22) return "hold " + RandomPlace() + Format(" %.0f", std::floor(Uniform(10, 120)));
    if (pick < 23) return "reach-start";
    if (pick < 25)
        return Format("drag %.0f %.0f %.0f %.0f %.0f", std::floor(Uniform(0, screen.x)),
                      std::floor(Uniform(0, screen.y)), std::floor(Uniform(0, screen.x)),
                      std::floor(Uniform(0, screen.y)), std::floor(Uniform(1, 40)));
    if (pick < 38) return Format("step %.2f", Chance(0.1) ? Uniform(10, 120) : Uniform(0.05, 3));
    // The bot plays from the start view only; elsewhere it would only wait.
    if (pick < 50 && Offers(buttons, "Start")) return Format("play %.0f", std::floor(Uniform(10, 120)));
    return TapAButton(buttons);
}

// A button in reach: half the time one that leads on from where the player stands, now and then the same
// twice in quick succession. Without one in reach, time passes.
std::string Monkey::TapAButton(const std::vector<Json>& buttons) {
    static constexpr const char* kWaysOn[] = {"Start", "Next", "Replay", "Continue", "Close", "Claim", "CloseAd"};
    std::vector<const Json*> reach, waysOn;
    for (const Json& button : buttons) {
        reach.push_back(&button);
        for (const char* name : kWaysOn)
            if (button.At("name").AsString() == name) waysOn.push_back(&button);
    }
    if (reach.empty()) return Format("step %.2f", Uniform(0.05, 2));
    const std::vector<const Json*>& from = !waysOn.empty() && Chance(0.5) ? waysOn : reach;
    const Json& button = *from[Below(from.size())];
    if (Chance(0.12))
        return Format("double-tap %.0f %.0f %.0f", button.At("x").AsDouble(), button.At("y").AsDouble(),
                      std::floor(Uniform(1, 12)));
    return "tap " + button.At("name").AsString();
}

bool Monkey::Offers(const std::vector<Json>& buttons, const std::string& name) {
    for (const Json& button : buttons)
        if (button.At("name").AsString() == name) return true;
    return false;
}

std::string Monkey::Choose() {
    // A game in the background mostly comes back soon; time may pass first.
    if (!Foreground() && Chance(0.5)) {
        if (Chance(0.3)) return Format("step %.2f", Uniform(0.1, 20));
        if (!_paused) return "focus on";
        if (!_focused && Chance(0.5)) return "focus on";
        return "pause off";
    }
    if (Chance(0.07)) return ChooseDevice();
    const std::vector<Json> buttons = Buttons();
    return State().At("started").AsBool() ? ChooseInRun(buttons) : ChooseOnScreens(buttons);
}

MonkeyResult Monkey::Run() {
    return Play([this] {
        // At the end the player must still find the way to a start.
        for (bool last = false; !last;) {
            last = GameSeconds() >= _options.gameSeconds;
            Act(last ? "reach-start" : Choose());
        }
    });
}

MonkeyResult Monkey::Replay(const std::vector<std::string>& actions) {
    return Play([&] {
        for (const std::string& action : actions) Act(action);
    });
}

void Monkey::Act(const std::string& action) {
    _result.actions.push_back(action);
    if (_options.journal) _options.journal(action);
    Do(action);
}

MonkeyResult Monkey::Play(const std::function<void()>& actions) {
    try {
        if (!_driver) StartGame();
        actions();
    } catch (const MonkeyFault& fault) {
        _result.fault = fault.what();
    } catch (const std::exception& error) {
        _result.fault = std::string("the monkey stopped: ") + error.what();
    }
    _result.gameSeconds = GameSeconds();
    return _result;
}

std::string FormatReplay(const MonkeyResult& result) {
    std::string out = "# " + (result.fault.empty() ? std::string("no fault") : result.fault) + "\n";
    out += "seed " + std::to_string(result.seed) + "\n";
    for (const std::string& action : result.actions) out += action + "\n";
    return out;
}

bool ParseReplay(const std::string& text, uint64_t& seed, std::vector<std::string>& actions) {
    std::istringstream stream(text);
    bool seen = false;
    for (std::string line; std::getline(stream, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (!seen) {
            if (line.rfind("seed ", 0) != 0) return false;
            try {
                seed = std::stoull(line.substr(5));
            } catch (const std::exception&) {
                return false;
            }
            seen = true;
            continue;
        }
        actions.push_back(line);
    }
    return seen;
}

}  // namespace lf
