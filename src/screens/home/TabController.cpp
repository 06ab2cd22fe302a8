/*
 * Finds the tabs and buttons below its object, switches between tabs and animates the bar to
 * match. SetTab hides the old tab, sets up the new one and starts LayOut without waiting for it.
 * LayOut resizes and moves the buttons, then clears the busy flag SetTab raised. Tabs and buttons
 * are paired by index, so both must sit in the same order in the hierarchy.
 */
#include "screens/home/TabController.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "engine/ui/RectTransform.h"
#include "screens/home/ITab.h"
#include "screens/home/TabButton.h"
#include "shell/ui/panels/Panel.h"

namespace lf {
namespace {

// The running layout tweens, shared by every tab bar of the world.
struct LayoutTasks {
    std::vector<Task<>> tasks;
};

std::vector<Task<>>& SharedTasks() { return Engine::Current().Static<LayoutTasks>().tasks; }

// Wraps a tween in a task, so that it can wait in the list and be handed to WhenAll.
Task<> Await(Tween tween) { co_await tween.Ended(); }

}  // namespace

void TabController::OnEnable() {
    _tabs.clear();
    std::vector<Panel*> panels;
    Owner().GetAllInChildren<Panel>(panels, true);
    for (Panel* panel : panels)
        if (auto* tab = dynamic_cast<ITab*>(panel)) _tabs.push_back(tab);
    std::vector<TabButton*> buttons;
    Owner().GetAllInChildren<TabButton>(buttons, true);
    _buttons.assign(buttons.begin(), buttons.end());
    _buttonHolder =
        Ref<RectTransform>(!buttons.empty() ? static_cast<RectTransform*>(buttons.front()->Tf().Parent()) : nullptr);
    for (TabButton* button : buttons) button->UpdateState(false);
    _isBusy = false;
    // The index is unchanged here, so SetTab hides nothing and just sets up, marks and lays out
    // the current tab.
    SetTab(currentTabIndex);
}

void TabController::SetTab(int index) {
    // A switch asked for while the bar is still moving is dropped, not queued.
    if (_isBusy) return;
    _isBusy = true;
    const auto valid = [this](int i) { return i >= 0 && static_cast<size_t>(i) < _tabs.size(); };
    const auto button = [this](int i) {
        return i >= 0 && static_cast<size_t>(i) < _buttons.size() ? _buttons[static_cast<size_t>(i)].Get() : nullptr;
    };
    // An index out of range leaves the current tab selected, which is then set up again.
    if (index != currentTabIndex && valid(index)) {
        if (valid(currentTabIndex)) _tabs[static_cast<size_t>(currentTabIndex)]->Hide();
        if (TabButton* old = button(currentTabIndex)) old->UpdateState(false);
        currentTabIndex = index;
    }
    if (valid(currentTabIndex)) _tabs[static_cast<size_t>(currentTabIndex)]->SetUp();
    if (TabButton* current = button(currentTabIndex)) current->UpdateState(true);
    LayOut(currentTabIndex).Forget();
}

Task<> TabController::LayOut(int selected) {
    const Ref<TabController> self(this);
    std::vector<Task<>>& tasks = SharedTasks();
    const size_t count = _buttons.size();
    const float width = _buttonHolder ? _buttonHolder->Size().x : 0;
    const Vec2 wide = TabButton::GetTextureSize();
    // The unselected buttons share what the wide one leaves: a 1000 bar with a 400 wide button and
    // three buttons gives (1000 - 400) / 2 = 300 each. With the middle one selected, the centres
    // are -350, 0 and 350.
    const float narrow = count > 1 ? (width - wide.x) / static_cast<float>(count - 1) : width;
    float x = -width / 2;
    const Seconds duration{animDuration};
    for (size_t i = 0; i < count; ++i) {
        TabButton* button = _buttons[i].Get();
        if (!button) continue;
        auto& rect = static_cast<RectTransform&>(button->Tf());
        const Vec2 size = static_cast<int>(i) == selected ? wide : Vec2(narrow, rect.Size().y);
        const Vec2 position{x + size.x / 2, rect.AnchoredPosition().y};
        RectTransform* target = &rect;
        tasks.push_back(Await(Tween::FromTo(rect.AnchoredPosition(), position, duration, [target](Vec2 value) {
                                  target->SetAnchoredPosition(value);
                              }).SetLink(rect.Owner())));
        tasks.push_back(Await(Tween::FromTo(rect.SizeDelta(), size, duration, [target](Vec2 value) {
                                  target->SetSizeDelta(value);
                              }).SetLink(rect.Owner())));
        x += size.x;
    }
    co_await WhenAll(std::move(tasks));
    tasks.clear();
    // The controller may have been destroyed during the wait, so its flag is touched only through
    // the live reference.
    if (self) _isBusy = false;
}

}  // namespace lf
