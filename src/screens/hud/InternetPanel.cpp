/*
 * Starts a repeating connection check when set up, and closes the panel at the first check that
 * succeeds.
 */
#include "screens/hud/InternetPanel.h"

#include "screens/ScreenHelpers.h"
#include "shell/audio/SoundData.h"
#include "shell/audio/SoundManager.h"
#include "shell/connectivity/InternetVerifier.h"

namespace lf {

void InternetPanel::SetUp(bool canClose) {
    _cancel.Repeat(PollInterval, PollInterval, Clock::Scaled, [this] { CheckForInternet(); });
    SetShown(_closeBtn, canClose);
    Show();
    const SoundData* sounds = SoundData::Default();
    if (sounds && sounds->actionFailSFX && SoundManager::HasInstance())
        SoundManager::Instance().PlayOneShot(sounds->actionFailSFX, 1);
}

void InternetPanel::CheckForInternet() {
    if (!InternetVerifier::IsInternetAvailable()) return;
    // Stops the timer first, so that no further check can close the panel again.
    _cancel.Cancel();
    Close();
}

void InternetPanel::Deactive() {
    Panel::Deactive();
    // However the panel is deactivated, polling must end with it.
    _cancel.Cancel();
}

}  // namespace lf
