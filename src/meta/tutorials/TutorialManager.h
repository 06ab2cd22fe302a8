#pragma once
// Runs the one-time lessons of the first runs that belong to no screen: the start-game talk at the first level,
// the check of the endless intro, and the two stops of the first endless run that teach the weapon pickups.
// Each is kept from running again by a flag in the key-value store.
#include <chrono>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

class Transform;
class WeaponBonus;

class TutorialManager : public MonoSingleton<TutorialManager> {
public:
    static constexpr const char* StartGameKey = "TUTORIAL_STARTGAME";
    static constexpr const char* EndlessKey = "TUTORIAL_ENDLESS";
    static constexpr const char* UnlockWeaponKey = "TUTORIAL_UNLOCK_WEAPON";
    static constexpr int MaxWeaponBonuses = 4;
    // The pause between the start tap of the first endless run and its first stop.
    static constexpr int UnlockWeaponDelayMs = 7850;

    // The game world that the start-game talk moves; the map's world when not set.
    Ref<Transform> worldTrans;
    // The pickups of the weapon lesson, nearest first.
    std::vector<Ref<WeaponBonus>> weaponBonus;

    Task<> TutorialStartGame();
    // Starts the endless intro on the main panel the first time, and returns at once.
    Task<> TutorialEndless();
    // The weapon lesson of the first endless run; returns at once otherwise. It ends with its run.
    Task<> TutorialUnlockWeapon();

    void CacheTutorialWeaponBonuses();
    void HighlightTutorialWeaponBonuses(int layer, int startIndex, int count);
    void RestoreWeaponBonusHighlights();
    void ClearWeaponBonus();

private:
    // A root that outlives the game scene, kept from its creation on, as it may be asked for before it starts.
    void Awake() override;
    Transform* World();
    // Moves the world there; false when it went before the end.
    Task<bool> MoveWorld(Vec3 to, std::chrono::milliseconds duration);
    Task<> UnlockWeaponSteps(int32_t build);

    bool _unlockWeaponRunning = false;
};

}  // namespace lf
