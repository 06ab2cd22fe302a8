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
#include "run/match/GameController.h"
#include "run/player/PlayerController.h"
#include "run/player/PlayerManager.h"
#include "run/state/GameRunManager.h"
#include "shell/startup/App.h"

namespace lf {
namespace {

constexpr int kFramesPerLook = 6;  // a player glances at the track ten times a second
// Metres ahead in which gates count; nearer, the squad is already in the gate, whose label then leaves.
constexpr float kLookNear = 1, kLookFar = 30;
constexpr float kMaxSteer = 2.9f;       // metres either side of the middle
constexpr float kAvoidAhead = 12;       // metres ahead in which a gate that takes is steered around
constexpr float kGateHalfWidth = 1.3f;  // metres from a gate's label that its pane reaches
constexpr float kRepressShare = 0.4f;   // of the screen width from the press before the finger lifts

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

// The x of the best gate in view; without one, the middle of the track, where crowds and bosses stand, or
// the nearest place beside it that keeps clear of the gates that take.
float ChooseTarget(const PlayerManager& player) {
    const int soldiers = player.GetSoldierCount();
    float best = 0, bestX = 0, bestZ = kLookFar;
    std::vector<float> takers;
    for (TextMesh* text : RenderRegistry::Current().texts.Items()) {
        // The squad's own "+3" as it grows is no gate.
        if (!text->Owner().ActiveInHierarchy() || text->Owner().Tf().IsChildOf(*player.player)) continue;
        const Vec3 at = text->Owner().Tf().Position();
        if (at.z < kLookNear || at.z > kLookFar) continue;
        const std::optional<float> gain = GateGain(text->Text(), soldiers);
        if (gain && *gain < 0 && at.z < kAvoidAhead) takers.push_back(at.x);
        // The nearest gate that pays wins over a better one farther on, which can still be reached later.
        if (gain && *gain > 0 && (at.z < bestZ - 4 || (at.z < bestZ + 4 && *gain > best))) {
            best = *gain;
            bestX = at.x;
            bestZ = at.z;
        }
    }
    if (best > 0) return std::clamp(bestX, -kMaxSteer, kMaxSteer);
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
// steering's sensitivity.
class Finger {
public:
    Finger(App& game, Vec2 screen) : _game(game), _screen(screen) {}

    void SteerTo(float target, float squadX, float sensitivity) {
        if (!_down || std::abs(Offset(target, sensitivity)) > _screen.x * kRepressShare) Press(squadX);
        Push(PointerEvent::Kind::Move, {_screen.x / 2 + Offset(target, sensitivity), _screen.y * 0.7f});
    }
    void Lift() {
        if (_down) Push(PointerEvent::Kind::Up, _last);
        _down = false;
    }

private:
    float Offset(float target, float sensitivity) const { return (target - _pressedX) / sensitivity * _screen.x; }
    void Press(float squadX) {
        Lift();
        _pressedX = squadX;
        _down = true;
        Push(PointerEvent::Kind::Down, {_screen.x / 2, _screen.y * 0.7f});
    }
    void Push(PointerEvent::Kind kind, Vec2 position) {
        _last = position;
        _game.World().Pointer().Push({kind, position});
    }

    App& _game;
    Vec2 _screen;
    Vec2 _last{0, 0};
    bool _down = false;
    float _pressedX = 0;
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
        if (frame % kFramesPerLook == 0 && running) {
            const float sensitivity = player->playerController ? player->playerController->sensitivity : 6.0f;
            finger.SteerTo(ChooseTarget(*player), player->player->Position().x, sensitivity);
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
