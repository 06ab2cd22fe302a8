#include "soak/Soak.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string_view>

#include "drive/Bot.h"
#include "drive/Driver.h"
#include "engine/data/Json.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/DrawingSystem.h"
#include "engine/scene/Engine.h"
#include "run/match/GameController.h"
#include "shell/startup/App.h"

namespace lf {
namespace {

constexpr double kLook = 0.25;            // seconds between looks at the screen while waiting
constexpr int kLooksBeforeWaiting = 120;  // looks that led nowhere before the player waits half an hour
constexpr int kMostLooks = 4000;          // looks after which the way back to a start counts as lost
constexpr double kRunLimit = 300;         // game seconds after which a level run is given up
constexpr double kHomeAfter = 4;          // game seconds of steering before the player goes home
constexpr double kEndlessRunLimit = 180;  // game seconds after which an endless run is replayed from its start
constexpr int kRunsToOpenEndless = 8;     // bot runs after the cycles within which the endless mode must open
constexpr int kMostStops = 8;             // lesson stops in one endless run, more than its lesson makes
constexpr double kStopWait = 5;           // game seconds that a lesson's stop may take to show its control
constexpr double kWarmUpShare = 0.2;      // the share of the compared samples that is left out as warm-up
constexpr size_t kFewestCompared = 4;     // samples after the warm-up that the growth checks need
constexpr double kBytesPerMb = 1024 * 1024;
// Buttons that lead on from a screen between the player and the next start, best first. A lost run is replayed
// and a won one followed by the next level; leaving a run is confirmed; no video is watched.
constexpr const char* kWaysOn[] = {"Replay", "Next", "Continue", "Close", "Claim", "Crate", "CloseAd"};
// The controls that close a lesson's stop in the middle of an endless run.
constexpr const char* kLessonStops[] = {"Close", "LockWeapon"};

struct Memory {
    double rssMb = 0, peakMb = 0;
};

// The process's resident memory now and at its highest, from the kernel's account of it.
Memory ReadMemory() {
    Memory memory;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        const auto kb = [&line] { return std::stod(line.substr(line.find(':') + 1)) * 1024 / kBytesPerMb; };
        if (line.starts_with("VmRSS:")) memory.rssMb = kb();
        if (line.starts_with("VmHWM:")) memory.peakMb = kb();
    }
    return memory;
}

// The start-view samples of a phase at the level of its last sample, less the warm-up.
std::vector<SoakSample> Compared(const SoakResult& result, const std::string& phase) {
    std::vector<SoakSample> found;
    for (const SoakSample& sample : result.samples)
        if (sample.phase == phase && sample.startView) found.push_back(sample);
    if (found.empty()) return found;
    const int64_t level = found.back().level;
    std::erase_if(found, [level](const SoakSample& sample) { return sample.level != level; });
    const auto warmUp = static_cast<ptrdiff_t>(std::ceil(static_cast<double>(found.size()) * kWarmUpShare));
    found.erase(found.begin(), found.begin() + std::max<ptrdiff_t>(1, std::min<ptrdiff_t>(warmUp, found.size())));
    return found;
}

// The highest of a measure over the first third of the samples and over the last third.
template <typename Measure>
std::pair<double, double> EarlyAndLate(const std::vector<SoakSample>& samples, Measure measure) {
    const size_t third = std::max<size_t>(1, samples.size() / 3);
    double early = 0, late = 0;
    for (size_t i = 0; i < third; ++i) early = std::max(early, measure(samples[i]));
    for (size_t i = samples.size() - third; i < samples.size(); ++i) late = std::max(late, measure(samples[i]));
    return {early, late};
}

// Draws every few frames into the picture surface, as a window draws every frame, so that what drawing holds
// (copies on the GPU, text meshes, textures) is made and given back all through the soak.
class FrameDrawer : public EngineSystem {
public:
    FrameDrawer(DrawingSystem& drawing, int every) : _drawing(drawing), _every(std::max(1, every)) {}
    void OnDraw() override {
        if (++_frames % _every == 0) _drawing.DrawNow();
    }

private:
    DrawingSystem& _drawing;
    int _every;
    int64_t _frames = 0;
};

class Soak {
public:
    explicit Soak(const SoakOptions& options)
        : _options(options),
          _driver(GameOptionsFor(options)),
          _drawer(_driver.Game().Drawing(), options.drawEveryFrames) {}

    SoakResult Run() {
        if (_options.drawing) {
            Shoot();
            _driver.Game().World().AddSystem(&_drawer);
        }
        for (int cycle = 0; cycle < _options.cycles && _result.faults.empty(); ++cycle) {
            _cycle = cycle;
            GoHome();
            ReplayALostRun();
        }
        _cycle = 0;
        if (_options.endlessMinutes > 0 && _result.faults.empty()) PlayEndless();
        if (_options.drawing) _driver.Game().World().RemoveSystem(&_drawer);
        _driver.Execute("quit");
        _result.peakMb = ReadMemory().peakMb;
        CheckMemoryLimit(_result.peakMb, "at its highest");
        CheckGrowth("replays");
        CheckGrowth("endless");
        return std::move(_result);
    }

private:
    static GameOptions GameOptionsFor(const SoakOptions& options) {
        GameOptions game;
        game.dataDir = options.dataDir;
        game.seed = options.seed;
        return game;
    }

