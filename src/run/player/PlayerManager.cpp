/*
 * Passes each change of the run state on to steering, volley fire and the projectiles, skipping
 * scene references that are not set. The expected order is InitGame, StartGame, any number of
 * pauses and resumes, then OnGameStop. _start remembers the player's start through a pause.
 */
#include "run/player/PlayerManager.h"

#include "level/crowd/EnemyCrowdManager.h"
#include "run/camera/CameraShaker.h"
#include "run/player/PlayerController.h"
#include "run/player/SkinPlayer.h"
#include "run/projectiles/ProjectileMovementManager.h"
#include "run/squad/CrowdManager.h"
#include "run/weapons/CrowdConeShooter.h"
#include "run/weapons/PlayerLoadoutController.h"
#include "shell/haptics/Vibrator.h"

namespace lf {

void PlayerManager::InitGame(int32_t amountInit) {
    // Cleared so that a resume event arriving before the player's start does not set the squad
    // moving.
    _start = false;
    if (playerLoadout) playerLoadout->Init();
    if (playerController) playerController->InitGame();
    if (crowdConeShooter) crowdConeShooter->HandleStop();
    if (crowdManager) crowdManager->InitGame(amountInit);
    if (EnemyCrowdManager* enemies = EnemyCrowdManager::Current()) enemies->InitGame(player.Get());
}

void PlayerManager::StartGame() {
    _start = true;
    Play();
}

// Shared by the first start and by a resume, so steering begins afresh from the squad's present
// position both times.
void PlayerManager::Play() {
    if (crowdConeShooter) crowdConeShooter->HandlePlay();
    if (playerController) playerController->StartGame();
    ProjectileMovementManager::Instance().HandleGamePlay();
}

// Leaves _start set, which is what lets OnGamePlay resume; OnGameStop clears it, and after that
// only StartGame gets things going again.
void PlayerManager::OnGamePause() {
    if (crowdConeShooter) crowdConeShooter->HandlePause();
    if (playerController) playerController->PauseGame();
    ProjectileMovementManager::Instance().HandleGamePause();
}

void PlayerManager::OnGamePlay() {
    if (_start) Play();
}

void PlayerManager::OnGameStop() {
    _start = false;
    if (crowdConeShooter) crowdConeShooter->HandleStop();
    if (playerController) playerController->Stop();
    ProjectileMovementManager::Instance().HandleGameStop();
}

void PlayerManager::OnClaimWeaponBonus(int32_t weaponIndex) {
    if (playerLoadout) playerLoadout->OnWeaponClaim(weaponIndex);
    Vibrator::Vibrate(VibrationPresetType::TireDes);
    CameraShaker::Instance().ShakeLight();
}

int32_t PlayerManager::GetSoldierCount() const { return crowdManager ? crowdManager->AgentCount() : 0; }

float PlayerManager::GetDPS() const { return playerLoadout ? playerLoadout->GetDPS() : 0.0f; }

void PlayerManager::DisableMesh() {
    Transform* root = player.Get();
    if (!root) return;
    // Looks at direct children only and passes over those without a SkinPlayer.
    for (size_t i = 0; i < root->ChildCount(); ++i)
        if (SkinPlayer* skin = root->Child(i).Owner().Get<SkinPlayer>()) skin->DisableMesh();
}

}  // namespace lf
