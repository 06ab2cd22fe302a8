/*
 * Fades the view in, types two localized lines with a two-second pause after each, then switches
 * its own object off. The input lock goes up before the fade and comes down at the end; the button
 * appears just before the second line.
 */
#include "meta/tutorials/TutorialEndless.h"

#include <chrono>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "meta/tutorials/TalkTyping.h"
#include "meta/tutorials/TutorialViews.h"

namespace lf {

Task<> TutorialEndless::SetUp() {
    Owner().SetActive(true);
    if (cg) cg->alpha = 0;
    tutorial_view::Show(buttonNormal, false);
    tutorial_view::Show(rectLock, true);
    tutorial_view::Show(soldier, false);
    // Each wait may outlast the panel, which a new level replaces.
    co_await tutorial_view::Fade(cg, 1, std::chrono::milliseconds(500));
    if (!IsAlive()) co_return;
    tutorial_view::Show(soldier, true);
    if (content) content->SetText("");
    co_await Talk(Localization::Current().Lookup(start));
    // Talk ends 25 ms after its last unit, so this pause is what leaves the finished line
    // readable.
    co_await Delay(std::chrono::milliseconds(2000));
    if (!IsAlive()) co_return;
    tutorial_view::Show(buttonNormal, true);
    co_await Talk(Localization::Current().Lookup(swithText));
    co_await Delay(std::chrono::milliseconds(2000));
    if (!IsAlive()) co_return;
    tutorial_view::Show(rectLock, false);
    tutorial_view::Show(buttonNormal, false);
    Owner().SetActive(false);
}

Task<> TutorialEndless::Talk(std::string text) { co_await talk::Typed(content, std::move(text)); }

}  // namespace lf