    Json State() { return Json::Parse(_driver.Execute("state")); }
    bool Reachable(const std::string& name) {
        return _driver.Execute("buttons").find('"' + name + '"') != std::string::npos;
    }
    bool Tap(const std::string& name) {
        return _driver.Execute("tap " + name).find("\"ok\":true") != std::string::npos;
    }
    double GameSeconds() { return _driver.Device().RealSeconds(); }
    void Fault(std::string text) { _result.faults.push_back(std::move(text)); }

    // Taps through whatever stands before the start view until Start is in reach; a player out of lives waits
    // half an hour at a time for them. False, with a fault, when no way leads there.
    bool ReachStart() {
        int idleLooks = 0;
        for (int look = 0; look < kMostLooks; ++look) {
            const Json state = State();
            if (!state.At("loading").AsBool() && !state.At("started").AsBool() && Reachable("Start")) return true;
            bool tapped = false;
            for (const char* name : kWaysOn)
                if (!tapped && Reachable(name)) tapped = Tap(name);
            idleLooks = tapped ? 0 : idleLooks + 1;
            if (idleLooks > 0 && idleLooks % kLooksBeforeWaiting == 0) _driver.Execute("clock 1800");
            _driver.Step(tapped ? 0.5 : kLook);
        }
        Fault("no way back to the start view: " + _driver.Execute("state") + " " + _driver.Execute("buttons"));
        return false;
    }

    // The player starts a run, steers a few seconds and leaves it through the pause window.
    void GoHome() {
        if (!ReachStart()) return;
        Sample("replays", true);
        Bot::Play(_driver, kHomeAfter);
        if (!State().At("running").AsBool()) return;  // a lesson stopped the run: the way back goes through it
        if (!Tap("Pause")) return Fault("no Pause in reach in a run: " + _driver.Execute("buttons"));
        _driver.Step(0.5);
        if (!Tap("Home")) return Fault("no Home in the pause window: " + _driver.Execute("buttons"));
        ++_result.homes;
    }

    // The player starts a run and leaves the squad alone, which loses from the second level on, then replays.
    void ReplayALostRun() {
        if (!ReachStart()) return;
        Sample("replays", true);
        if (!Tap("Start")) return Fault("Start did not take the tap: " + _driver.Execute("buttons"));
        double nextSample = _options.sampleSeconds;
        for (double seconds = 0; seconds < kRunLimit; seconds += HeadlessHost::kFrameSeconds) {
            const GameController* match = GameController::Current();
            if (match && (match->winGame || match->loseGame)) {
                ++(match->winGame ? _result.wins : _result.replays);
                return;
            }
            if (seconds >= nextSample) {
                Sample("replays", false);
                nextSample += _options.sampleSeconds;
            }
            _driver.Game().Frame();
        }
        Fault(fmt::format("a hands-off run went on for {:.0f} s", kRunLimit));
    }

    // Endless runs until the game minutes are played, each played by the bot until the squad falls or the run
    // has gone on long enough, when its replay button starts it again.
    void PlayEndless() {
        if (!OpenEndless()) return;
        const double limit = _options.endlessMinutes * 60;
        while (_result.endlessSeconds < limit && _result.faults.empty()) {
            if (!ReachStart()) return;
            if (!State().At("endless").AsBool()) return Fault("the endless start led back to the levels");
            Sample("endless", true);
            PlayEndlessRun(limit);
            ++_result.endlessRuns;
            _cycle = _result.endlessRuns;
        }
    }

    // The endless mode opens after a number of replays or at a later level: a player who has not replayed
    // enough plays on until its button shows.
    bool OpenEndless() {
        for (int run = 0; run <= kRunsToOpenEndless; ++run) {
            if (!ReachStart()) return false;
            if (Reachable("Endless")) return Tap("Endless");
            Bot::Play(_driver, kRunLimit);
        }
        Fault("the endless mode did not open: " + _driver.Execute("state"));
        return false;
    }

    // One run, counted in game time from its start, lesson stops included.
    void PlayEndlessRun(double limit) {
        const double from = GameSeconds(), before = _result.endlessSeconds;
        for (int stops = 0; _result.endlessSeconds < limit;) {
            const double chunk = std::min(_options.sampleSeconds, limit - _result.endlessSeconds);
            const std::string outcome = Json::Parse(Bot::Play(_driver, chunk)).At("outcome").AsString();
            const double run = GameSeconds() - from;
            _result.endlessSeconds = before + run;
            Sample("endless", false);
            if (outcome == "lost" || outcome == "won") return;
            if (outcome == "stopped") {
                if (_options.progress)
                    _options.progress("endless stop: " + _driver.Execute("state") + " " + _driver.Execute("buttons"));
                if (++stops > kMostStops)
                    return Fault("an endless run stopped again and again: " + _driver.Execute("state") + " " +
                                 _driver.Execute("buttons"));
                if (!CloseLessonStop()) return;
            }
            if (run >= kEndlessRunLimit) {
                Tap("Replay");
                return;
            }
        }
    }

