/*
 * Runs the start-up and home-screen hand-outs and keeps the slide buttons in a slot of the current
 * engine, so the static accessors reach them without a handler object.
 */
#include "run/match/GameEventHandler.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "meta/rewards/RewardHandler.h"

namespace lf {
namespace {

struct FunctionButtonSlot {
    std::vector<Ref<SceneObject>> buttons;
};

FunctionButtonSlot& Slot() { return Engine::Current().Static<FunctionButtonSlot>(); }

}  // namespace

Task<> GameEventHandler::Init() {
    RewardHandler::ClaimRewardStartGame();
    co_return;
}

void GameEventHandler::SetFunctionsButton(std::vector<Ref<SceneObject>> buttons) {
    Slot().buttons = std::move(buttons);
}

const std::vector<Ref<SceneObject>>& GameEventHandler::FunctionButtons() { return Slot().buttons; }

Task<> GameEventHandler::OnHomeShown() {
    EventManager::Raise(SetLockHomeEvent{.active = true});
    // An exception from either step is logged here and goes no further, so the unlock event below
    // is still raised. A throw in ClaimHome skips ShowPanel.
    try {
        co_await ClaimHome();
        co_await ShowPanel();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    EventManager::Raise(SetLockHomeEvent{.active = false});
}

}  // namespace lf
