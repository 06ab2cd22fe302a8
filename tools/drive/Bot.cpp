#include "drive/Bot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "drive/Driver.h"
#include "engine/core/Input.h"
#include "engine/data/Json.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"
#include "level/crowd/EnemyCrowdManager.h"
#include "run/match/GameController.h"
#include "run/player/PlayerController.h"
#include "run/player/PlayerManager.h"
#include "run/state/GameRunManager.h"
#include "shell/startup/App.h"

namespace lf {
namespace {

constexpr int kFramesPerLook = 6;  // a player glances at the track ten times a second
// Metres ahead in which gates count; a gate whose label is behind the squad's middle can no longer be met.
constexpr float kLookNear = 0, kLookFar = 30;
constexpr float kRowDepth = 3;          // metres along the track within which gates count as one row across it
constexpr float kMaxSteer = 2.9f;       // metres either side of the middle
constexpr float kMainTrack = 2.3f;      // metres either side of the middle that the main track's gates reach
constexpr float kAvoidAhead = 12;       // metres ahead in which a gate that takes is steered around
constexpr float kGateHalfWidth = 1.3f;  // metres from a gate's label that its pane reaches
constexpr float kPressMargin = 0.05f;   // of the screen width kept clear at either side where the finger comes down

// What a gate's label promises for a squad of `soldiers`: "+5", "-3" or "X1.5".
std::optional<float> GateGain(const std::string& label, int soldiers) {
    if (label.size() < 2) return std::nullopt;
    float number = 0;
    const char* begin = label.data() + 1;
    const auto [end, error] = std::from_chars(begin, label.data() + label.size(), number);
    if (error != std::errc() || end != label.data() + label.size()) return std::nullopt;
    if (label[0] == '+') return number;
    if (label[0] == '-') return -number;
    if (label[0] == 'X' || label[0] == 'x') return (number - 1) * static_cast<float>(std::max(soldiers, 1));
    return std::nullopt;
}

struct GateInView {
    float x = 0, z = 0, gain = 0;
};

// The gates ahead, read from their labels. A gate stays in view until the squad has run into it (its label
// then leaves) or past it.
// While a crowd is on the track, gates beside it are let go: a squad behind them shoots their panes instead
// of the crowd that comes at it.
std::vector<GateInView> GatesAhead(const PlayerManager& player) {
    const int soldiers = player.GetSoldierCount();
    const bool crowdAhead = EnemyCrowdManager::ActiveEnemyCount() > 0;
    std::vector<GateInView> gates;
    for (TextMesh* text : RenderRegistry::Current().texts.Items()) {
        // The squad's own "+3" as it grows is no gate.
        if (!text->Owner().ActiveInHierarchy() || text->Owner().Tf().IsChildOf(*player.player)) continue;
        const Vec3 at = text->Owner().Tf().Position();
        if (at.z < kLookNear || at.z > kLookFar || (crowdAhead && std::abs(at.x) > kMainTrack)) continue;
        if (const std::optional<float> gain = GateGain(text->Text(), soldiers)) gates.push_back({at.x, at.z, *gain});
    }
    return gates;
}

// Where the squad should run. The gates nearest ahead (those of one row across the track) come first: the
// best of them that pays, or, when they all take, the place nearest the middle that keeps clear of them.
// Gates farther on can still be reached once that row is behind. Without gates ahead, the middle of the
// track, where crowds and bosses stand.
float ChooseTarget(const PlayerManager& player) {
    const std::vector<GateInView> gates = GatesAhead(player);
    if (gates.empty()) return 0;
    float rowZ = kLookFar;
    for (const GateInView& gate : gates) rowZ = std::min(rowZ, gate.z);
    float best = 0, bestX = 0;
    std::vector<float> takers;
    for (const GateInView& gate : gates) {
        if (gate.z > rowZ + kRowDepth) continue;
        if (gate.gain < 0) takers.push_back(gate.x);
        if (gate.gain > best) best = gate.gain, bestX = gate.x;
    }
    if (best > 0) return std::clamp(bestX, -kMaxSteer, kMaxSteer);
    if (rowZ > kAvoidAhead) return 0;
    float clearX = 0, clearance = -1;
    for (float x : {0.0f, -1.1f, 1.1f, -2.2f, 2.2f, -kMaxSteer, kMaxSteer}) {
        float nearest = kMaxSteer * 2;
        for (float taker : takers) nearest = std::min(nearest, std::abs(taker - x));
        if (nearest >= kGateHalfWidth) return x;  // the first clear place, nearest the middle
        if (nearest > clearance) clearance = nearest, clearX = x;
    }
    return clearX;
}

// One finger on the screen, dragged sideways: a drag of a full screen width moves the squad by the
// steering's sensitivity. The steering takes the squad's place and the finger's where the finger comes down
// and reads each later frame's drag from there, so the press, and every drag after it, must come in frames
// of their own: a press and a move in one frame would be read as a press at the moved place, and a lift and a
// press in one frame as a lift.
class Finger {
public:
    Finger(App& game, Vec2 screen) : _game(game), _screen(screen) {}