    bool CloseLessonStop() {
        for (double waited = 0; waited < kStopWait; waited += kLook) {
            for (const char* name : kLessonStops)
                if (Reachable(name) && Tap(name)) return true;
            _driver.Step(kLook);
        }
        return false;
    }

    void Shoot() {
        const std::string file = _options.dataDir + "/soak-shot.png";
        if (_driver.Execute("shot " + file).find("\"ok\":true") == std::string::npos)
            return Fault("the picture could not be taken: " + file);
        ++_result.shots;
        _lastShot = GameSeconds();
    }

    void Sample(const std::string& phase, bool startView) {
        if (_options.drawing && GameSeconds() - _lastShot >= _options.shotSeconds) Shoot();
        const Json state = State();
        const Memory memory = ReadMemory();
        SoakSample sample{.phase = phase,
                          .startView = startView,
                          .cycle = _cycle,
                          .gameSeconds = GameSeconds(),
                          .level = state.At("level").AsInt64(),
                          .objects = state.At("objects").AsInt64(),
                          .rssMb = memory.rssMb,
                          .peakMb = memory.peakMb};
        _result.samples.push_back(sample);
        if (_options.progress)
            _options.progress(fmt::format(
                "{} {} {:>4} {:>8.0f} s  level {:>2}  objects {:>6}  rss {:6.1f} MB  peak {:6.1f} MB  soldiers {} "
                "enemies {} metres {}",
                phase, startView ? "start" : "run  ", sample.cycle, sample.gameSeconds, sample.level, sample.objects,
                sample.rssMb, sample.peakMb, state.At("soldiers").AsInt64(), state.At("enemies").AsInt64(),
                state.At("metres").AsInt64()));
        const int64_t failures = state.At("failures").AsInt64();
        if (failures > _failures)
            Fault(fmt::format("{} failures reached the engine by {:.0f} s", failures, sample.gameSeconds));
        _failures = failures;
        CheckMemoryLimit(memory.rssMb, fmt::format("at {:.0f} s", sample.gameSeconds));
    }

    void CheckMemoryLimit(double mb, const std::string& when) {
        if (_options.memoryLimitMb <= 0 || mb <= _options.memoryLimitMb || _overLimit) return;
        _overLimit = true;
        Fault(
            fmt::format("resident memory {:.1f} MB {}, over the limit of {:.0f} MB", mb, when, _options.memoryLimitMb));
    }

    // Past the warm-up, the late samples hold no more objects and memory than the early ones, within the slack.
    void CheckGrowth(const std::string& phase) {
        const std::vector<SoakSample> samples = Compared(_result, phase);
        if (samples.size() < kFewestCompared) return;
        const auto [earlyObjects, lateObjects] =
            EarlyAndLate(samples, [](const SoakSample& s) { return static_cast<double>(s.objects); });
        const double share = phase == "endless" ? _options.endlessObjectShare : _options.objectShare;
        const double objectSlack = std::max(static_cast<double>(_options.objectSlack), earlyObjects * share);
        if (lateObjects > earlyObjects + objectSlack)
            Fault(fmt::format("live objects grew in the {}: {:.0f} early, {:.0f} late, {:.0f} allowed", phase,
                              earlyObjects, lateObjects, earlyObjects + objectSlack));
        const auto [earlyMb, lateMb] = EarlyAndLate(samples, [](const SoakSample& s) { return s.rssMb; });
        const double memorySlack = std::max(_options.memorySlackMb, earlyMb * _options.memoryShare);
        if (_options.memoryLimitMb > 0 && lateMb > earlyMb + memorySlack)
            Fault(fmt::format("resident memory grew in the {}: {:.1f} MB early, {:.1f} MB late, {:.1f} MB allowed",
                              phase, earlyMb, lateMb, earlyMb + memorySlack));
    }

    const SoakOptions& _options;
    Driver _driver;
    FrameDrawer _drawer;
    SoakResult _result;
    int _cycle = 0;
    int64_t _failures = 0;
    double _lastShot = 0;
    bool _overLimit = false;
};

}  // namespace

SoakResult RunSoak(const SoakOptions& options) { return Soak(options).Run(); }

std::vector<SoakSample> Milestones(const SoakResult& result, const std::string& phase) {
    const std::vector<SoakSample> samples = Compared(result, phase);
    if (samples.empty()) return samples;
    return {samples.front(), samples[samples.size() / 2], samples.back()};
}

}  // namespace lf
