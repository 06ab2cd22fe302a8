#include "shell/startup/StartHandler.h"

#include "engine/core/Failures.h"
#include "engine/core/Random.h"
#include "shell/audio/SoundData.h"
#include "shell/audio/SoundManager.h"
#include "shell/scenes/TransitionGameplay.h"

namespace lf {

void StartHandler::Start() {
    try {
        if (const SoundData* data = SoundData::Default(); data && !data->gameThemes.empty()) {
            const auto index = Random::World().Range(0, static_cast<int32_t>(data->gameThemes.size()));
            SoundManager::Instance().PlayMusic(data->gameThemes[static_cast<size_t>(index)], SoundManager::kKeepVolume);
        }
        // TODO: PlayerDataTracker.PlayType = "start" and MainController.StartLevel(true), when run control
        // lands; the level's set-up then takes the loading screen down. Until then the screen goes at once.
        TransitionGameplay::Instance().Release().Forget();
    } catch (...) {
        Failures::ReportCurrent("StartHandler.Start");
    }
}

}  // namespace lf
