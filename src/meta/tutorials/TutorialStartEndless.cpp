/*
 * Runs the hint as one coroutine that fades the view in, types two lines into the same label and
 * then frees input. IsAlive is tested after the waits, as the view can go with its panel
 * meanwhile.
 */
#include "meta/tutorials/TutorialStartEndless.h"

#include <chrono>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "foundation/config/Global.h"
#include "meta/tutorials/TalkTyping.h"
#include "meta/tutorials/TutorialViews.h"

namespace lf {

Task<> TutorialStartEndless::SetUp() {
    Owner().SetActive(true);
    if (cg) cg->alpha = 0;
    tutorial_view::Show(rectLock, true);
    tutorial_view::Show(soldier, false);
    tutorial_view::Show(hand, false);
    co_await tutorial_view::Fade(cg, 1, std::chrono::milliseconds(500));
    if (!IsAlive()) co_return;
    tutorial_view::Show(soldier, true);
    tutorial_view::Show(hand, false);
    if (content) content->SetText("");
    // Any level but 2 gets the line that does not congratulate on a win.
    const std::string& first = Global::CurrentMainLevel() == WinLevel ? startWin : startAfterWin;
    co_await Talk(Localization::Current().Lookup(first));
    co_await Delay(std::chrono::milliseconds(2000));
    if (!IsAlive()) co_return;
    co_await Talk(Localization::Current().Lookup(tapButton));
    if (!IsAlive()) co_return;
    tutorial_view::Show(hand, true);
    // The lock goes last, so no tap gets through before the hand shows where to tap.
    tutorial_view::Show(rectLock, false);
}

Task<> TutorialStartEndless::Talk(std::string text) { co_await talk::Typed(content, std::move(text)); }

}  // namespace lf
