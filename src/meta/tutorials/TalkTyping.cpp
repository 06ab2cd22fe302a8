#include "meta/tutorials/TalkTyping.h"

#include <chrono>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "shell/audio/SoundData.h"
#include "shell/audio/SoundManager.h"

namespace lf::talk {
namespace {

size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

}  // namespace

// Each unit is due `perUnit` after the one before, counted from the start, so that waits which end on a later
// frame do not add up: a line of n units takes n times `perUnit`.
Task<> TypeOut(Ref<Text> content, std::string text, std::chrono::milliseconds perUnit) {
    const double start = Time::Now(Clock::Scaled);
    const double unit = std::chrono::duration<double>(perUnit).count();
    const std::vector<std::string> prefixes = Prefixes(text);
    for (size_t i = 0; i < prefixes.size(); ++i) {
        if (content) content->SetText(prefixes[i]);
        const double left = start + unit * static_cast<double>(i + 1) - Time::Now(Clock::Scaled);
        if (left > 0) co_await Delay(Seconds(left));
    }
}

std::vector<std::string> Prefixes(const std::string& text) {
    std::vector<std::string> prefixes;
    size_t at = 0;
    while (at < text.size()) {
        const size_t length = std::min(Utf8Length(static_cast<unsigned char>(text[at])), text.size() - at);
        if (length == 4) prefixes.push_back(text.substr(0, at));
        at += length;
        prefixes.push_back(text.substr(0, at));
    }
    return prefixes;
}

Task<> Typed(Ref<Text> content, std::string text) {
    if (content) {
        // The size that fits the whole line, kept while it is typed, so that the letters do not shrink as it grows.
        content->autoSize = true;
        content->SetText(text);
        const float size = content->DrawnFontSize();
        content->autoSize = false;
        content->SetFontSize(size);
        content->SetText("");
    }
    if (SoundData* sounds = SoundData::Default(); sounds && SoundManager::HasInstance())
        SoundManager::Instance().PlayOneShot(sounds->soldierTalkSound, 1.0f);
    co_await TypeOut(content, std::move(text), std::chrono::milliseconds(25));
}

Task<> Slow(Ref<Text> content, std::string text) {
    co_await TypeOut(content, std::move(text), std::chrono::milliseconds(40));
}

void Instant(const Ref<Text>& content, const std::string& text) {
    if (content) content->SetText(text);
    if (text.empty()) return;
    if (SoundData* sounds = SoundData::Default(); sounds && sounds->soldierTalkSound && SoundManager::HasInstance())
        SoundManager::Instance().PlayOneShot(sounds->soldierTalkSound, 1.0f);
}

}  // namespace lf::talk
