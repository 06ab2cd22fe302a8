#pragma once
// A world for the run's screens: a headless host with a fresh data folder, the key-value store, the player's
// records, the four languages, the registered templates, a canvas with the panel manager and the UI action
// handler. Taps go through the pointer and real hit testing. With `drawing` it also draws, for pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Failures.h"
#include "engine/core/Log.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/host/GlSurface.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawingSystem.h"
#include "engine/render/Font.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Image.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RendererFont.h"
#include "engine/ui/UiBatchFeed.h"
#include "engine/ui/UiSystem.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/PlayerPrefSaveService.h"
#include "foundation/save/SavePackage.h"
#include "foundation/save/SaveUtility.h"
#include "screens/actions/ActionReceiver.h"
#include "shell/startup/App.h"
#include "shell/ui/panels/PanelManager.h"

namespace lf::test {

class ScreenWorld {
public:
    explicit ScreenWorld(Vec2 screen = {540, 960}, bool drawing = false)
        : folder(MakeFolder()), host({.dataFolder = folder, .screenSize = screen}) {
        Host::SetCurrent(&host);
        if (drawing) host.EnableDrawing();
        store = std::make_unique<KeyValueStore>(folder);
        engine = std::make_unique<Engine>(5);
        engine->SetScreenSize(screen);
        prefs = std::make_unique<Prefs>(*store);
        engine->AddSystem(prefs.get());
        if (drawing) {
            draw = std::make_unique<DrawingSystem>();
            engine->AddSystem(draw.get());
            Font& face = engine->Static<FontLibrary>().Ui();
            UiSystem::Current().SetDefaultFont(std::make_shared<RendererFont>(face));
            UiBatchFeed::Connect(*draw, &face);
        }
        Log::SetEnabled(true);
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
        Failures::ResetCount();
        RegisterAllTemplates();
        Localization::Current().LoadFolder(Localization::DefaultFolder());
        SaveUtility::SetHandler(std::make_unique<PlayerPrefSaveService>(*store));
        PlayerDataManager::Instance().Init(std::make_unique<SavePackage>(*store));
        // A camera that clears every frame to the sky's colour, under the screens.
        if (drawing) SceneObject::Create("Camera").Add<Camera>();
        SceneObject& panels = SceneObject::CreateWith<RectTransform>("Panels");
        canvas = &panels.Add<Canvas>();
        canvas->SetSortOrder(10);
        manager = &panels.Add<PanelManager>();
        receiver.Init();
        Frames(2);
    }
    ScreenWorld(const ScreenWorld&) = delete;
    ScreenWorld& operator=(const ScreenWorld&) = delete;
    ~ScreenWorld() {
        receiver.Dispose();
        Log::SetSink({});
        Log::SetEnabled(false);
        engine.reset();
        draw.reset();
        prefs.reset();
        store.reset();
        Host::SetCurrent(nullptr);
        std::filesystem::remove_all(folder);
    }

    SavePackage& Save() { return SavePackage::Default(); }
    ResourceData& Wallet() { return *Save().resourceData; }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine->Frame(HeadlessHost::kFrameSeconds);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    template <typename T>
    Ref<T> Create(const std::string& key) {
        Task<Ref<T>> creating = PanelManager::CreateAsync<T>(key);
        for (int i = 0; i < 10 && !creating.IsDone(); ++i) Frames(1);
        if (!creating.IsDone()) throw std::runtime_error("the panel " + key + " did not load");
        return creating.await_resume();
    }

    // The panel created under `key` and set up as its opener does, two frames on.
    template <typename T>
    T& Open(const std::string& key) {
        Ref<T> panel = Create<T>(key);
        panel->SetUp();
        Frames(2);
        return *panel;
    }

    // The button of that name that a tap would reach now, or null.
    Button* Reachable(const std::string& name) const {
        for (const ReachableButton& reachable : UiSystem::Current().ReachableButtons())
            if (reachable.name == name) return reachable.button.Get();
        return nullptr;
    }
    // A finger's tap on the button of that name, then one frame and `settle` seconds more; fails the test when
    // none is in reach.
    bool Tap(const std::string& name, double settle = 0) {
        for (const ReachableButton& reachable : UiSystem::Current().ReachableButtons()) {
            if (reachable.name != name) continue;
            engine->Pointer().Push({PointerEvent::Kind::Down, reachable.position});
            Frames(1);
            engine->Pointer().Push({PointerEvent::Kind::Up, reachable.position});
            Frames(1);
            Seconds(settle);
            return true;
        }
        ADD_FAILURE() << "no button named " << name << " in reach";
        return false;
    }

    // Draws the frame; kept as a PNG under $LANEFIRE_SHOT_DIR when set.
    Image Shot(const std::string& name) {
        draw->DrawNow();
        Image image = host.Surface()->ReadPixels();
        if (const char* dir = std::getenv("LANEFIRE_SHOT_DIR")) SavePng(image, std::string(dir) + "/" + name + ".png");
        return image;
    }

    std::string folder;
    HeadlessHost host;
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Prefs> prefs;
    std::unique_ptr<DrawingSystem> draw;
    Canvas* canvas = nullptr;
    PanelManager* manager = nullptr;
    ActionReceiver receiver;
    // Lines logged as errors, failures of hooks and tasks among them.
    std::vector<std::string> errors;

private:
    static std::string MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lanefire-screens-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a test folder");
        return pattern;
    }
};

}  // namespace lf::test
