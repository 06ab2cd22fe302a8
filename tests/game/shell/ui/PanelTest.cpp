/*
 * Follows panels through the manager: created inactive from a template key, put on the stack when
 * shown, and on closing hidden, destroyed and released. A log of the shown and hidden events, with
 * the object's active state at that moment, fixes the order of these steps. Most effects of Show
 * and Close are checked right after the call, while destruction needs a further Frame(). The other
 * tests cover failed creations, lookup by type, closing all panels and how initialisation spreads
 * to nested panels.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/shell/ui/PanelFixture.h"
#include "shell/ui/panels/PanelAssetHandle.h"

namespace lf {
namespace {

using test::PanelFixture;
using test::RegisterPanel;

class DialogPanel : public Panel {
public:
    int postInits = 0;
    void PostInit() override {
        // The base version passes the call on to panels nested below, so an override that leaves
        // it out stops the spreading at that panel.
        Panel::PostInit();
        ++postInits;
    }
};
// Derived from DialogPanel, so that a lookup that accepted subclasses would be caught.
class PausePanel : public DialogPanel {};
class OtherPanel : public Panel {};

class Panels : public PanelFixture {
protected:
    Panels() {
        RegisterPanel<DialogPanel>("prefab-ui-test-dialog");
        RegisterPanel<PausePanel>("prefab-ui-test-pause");
        RegisterPanel<OtherPanel>("prefab-ui-test-other");
        PanelManager::OnPanelShownEvent().Connect([this](Panel& panel) {
            log.push_back("shown " + panel.Owner().Name() + (panel.Owner().ActiveSelf() ? " active" : " inactive"));
        });
        PanelManager::OnPanelHiddenEvent().Connect([this](Panel& panel) {
            log.push_back("hidden " + panel.Owner().Name() + (panel.Owner().ActiveSelf() ? " active" : " inactive"));
        });
    }

    std::vector<std::string> log;
};

TEST_F(Panels, ACreatedPanelIsHiddenUntilShownAndThenOnTheStackOnce) {
    Ref<DialogPanel> panel = Create<DialogPanel>("prefab-ui-test-dialog");
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->Owner().ActiveSelf());
    EXPECT_EQ(panel->postInits, 1);
    // Creating a panel does not open it: the lookup and the stack ignore it until Show, although
    // its asset is already held.
    EXPECT_EQ(manager.GetPanel<DialogPanel>(), nullptr);
    EXPECT_TRUE(manager.Stack().empty());
    EXPECT_EQ(PanelAssetHandle::HeldCount("prefab-ui-test-dialog"), 1);

    panel->Show();
    panel->Show();
    EXPECT_TRUE(panel->Owner().ActiveInHierarchy());
    // One entry for two calls, so the second Show raised nothing. It reads "inactive" because the
    // event comes before the object is switched on.
    EXPECT_EQ(log, std::vector<std::string>{"shown prefab-ui-test-dialog inactive"});
    EXPECT_EQ(manager.GetPanel<DialogPanel>(), panel.Get());
    EXPECT_EQ(manager.Stack().size(), 1u);
    EXPECT_EQ(manager.Panels().size(), 1u);
}

TEST_F(Panels, CloseCompletesTheWaitOnceThenHidesDestroysAndReleases) {
    Ref<DialogPanel> panel = Create<DialogPanel>("prefab-ui-test-dialog");
    panel->Show();
    std::vector<std::string> order;
    // The state is read when onClosed is raised, so the plain "closed" expected below means that
    // the object was already inactive by then.
    panel->onClosed.Connect([&] { order.push_back(panel->Owner().ActiveSelf() ? "closed active" : "closed"); });
    struct Waiter {
        // A static function taking its arguments by value or pointer: the coroutine keeps copies
        // of them, whereas the captures of a temporary lambda would be gone when it resumes. The
        // counter must outlive the wait.
        static Task<> Wait(Ref<DialogPanel> panel, int* done) {
            co_await panel->WaitForClose();
            ++*done;
        }
    };
    int waits = 0;
    Task<> waiting = Waiter::Wait(panel, &waits);

    panel->Close();
    // The waiter resumes inside Close itself; no frame has run since.
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(log.back(), "hidden prefab-ui-test-dialog inactive");
    EXPECT_EQ(order, std::vector<std::string>{"closed"});
    EXPECT_TRUE(manager.Stack().empty());
    EXPECT_EQ(manager.GetPanel<DialogPanel>(), nullptr);
    Frame();
    EXPECT_FALSE(panel);
    EXPECT_EQ(PanelAssetHandle::HeldCount(), 0);
}

TEST_F(Panels, ClosingAPanelNeverShownRaisesNothingAndStillReleasesIt) {
    Ref<DialogPanel> panel = Create<DialogPanel>("prefab-ui-test-dialog");
    panel->Close();
    Frame();
    EXPECT_FALSE(panel);
    // No shown event was raised for this panel, so a hidden one would have no counterpart.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(PanelAssetHandle::HeldCount(), 0);
}

// Starts a creation and destroys the manager in the same frame, so that the loading ends without it.
class LoadThenDestroy : public Component {
public:
    SceneObject* manager = nullptr;
    Task<Ref<DialogPanel>> loading;

private:
    // After the tasks phase, so that the loading resumes only in the next frame, after the destruction.
    void LateUpdate() override {
        // The pointer is cleared after use, so the creation and the destruction happen in a single
        // frame.
        if (!manager) return;
        loading = PanelManager::CreateAsync<DialogPanel>("prefab-ui-test-dialog");
        SceneObject::Destroy(manager);
        manager = nullptr;
    }
};

TEST_F(Panels, FailedCreationsLeaveNothingBehind) {
    RegisterPanel("prefab-ui-test-empty", [](SceneObject&) {});
    // Measured after the template is registered and before any creation, so a leftover instance
    // would show up as a difference.
    const size_t objects = engine.LiveObjectCount();
    try {
        Create<DialogPanel>("prefab-ui-test-empty");
        ADD_FAILURE() << "created";
    } catch (const PanelError& error) {
        EXPECT_STREQ(error.what(), "Addressable prefab-ui-test-empty does not contain DialogPanel.");
    }
    // The wrong panel type counts as missing too.
    EXPECT_THROW(Create<OtherPanel>("prefab-ui-test-dialog"), PanelError);
    Frame();
    EXPECT_EQ(engine.LiveObjectCount(), objects);
    EXPECT_EQ(PanelAssetHandle::HeldCount(), 0);

    // The manager goes while the template loads: the creation is cancelled.
    auto& starter = SceneObject::Create("Starter").Add<LoadThenDestroy>();
    starter.manager = &canvasObject;
    // Runs the LateUpdate that starts the loading; before this frame the component holds no
    // started task to move out.
    Frame();
    try {
        Await(std::move(starter.loading));
        ADD_FAILURE() << "created";
    } catch (const PanelLoadCanceled& canceled) {
        EXPECT_STREQ(canceled.what(), "PanelManager was destroyed while loading a panel.");
    }
    // The manager and its canvas object are destroyed by now, so the fixture's references to them
    // must not be used in the rest of this test.
    EXPECT_EQ(PanelManager::Instance(), nullptr);
    try {
        Create<DialogPanel>("prefab-ui-test-dialog");
        ADD_FAILURE() << "created";
    } catch (const PanelError& error) {
        EXPECT_STREQ(error.what(), "PanelManager is unavailable.");
    }
    EXPECT_EQ(PanelAssetHandle::HeldCount(), 0);
}

TEST_F(Panels, GetPanelMatchesTheExactTypeOnly) {
    Create<PausePanel>("prefab-ui-test-pause")->Show();
    // The open PausePanel is also a DialogPanel, yet asking for the base type finds nothing.
    EXPECT_EQ(manager.GetPanel<DialogPanel>(), nullptr);
    ASSERT_NE(manager.GetPanel<PausePanel>(), nullptr);
    EXPECT_EQ(manager.GetPanel(0), manager.GetPanel<PausePanel>());
    // An index past the end gives null, not an error.
    EXPECT_EQ(manager.GetPanel(1), nullptr);
}

class FailingPanel : public Panel {
public:
    void Close() override { throw std::runtime_error("cannot close"); }
};

TEST_F(Panels, CloseAllClosesEveryOpenPanelButTheExcludedDespiteFailures) {
    manager.CloseAll();  // nothing open: nothing happens
    RegisterPanel<FailingPanel>("prefab-ui-test-failing");
    Ref<DialogPanel> first = Create<DialogPanel>("prefab-ui-test-dialog");
    Ref<FailingPanel> failing = Create<FailingPanel>("prefab-ui-test-failing");
    Ref<OtherPanel> other = Create<OtherPanel>("prefab-ui-test-other");
    Ref<PausePanel> kept = Create<PausePanel>("prefab-ui-test-pause");
    // The order of showing is the order on the stack: dialog, failing, other, pause.
    for (Panel* panel : std::vector<Panel*>{first.Get(), failing.Get(), other.Get(), kept.Get()}) panel->Show();

    manager.CloseAll({typeid(PausePanel)});
    // The failing panel stays because its Close threw, and the pause panel because its type was
    // excluded. The other panel comes after the failing one and is still closed, so one failure
    // does not end the round.
    ASSERT_EQ(manager.Stack().size(), 2u);
    EXPECT_EQ(manager.Stack()[0], failing.Get());
    EXPECT_EQ(manager.Stack()[1], kept.Get());
    Frame();
    EXPECT_FALSE(first);
    EXPECT_FALSE(other);
}

TEST_F(Panels, HideNoDestroyKeepsThePanelForAnotherShow) {
    Ref<DialogPanel> panel = Create<DialogPanel>("prefab-ui-test-dialog");
    panel->Show();
    panel->HideNoDestroy();
    Frame();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->Owner().ActiveSelf());
    // The flag is still set afterwards, so skipping the destruction holds for this one hiding and
    // not for later ones.
    EXPECT_TRUE(panel->destroyOnDeactive);
    EXPECT_FALSE(panel->IsClosing());
    panel->Show();
    EXPECT_TRUE(panel->Owner().ActiveSelf());
    // Shown, hidden and shown again: hiding without destroying still raises the hidden event.
    EXPECT_EQ(log.size(), 3u);
}

class NestedPanel : public Panel {
public:
    int postInits = 0;
    // Counts without calling the base version, so each call that arrives from above adds exactly
    // one.
    void PostInit() override { ++postInits; }
};

TEST_F(Panels, PostInitReachesNestedPanelsOncePerPanelAbove) {
    RegisterPanel("prefab-ui-test-nested", [](SceneObject& root) {
        root.Add<DialogPanel>();
        SceneObject& middle = SceneObject::Create("Middle", &root.Tf());
        middle.Add<DialogPanel>();
        SceneObject::Create("Inner", &middle.Tf()).Add<NestedPanel>();
    });
    Ref<DialogPanel> panel = Create<DialogPanel>("prefab-ui-test-nested");
    auto* inner = panel->Owner().GetInChildren<NestedPanel>(true);
    ASSERT_NE(inner, nullptr);
    // The root's initialisation reaches both the middle and the inner panel, and the middle one,
    // being a DialogPanel, passes its own call on again. The inner panel is thus called once from
    // each of the two above it.
    EXPECT_EQ(inner->postInits, 2);
}

class BrokenPanel : public Panel {
public:
    void PostInit() override { throw std::runtime_error("broken"); }
};

// Uses no fixture, because the child panels have to exist before the manager is added and starts.
TEST(PanelManagerStart, RegistersItsChildPanelsThatInitialise) {
    Engine engine;
    SceneObject& root = SceneObject::CreateWith<RectTransform>("Panels");
    SceneObject& good = SceneObject::CreateWith<RectTransform>("Good", &root.Tf());
    auto& goodPanel = good.Add<NestedPanel>();
    SceneObject::CreateWith<RectTransform>("Broken", &root.Tf()).Add<BrokenPanel>();
    auto& manager = root.Add<PanelManager>();
    // Adding the component does not publish the instance; the first frame does.
    EXPECT_EQ(PanelManager::Instance(), nullptr);
    engine.Frame(1.0 / 60);
    EXPECT_EQ(PanelManager::Instance(), &manager);
    // The broken panel threw in PostInit and was left out, without keeping its sibling from being
    // registered.
    ASSERT_EQ(manager.Panels().size(), 1u);
    EXPECT_EQ(manager.Panels()[0], &goodPanel);
    EXPECT_EQ(goodPanel.postInits, 1);
}

}  // namespace
}  // namespace lf
