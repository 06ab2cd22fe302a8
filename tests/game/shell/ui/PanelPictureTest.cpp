// Draws a dialog opening over the game, a second one stacking on it and both closing, through real taps, and
// checks what the pictures show. Set LANEFIRE_SHOT_DIR to keep them as PNG files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/host/GlSurface.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/DrawingSystem.h"
#include "engine/render/Font.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Image.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RendererFont.h"
#include "engine/ui/UiBatchFeed.h"
#include "engine/ui/UiSystem.h"
#include "shell/startup/App.h"
#include "shell/ui/panels/PanelManager.h"
#include "templates/ui/UiKit.h"

namespace lf {
namespace {

// Separate types, so that each template creates a panel that Open can ask for by type.
class SettingsDemoPanel : public Panel {};
class ConfirmDemoPanel : public Panel {};

void RegisterDemoPanels() {
    RegisterPanelTemplate("prefab-ui-demo-settings", [](SceneObject& root) {
        auto& panel = root.Add<SettingsDemoPanel>();
        RectTransform& body = UiDialog(root, "Settings", {860, 1000});
        UiButton(body, "Sound", "Sound", Tone::Blue, {0, 250});
        UiButton(body, "Music", "Music", Tone::Violet, {0, 60});
        // Connected through the base type; Close is virtual, so a panel that overrides it would
        // still get its own version called.
        UiButton(body, "Close", "Close", Tone::Green, {0, -250}).onClick.Connect<Panel>(&panel, &Panel::Close);
    });
    RegisterPanelTemplate("prefab-ui-demo-confirm", [](SceneObject& root) {
        auto& panel = root.Add<ConfirmDemoPanel>();
        RectTransform& body = UiDialog(root, "Leave?", {760, 620});
        // The first text is the object's name, by which Tap finds the button, and the second is
        // the label: the button reading "Stay" is tapped as "Continue".
        UiButton(body, "Home", "Home", Tone::Red, {-170, -60}, {300, 150});
        UiButton(body, "Continue", "Stay", Tone::Green, {170, -60}, {300, 150})
            .onClick.Connect<Panel>(&panel, &Panel::Close);
    });
}

// Averages the three colour channels over a rectangle whose right and bottom edges are excluded.
// The rectangle (10, 300, 40, 600) has 30 * 300 = 9000 pixels, so the sum is divided by 27000. An
// empty rectangle would divide zero by zero.
double Brightness(const Image& image, int x0, int y0, int x1, int y1) {
    double sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) sum += image.At(x, y).r + image.At(x, y).g + image.At(x, y).b;
    return sum / (3.0 * (x1 - x0) * (y1 - y0));
}

class PanelPictures : public ::testing::Test {
protected:
    void SetUp() override {
        // The host is made current before the engine and the drawing system are built.
        Host::SetCurrent(&host);
        try {
            host.EnableDrawing();
            engine = std::make_unique<Engine>(3);
            engine->SetScreenSize(host.ScreenSize());
            drawing = std::make_unique<DrawingSystem>();
            // The engine is handed a plain pointer while the fixture keeps ownership, so the
            // drawing system has to outlive the engine.
            engine->AddSystem(drawing.get());
            Font& face = engine->Static<FontLibrary>().Ui();
            UiSystem::Current().SetDefaultFont(std::make_shared<RendererFont>(face));
            UiBatchFeed::Connect(*drawing, &face);
        } catch (const GlSurfaceError& error) {
            // A machine without a drawing surface or a font skips these tests instead of failing
            // them. The skip leaves SetUp at once and the test body does not run, but TearDown
            // still does; resetting pointers that were not filled yet does nothing.
            GTEST_SKIP() << error.what();
        } catch (const FontError& error) {
            GTEST_SKIP() << error.what();
        }
        RegisterAllTemplates();
        RegisterDemoPanels();
        engine->ActivateScene(engine->LoadScene("Showcase"));
        SceneObject& panels = SceneObject::CreateWith<RectTransform>("Panels");
        canvas = &panels.Add<Canvas>();
        canvas->SetSortOrder(10);
        manager = &panels.Add<PanelManager>();
        // The manager becomes available with a frame, not when it is added, so panels can be
        // created after this.
        Frames(2);
    }
    void TearDown() override {
        // The engine goes first because it still holds the pointer to the drawing system. The host
        // is withdrawn last, after both have been destroyed.
        engine.reset();
        drawing.reset();
        Host::SetCurrent(nullptr);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine->Frame(HeadlessHost::kFrameSeconds);
    }
    Image Shot(const std::string& name) {
        // Draws the current state outside the frame loop, so taking a picture does not advance any
        // animation.
        drawing->DrawNow();
        Image image = host.Surface()->ReadPixels();
        if (const char* dir = std::getenv("LANEFIRE_SHOT_DIR")) SavePng(image, std::string(dir) + "/" + name + ".png");
        return image;
    }
    template <typename T>
    Ref<T> Open(const std::string& key) {
        Task<Ref<T>> creating = PanelManager::CreateAsync<T>(key);
        // Loading needs frames to progress. The limit keeps a stuck creation from looping for
        // ever, and a failed one throws at await_resume.
        for (int i = 0; i < 5 && !creating.IsDone(); ++i) Frames(1);
        Ref<T> panel = creating.await_resume();
        panel->Show();
        return panel;
    }
    // A tap through the pointer, as a player's finger would give it.
    void Tap(Panel& panel, const char* button) {
        SceneObject* target = nullptr;
        // The name alone could match a button of another open dialog, so the owning panel is
        // compared too. A button that cannot be reached is not in this list, which leaves the
        // target null and fails the tap.
        for (const ReachableButton& reachable : UiSystem::Current().ReachableButtons())
            if (reachable.name == button && reachable.button->Owner().GetInParent<Panel>() == &panel)
                target = &reachable.button->Owner();
        // A fatal assertion returns from Tap only; the calling test goes on and records its own
        // failures.
        ASSERT_NE(target, nullptr) << button;
        // The pointer takes screen coordinates, while the button's bounds are given in those of
        // the canvas.
        const Vec2 at = canvas->CanvasToScreen(static_cast<RectTransform&>(target->Tf()).CanvasBounds().Center());
        engine->Pointer().Push({PointerEvent::Kind::Down, at});
        // Press and release are both queued before the frame below, so the tap needs no frame
        // between them.
        engine->Pointer().Push({PointerEvent::Kind::Up, at});
        Frames(1);
    }

