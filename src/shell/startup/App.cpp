/*
 * Builds the game's world on a host in dependency order, installs the hooks that let lower layers
 * ask higher ones, and activates the first scene. Frame then advances the world until the host or
 * Quit ends it. The destructor takes things down in an order of its own, because the engine is
 * given plain pointers to systems that App owns.
 */
#include "shell/startup/App.h"

#include <cstdio>

#include "engine/data/DataFolder.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/host/Host.h"
#include "engine/host/RunLoop.h"
#include "engine/render/DrawingSystem.h"
#include "engine/render/FontLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Rect2.h"
#include "engine/ui/RendererFont.h"
#include "engine/ui/UiBatchFeed.h"
#include "engine/ui/UiSystem.h"
#include "foundation/save/BuffData.h"
#include "foundation/save/SaveHooks.h"
#include "meta/buffs/BuffManager.h"
#include "run/fallback/FpsQualityController.h"
#include "run/flow/MainController.h"
#include "sdk/Sdk.h"

namespace lf {

App::App(Host& host, const GameOptions& options) : _host(host), _options(options) {
    _folder = std::make_unique<DataFolder>(host.DataFolder());
    _store = std::make_unique<KeyValueStore>(_folder->Path());
    if (!_store->SetAsidePath().empty())
        std::fprintf(stderr, "lanefire: the save was damaged; it is kept as %s and the game starts afresh\n",
                     _store->SetAsidePath().c_str());
    Host::SetCurrent(&host);
    _engine = std::make_unique<Engine>(options.seed);
    Sdk::SetFiles({options.remoteConfigFile, options.conversionDataFile});
    _prefs = std::make_unique<Prefs>(*_store);
    _engine->AddSystem(_prefs.get());
    _engine->SetScreenSize(host.ScreenSize());
    _drawing = std::make_unique<DrawingSystem>();
    _engine->AddSystem(_drawing.get());
    ConnectUi();
    RegisterAllTemplates();
    // What the records ask of the layers above them: the mode, and who keeps the buff record.
    SaveHooks& saveHooks = SaveHooks::Current();
    // The save code reaches the run and buff layers through these functions, so they are in place
    // before the first scene is loaded.
    saveHooks.isEndlessMode = [] { return MainController::InEndlessMode(); };
    saveHooks.onBuffDataLoaded = [](BuffData& data) { BuffManager::Instance().Init(&data); };
    // The engine's start hooks: once per world, before the first scene.
    FpsQualityController::ResetStatics();
    FpsQualityController::Initialize();
    // With no builder registered under the name, the world starts without a scene.
    if (Engine::HasSceneBuilder(kFirstScene)) _engine->ActivateScene(_engine->LoadScene(kFirstScene));
}

// The quit callbacks run while everything still stands. The engine goes before the preferences and
// the drawing system, whose pointers it was given; the store and then the folder follow as
// members, in reverse order of declaration.
App::~App() {
    Quit();
    _engine.reset();
    _prefs.reset();
    _drawing.reset();
    Host::SetCurrent(nullptr);
}

void App::ConnectUi() {
    Font& face = _engine->Static<FontLibrary>().Ui();
    UiSystem& ui = UiSystem::Current();
    ui.SetDefaultFont(std::make_shared<RendererFont>(face));
    const Rect safe = _host.SafeArea();
    ui.SetSafeArea(Rect2{safe.x, safe.y, safe.width, safe.height});
    UiBatchFeed::Connect(*_drawing, &face);
}

bool App::Frame() { return !_quit && RunFrame(_host, *_engine); }

// The destructor calls this as well, so the flag lets the callbacks go out once. It is set first,
// which also makes a call from within a quit callback harmless.
void App::Quit() {
    if (_quit) return;
    _quit = true;
    _engine->SendQuit();
}

}  // namespace lf
