#pragma once
// The player's side as match control, the level builder, the start buttons and lane content see it: one
// call starts, pauses, resumes or stops steering, the squad, volley fire and the shots together.
#include <cstdint>

#include "foundation/singletons/MonoSingleton.h"

namespace lf {

class CrowdConeShooter;
class CrowdManager;
class PlayerController;
class PlayerLoadoutController;

class PlayerManager : public MonoSingleton<PlayerManager> {
public:
    Ref<PlayerController> playerController;
    Ref<CrowdManager> crowdManager;
    Ref<PlayerLoadoutController> playerLoadout;
    Ref<CrowdConeShooter> crowdConeShooter;
    Ref<Transform> player;  // the squad root: the enemy crowd's target; its direct children are the soldiers

    // A new level with `amountInit` soldiers: steering at the origin, fire stopped, the squad rebuilt.
    void InitGame(int32_t amountInit);
    void StartGame();
    void OnGamePause();
    // Resumes only a run that the player has started in this level.
    void OnGamePlay();
    void OnGameStop();
    void OnClaimWeaponBonus(int32_t weaponIndex);

    bool IsStarted() const { return _start; }
    int32_t GetSoldierCount() const;
    float GetDPS() const;
    // Debug: every soldier switches to its alternative look.
    void DisableMesh();

private:
    void Play();

    bool _start = false;
};

}  // namespace lf
