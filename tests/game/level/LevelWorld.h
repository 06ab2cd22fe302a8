#pragma once
// A world for the level builder: a store in a fresh folder with the player's records loaded, the game's
// templates and pools, the player's side, the run state and a level builder with a level list of its own.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/host/HeadlessHost.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/pools/PoolConfigData.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/SavePackage.h"
#include "level/builder/LevelSpawner.h"
#include "level/codec/LevelConvert.h"
#include "level/crowd/EnemyCrowdManager.h"
#include "level/records/LevelDataInfo.h"
#include "run/flow/MainController.h"
#include "run/player/PlayerManager.h"
#include "run/state/GameRunManager.h"
#include "shell/startup/App.h"
#include "templates/enemies/EnemyTemplates.h"
#include "templates/run/SoldierTemplates.h"

namespace lf::test {

// The document of a level with the lists every level carries, and `extra` members of its map.
inline std::string LevelText(int amountStart, const std::string& extra = "", const std::string& levelType = "0") {
    return fmt::format(R"({{"playerData": {{"amountStart": {}}}, "mapData": {{"levelType": {},
        "tireTowerDatas": [], "barrelDatas": [], "gateDatas": [], "gateMultiDatas": [], "bossDatas": []{}{}}}}})",
                       amountStart, levelType, extra.empty() ? "" : ", ", extra);
}
inline std::string Encoded(const std::string& text) { return LevelConvert::Encode(text, LevelConvert::PassPhrase()); }

class LevelWorld : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    LevelWorld() : folder(MakeFolder()), host({.dataFolder = folder}) {
        Host::SetCurrent(&host);
        store = std::make_unique<KeyValueStore>(folder);
        engine = std::make_unique<Engine>(7);
        prefs = std::make_unique<Prefs>(*store);
        engine->AddSystem(prefs.get());
        RegisterAllTemplates();
        Log::SetEnabled(true);
        Log::SetSink([this](LogLevel level, std::string_view line) {
            logged.emplace_back(line);
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
        PlayerDataManager::Instance().Init(std::make_unique<SavePackage>());
        pools = &SceneObject::Create("PoolManager").Add<PoolManager>();
        pools->config = Assets::Load<PoolConfigData>("PoolConfigData");
        BuildPlayerSide(nullptr);
        crowd = &BuildEnemyCrowd(nullptr);
        main = &MainController::Instance();
        builderObject = &SceneObject::Create("LevelSpawner");
        spawner = &builderObject->Add<LevelSpawner>();
        spawner->levelDataInfo = &list;
        engine->Frame(kFrame);  // the managers start
    }
    ~LevelWorld() override {
        Log::SetSink({});
        Log::SetEnabled(false);
        engine.reset();
        prefs.reset();
        store.reset();
        Host::SetCurrent(nullptr);
        std::filesystem::remove_all(folder);
    }

    // Level n of the list starts with n soldiers unless `text` says otherwise.
    void NumberedList(int count) {
        for (int n = 1; n <= count; ++n) list.levelDatas.push_back(Encoded(LevelText(n)));
    }

    // Awaits a build, running frames until it completes.
    void Await(Task<> task, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !task.IsDone(); ++i) Frames(1);
        ASSERT_TRUE(task.IsDone());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            host.BeginFrame();
            Physics::SyncTransforms();
            engine->Frame(kFrame);
        }
    }
    void Run(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

    // The world starts moving, as at the player's tap.
    void StartRun() {
        PlayerManager::Instance().StartGame();
        GameRunManager::Instance().StartGame();
    }

    // Every active T in the loaded scenes, in hierarchy order.
    template <typename T>
    static std::vector<T*> Live() {
        std::vector<T*> found;
        Engine& current = Engine::Current();
        for (Scene* scene : {&current.ActiveScene(), &current.PersistentScene()})
            for (SceneObject* root : scene->Roots()) Collect(root->Tf(), found);
        return found;
    }
    template <typename T>
    static void Collect(Transform& at, std::vector<T*>& found) {
        if (!at.Owner().ActiveInHierarchy()) return;
        if (T* component = at.Owner().Get<T>()) found.push_back(component);
        for (size_t i = 0; i < at.ChildCount(); ++i) Collect(at.Child(i), found);
    }

    int Soldiers() const { return PlayerManager::Instance().GetSoldierCount(); }

    static std::string MakeFolder() {
        char pattern[] = "/tmp/lanefire-level-XXXXXX";
        if (!mkdtemp(pattern)) throw std::runtime_error("no temporary folder");
        return pattern;
    }

    const std::string folder;
    HeadlessHost host;
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Prefs> prefs;
    std::vector<std::string> logged, errors;
    PoolManager* pools = nullptr;
    EnemyCrowdManager* crowd = nullptr;
    MainController* main = nullptr;
    SceneObject* builderObject = nullptr;
    LevelSpawner* spawner = nullptr;
    LevelDataInfo list;
};

}  // namespace lf::test
