// The sound manager's assets: its player object "SoundHandler" and the sound configuration "Sound Data".
#include <memory>
#include <string>

#include "engine/data/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "shell/audio/SoundData.h"
#include "shell/audio/SoundHandler.h"
#include "shell/audio/SoundManager.h"
#include "templates/sounds/GameSounds.h"

namespace lf {
namespace {

// Fills the sound configuration from the shared clips of GameSounds and registers it, next to a
// template for the player object, under the names SoundManager declares. The configuration is
// registered as a function, so the clips are fetched when MakeSoundData runs.
std::unique_ptr<SoundData> MakeSoundData() {
    auto data = std::make_unique<SoundData>();
    data->purchaseSFX = GameSounds::Purchase();
    data->actionFailSFX = GameSounds::ActionFail();
    data->clickSFXs = {GameSounds::Click(), GameSounds::ClickOpen(), GameSounds::ClickClose()};
    data->gameThemes = GameSounds::Themes();
    data->gateHitSound = GameSounds::GateHit();
    data->playerWin = GameSounds::PlayerWin();
    data->bossDie = GameSounds::BossDie();
    data->enemySounds = GameSounds::EnemyAmbience();
    data->changeWeaponSound = GameSounds::ChangeWeapon();
    data->soldierTalkSound = GameSounds::SoldierTalk();
    return data;
}

}  // namespace

void RegisterSounds() {
    // Comes first because the getters wait until the sounds are made; the sooner the background
    // work starts, the shorter MakeSoundData waits.
    GameSounds::Prepare();
    Templates::Register(std::string(SoundManager::HANDLER), [](SceneObject& root) { root.Add<SoundHandler>(); });
    Assets::Register<SoundData>(std::string(SoundManager::DATA), MakeSoundData);
}

}  // namespace lf
