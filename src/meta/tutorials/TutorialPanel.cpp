/*
 * Types one localized line and closes itself: the clip is started before the typing is awaited so
 * that both run together, and it is skipped when no sound manager exists.
 */
#include "meta/tutorials/TutorialPanel.h"

#include <chrono>

#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "meta/tutorials/TalkTyping.h"
#include "shell/audio/SoundManager.h"

namespace lf {

Task<> TutorialPanel::SetUp() {
    Show();
    if (text) text->SetText("");
    std::string line = Localization::Current().Lookup(Line);
    if (sound && SoundManager::HasInstance()) SoundManager::Instance().PlayOneShot(sound, 1.0f);
    co_await talk::Slow(text, std::move(line));
    co_await Delay(std::chrono::milliseconds(1000));
    Close();
}

}  // namespace lf