    // Declared first and therefore destroyed last, after everything that may draw to it.
    HeadlessHost host{HeadlessHost::Options{.dataFolder = ::testing::TempDir()}};
    std::unique_ptr<DrawingSystem> drawing;
    std::unique_ptr<Engine> engine;
    Canvas* canvas = nullptr;
    PanelManager* manager = nullptr;
};

TEST_F(PanelPictures, ADialogPopsInOverTheDimmedGameStacksAndFadesOut) {
    // Taken before any dialog opens, as the measure for the dimming and for the state after the
    // last close.
    const Image game = Shot("panels-0-game");
    // The left edge, which the dimmer covers and the card leaves free; and a bare part of the card.
    const auto side = [](const Image& image) { return Brightness(image, 10, 300, 40, 600); };
    const auto middle = [](const Image& image) { return Brightness(image, 70, 440, 150, 520); };

    Ref<SettingsDemoPanel> settings = Open<SettingsDemoPanel>("prefab-ui-demo-settings");
    // Few enough frames to catch the dimmer while it is still fading in.
    Frames(3);
    const Image opening = Shot("panels-1-opening");
    Frames(30);
    const Image open = Shot("panels-2-open");
    EXPECT_LT(side(open), side(game) * 0.6) << "the game behind is dimmed";
    EXPECT_GT(middle(open), 200) << "the card is light";
    // The game's brightness appears on both sides, so this comes down to the opening picture being
    // brighter at the edge than the open one.
    EXPECT_LT(side(game) - side(opening), side(game) - side(open)) << "the dimmer fades in";

    Ref<ConfirmDemoPanel> confirm = Open<ConfirmDemoPanel>("prefab-ui-demo-confirm");
    Frames(30);
    const Image stacked = Shot("panels-3-stacked");
    EXPECT_EQ(manager->Stack().size(), 2u);
    EXPECT_LT(side(stacked), side(open)) << "a second dimmer darkens further";

    Tap(*confirm, "Continue");
    // Four frames are enough for the second dimmer to lose some strength but are still inside its
    // closing.
    Frames(4);
    const Image closing = Shot("panels-4-closing");
    EXPECT_GT(side(closing), side(stacked));
    Frames(30);
    const Image back = Shot("panels-5-back");
    EXPECT_FALSE(confirm);
    EXPECT_EQ(manager->Stack().size(), 1u);
    // With the confirm dialog gone, the edge must return to the level of a single dimmer, within 3
    // units of brightness.
    EXPECT_NEAR(side(back), side(open), 3);

    Frames(70);  // the close button's own pause has passed long ago; the settings button is reachable
    Tap(*settings, "Close");
    Frames(30);
    const Image closed = Shot("panels-6-closed");
    EXPECT_FALSE(settings);
    EXPECT_TRUE(manager->Stack().empty());
    // The edge has to regain at least four fifths of its first brightness, where the open dialog
    // kept it under three fifths.
    EXPECT_GT(side(closed), side(game) * 0.8);
}

}  // namespace
}  // namespace lf