    // At each look: aims the squad at `target`. A finger that would have to leave the screen lifts, and comes
    // down again at the next look.
    void SteerTo(float target, float squadX, float sensitivity) {
        _target = target;
        _sensitivity = sensitivity;
        if (_state == State::Dragging) {
            const float x = PointerX();
            if (x >= 0 && x <= _screen.x) {
                Push(PointerEvent::Kind::Move, {x, Height()});
            } else {
                Lift();
            }
        } else if (_state == State::Up) {
            _pressedX = squadX;
            _pressPixel = std::clamp(_screen.x / 2 + squadX / sensitivity * _screen.x, _screen.x * kPressMargin,
                                     _screen.x * (1 - kPressMargin));
            _state = State::Pressed;
            Push(PointerEvent::Kind::Down, {_pressPixel, Height()});
        }
    }
    // At every frame, before the game's: the drag of a finger that came down in the frame before begins.
    void Frame() {
        if (_state != State::Pressed) return;
        _state = State::Dragging;
        Push(PointerEvent::Kind::Move, {PointerX(), Height()});
    }
    void Lift() {
        if (_state != State::Up) Push(PointerEvent::Kind::Up, _last);
        _state = State::Up;
    }

private:
    enum class State { Up, Pressed, Dragging };

    float Height() const { return _screen.y * 0.7f; }
    float PointerX() const { return _pressPixel + (_target - _pressedX) / _sensitivity * _screen.x; }
    void Push(PointerEvent::Kind kind, Vec2 position) {
        _last = position;
        _game.World().Pointer().Push({kind, position});
    }

    App& _game;
    Vec2 _screen;
    Vec2 _last{0, 0};
    State _state = State::Up;
    float _pressedX = 0, _pressPixel = 0, _target = 0, _sensitivity = 1;
};

std::string Outcome() {
    const GameController* match = GameController::Current();
    if (match && match->winGame) return "won";
    if (match && match->loseGame) return "lost";
    return "stopped";
}

}  // namespace

std::string Bot::Play(Driver& driver, double seconds) {
    const GameRunManager* run = GameRunManager::Current();
    if (!run || !run->IsStartGame()) driver.Execute("tap Start");
    App& game = driver.Game();
    Finger finger(game, driver.Device().ScreenSize());
    const auto frames = static_cast<long>(std::lround(seconds / HeadlessHost::kFrameSeconds));
    std::string outcome = "time";
    bool sawRunning = false;
    long frame = 0;
    for (; frame < frames; ++frame) {
        run = GameRunManager::Current();
        const PlayerManager* player = PlayerManager::Current();
        // A boss that blocks the squad holds the world still; the run goes on.
        const bool running = run && run->IsRunningIgnoringBossBlock();
        if (!player || !player->player || (sawRunning && !running)) {
            outcome = Outcome();
            break;
        }
        sawRunning = sawRunning || running;
        finger.Frame();
        if (frame % kFramesPerLook == 0 && running) {
            const float sensitivity = player->playerController ? player->playerController->sensitivity : 6.0f;
            // A boss that holds the squad up stands in the middle, and no gate can be reached until it falls.
            const float target = run->BossBlocked() ? 0 : ChooseTarget(*player);
            finger.SteerTo(target, player->player->Position().x, sensitivity);
        }
        game.Frame();
    }
    finger.Lift();
    game.Frame();
    return Json::MakeObject({{"ok", true},
                             {"outcome", outcome},
                             {"seconds", static_cast<double>(frame) * HeadlessHost::kFrameSeconds}})
        .Dump();
}

}  // namespace lf
