/*
 * Plays a randomly picked theme when the default sound data has one, then starts the level as a
 * detached task. Missing data or an empty list skips only the music.
 */
#include "shell/startup/StartHandler.h"

#include "engine/core/Failures.h"
#include "engine/core/Random.h"
#include "run/flow/MainController.h"
#include "services/analytics/PlayerDataTracker.h"
#include "shell/audio/SoundData.h"
#include "shell/audio/SoundManager.h"

namespace lf {

void StartHandler::Start() {
    try {
        if (const SoundData* data = SoundData::Default(); data && !data->gameThemes.empty()) {
            // The test above ensures at least one theme, so the range never starts out empty.
            const auto index = Random::World().Range(0, static_cast<int32_t>(data->gameThemes.size()));
            SoundManager::Instance().PlayMusic(data->gameThemes[static_cast<size_t>(index)], SoundManager::kKeepVolume);
        }
        // The level's set-up takes the loading screen down once the level is built.
        PlayerDataTracker::SetPlayType("start");
        MainController::Instance().StartLevel(true).Forget();
    } catch (...) {
        Failures::ReportCurrent("StartHandler.Start");
    }
}

}  // namespace lf
