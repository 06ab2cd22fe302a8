#pragma once
// A world for match control and the attempt analytics: the shell's world with the player's records loaded from
// its store, a bus listener that keeps the finish and earn events, and panels made on the spot to open and
// close. The store survives a restart of the world.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/SavePackage.h"
#include "game/shell/ShellWorld.h"
#include "shell/ui/panels/Panel.h"
#include "shell/ui/panels/PanelManager.h"

namespace lf::test {

class EarnEvents : public Component {
public:
    std::vector<ResourceEarnEvent> earned;
    void Awake() override { EventManager::SubscribeTo<ResourceEarnEvent>(this, &EarnEvents::OnEarn); }
    void OnEarn(ResourceEarnEvent& event) { earned.push_back(event); }
};

class MatchWorld : public ::testing::Test {
protected:
    MatchWorld() { StartRecords(); }

    void StartRecords() {
        PlayerDataManager::Instance().Init(std::make_unique<SavePackage>(*world->store));
        events = &SceneObject::Create("EarnEvents").Add<EarnEvents>();
    }

    // Quits the game (the store writes what it holds) and starts a new world on the same folder.
    void Restart() {
        world->engine.reset();
        world->prefs.reset();
        world->store.reset();
        world->store = std::make_unique<KeyValueStore>(world->folder);
        world->engine = std::make_unique<Engine>();
        world->prefs = std::make_unique<Prefs>(*world->store);
        world->engine->AddSystem(world->prefs.get());
        StartRecords();
    }

    void Run(double seconds) { world->Run(seconds); }
    KeyValueStore& Store() { return *world->store; }
    static SavePackage& Records() { return SavePackage::Default(); }

    // A panel as a screen would be: shown, it tells the panel framework's listeners.
    static Panel& ShowPanel(const std::string& name) {
        Panel& panel = SceneObject::Create(name).Add<Panel>();
        PanelManager::OnPanelShownEvent().Invoke(panel);
        return panel;
    }
    static void HidePanel(Panel& panel) { PanelManager::OnPanelHiddenEvent().Invoke(panel); }

    std::unique_ptr<ShellWorld> world = std::make_unique<ShellWorld>();
    EarnEvents* events = nullptr;
};

}  // namespace lf::test
