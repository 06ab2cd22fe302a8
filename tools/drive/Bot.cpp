#include "drive/Bot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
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
#include "level/obstacles/Coin.h"
#include "level/obstacles/ContainmentPod.h"
#include "level/obstacles/RewardObstacle.h"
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
constexpr float kMaxSteer = 3.0f;       // metres either side of the middle: the steering's reach
constexpr float kMainTrack = 2.3f;      // metres either side of the middle that the main track's gates reach
constexpr float kAvoidAhead = 12;       // metres ahead in which a gate that takes is steered around
constexpr float kGateHalfWidth = 1.3f;  // metres from a gate's label that its pane reaches
constexpr float kPressMargin = 0.05f;   // of the screen width kept clear at either side where the finger comes down
constexpr float kCrowdNear = 22;        // metres: a crowd this close is faced, not left for a side lane
// Obstacles: those within this far are shot at; one in the squad's path nearer than the last is run around.
constexpr float kShootFar = 40, kRunAround = 6;
constexpr float kObstacleHalfWidth = 1.2f;  // metres from an obstacle's middle that it and the squad may meet
constexpr float kRewardsBehind = 16;        // metres behind a lane's obstacle in which its reward gates wait
// What a coin marker or a weapon pickup on an obstacle is worth against soldiers a gate gives.
constexpr float kCoinWorth = 1.5f, kPickupWorth = 3;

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

// A tire tower, barrel, barrier or pod ahead, read from its hit-point label and what it shows it carries.
struct ObstacleInView {
    float x = 0, z = 0, worth = 0;
};

struct TrackInView {
    std::vector<GateInView> gates;
    std::vector<ObstacleInView> obstacles;
    float crowdZ = std::numeric_limits<float>::infinity();  // the nearest enemy ahead
};

// Everything a player reads off the track: the gates' numbers, the obstacles with their coin marks, pickups
// and soldiers in pods, and where the nearest enemy walks. A gate stays in view until the squad has run into
// it (its label then leaves) or past it.
TrackInView LookAtTrack(const PlayerManager& player) {
    const int soldiers = player.GetSoldierCount();
    TrackInView view;
    for (const Transform* enemy : EnemyCrowdManager::ActiveEnemyTransforms())
        if (enemy && enemy->Position().z > 0) view.crowdZ = std::min(view.crowdZ, enemy->Position().z);
    for (TextMesh* text : RenderRegistry::Current().texts.Items()) {
        SceneObject& owner = text->Owner();
        // The squad's own "+3" as it grows is no gate, nor is a coin's pop-up.
        if (!owner.ActiveInHierarchy() || owner.Tf().IsChildOf(*player.player) || owner.GetInParent<Coin>()) continue;
        const Vec3 at = owner.Tf().Position();
        if (at.z < kLookNear || at.z > kShootFar) continue;
        if (const RewardObstacle* obstacle = owner.GetInParent<RewardObstacle>()) {
            if (text == obstacle->hpText.Get()) {
                const float worth =
                    (obstacle->CoinBonus() ? kCoinWorth : 0) + (obstacle->CarriedPickup() ? kPickupWorth : 0);
                view.obstacles.push_back({obstacle->Tf().Position().x, obstacle->Tf().Position().z, worth});
            }
            continue;
        }
        if (const ContainmentPod* pod = owner.GetInParent<ContainmentPod>()) {
            if (text == pod->hpText.Get() && !pod->IsDestroyed())
                view.obstacles.push_back(
                    {pod->Tf().Position().x, pod->Tf().Position().z, static_cast<float>(pod->Reward())});
            continue;
        }
        if (at.z > kLookFar) continue;
        if (const std::optional<float> gain = GateGain(text->Text(), soldiers))
            view.gates.push_back({at.x, at.z, *gain});
    }
    // An obstacle in a side lane gives the reward gates waiting behind it.
    for (ObstacleInView& obstacle : view.obstacles) {
        if (std::abs(obstacle.x) <= kMainTrack) continue;
        for (const GateInView& gate : view.gates)
            if (std::abs(gate.x - obstacle.x) < kGateHalfWidth && gate.z > obstacle.z &&
                gate.z < obstacle.z + kRewardsBehind)
                obstacle.worth += gate.gain;
    }
    return view;
}

// The place nearest `wanted` among those the squad can stand at that keeps clear of everything in `blocked`.
float ClearPlace(float wanted, const std::vector<float>& blocked, float clearance) {
    float bestX = wanted, bestDistance = std::numeric_limits<float>::infinity();
    float mostRoom = -1, roomiestX = wanted;
    for (float x = -kMaxSteer; x <= kMaxSteer + 0.01f; x += 0.5f) {
        float nearest = kMaxSteer * 4;
        for (float other : blocked) nearest = std::min(nearest, std::abs(other - x));
        if (nearest >= clearance && std::abs(x - wanted) < bestDistance) bestDistance = std::abs(x - wanted), bestX = x;
        if (nearest > mostRoom) mostRoom = nearest, roomiestX = x;
    }
    return std::isfinite(bestDistance) ? bestX : roomiestX;
}

// Where the squad should run. The gates nearest ahead (those of one row across the track) come first: the
// best of them that pays, or, when they all take, the place nearest the middle that keeps clear of them.
// Gates farther on can still be reached once that row is behind. Without a gate to take, the obstacle that
// pays best is shot at: a side lane's for the gates behind it while no crowd is near, one on the track for
// its coins, pickup or soldiers. Else the middle of the track, where crowds and bosses stand. Whatever the
// aim, an obstacle about to reach the squad is run around, as are gates that take.
float ChooseTarget(const PlayerManager& player) {
    const TrackInView view = LookAtTrack(player);
    const bool crowdNear = view.crowdZ < kCrowdNear;
    float rowZ = kLookFar;
    for (const GateInView& gate : view.gates)
        if (!crowdNear || std::abs(gate.x) <= kMainTrack) rowZ = std::min(rowZ, gate.z);
    float best = 0, target = 0;
    bool aimed = false;
    std::vector<float> takers;
    for (const GateInView& gate : view.gates) {
        if (gate.z > rowZ + kRowDepth || (crowdNear && std::abs(gate.x) > kMainTrack)) continue;
        if (gate.gain < 0 && gate.z < kAvoidAhead) takers.push_back(gate.x);
        if (gate.gain > best) best = gate.gain, target = gate.x, aimed = true;
    }
    if (!aimed) {
        float bestWorth = 0;
        for (const ObstacleInView& obstacle : view.obstacles) {
            const bool sideLane = std::abs(obstacle.x) > kMainTrack;
            if ((sideLane && crowdNear) || (!sideLane && obstacle.z < kRunAround)) continue;
            if (obstacle.worth > bestWorth) bestWorth = obstacle.worth, target = obstacle.x, aimed = true;
        }
    }
    target = std::clamp(target, -kMaxSteer, kMaxSteer);
    // Obstacles standing in the way within a few metres, and gates that take, are kept clear of.
    std::vector<float> blocked;
    for (const ObstacleInView& obstacle : view.obstacles)
        if (std::abs(obstacle.x) <= kMainTrack && obstacle.z < kRunAround) blocked.push_back(obstacle.x);
    bool inTheWay = false;
    for (float x : blocked) inTheWay = inTheWay || std::abs(x - target) < kObstacleHalfWidth;
    if (inTheWay) return ClearPlace(target, blocked, kObstacleHalfWidth);
    if (aimed) return target;
    for (float x : blocked) takers.push_back(x);
    return takers.empty() ? 0 : ClearPlace(0, takers, kGateHalfWidth);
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
