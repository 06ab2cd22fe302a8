/*
 * Keeps one console and its started flag in a ConsoleState taken from the current Engine; Init
 * fills it, and the other methods read it.
 */
#include "shell/debug/DebugConsoleInitializer.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "shell/debug/DebugConsole.h"

namespace lf {
namespace {

struct ConsoleState {
    bool initialized = false;
    Ref<DebugConsole> console;
};

ConsoleState& State() { return Engine::Current().Static<ConsoleState>(); }

}  // namespace

void DebugConsoleInitializer::Init(std::unique_ptr<DebugOption> options) {
    ConsoleState& state = State();
    if (state.initialized) return;
    state.initialized = true;
    state.console = Ref<DebugConsole>(&DebugConsole::Create(std::move(options)));
}

void DebugConsoleInitializer::Destroy() {
    ConsoleState& state = State();
    if (!state.initialized) return;
    if (DebugConsole* console = state.console.Get()) SceneObject::Destroy(&console->Owner());
    // The flag stays set, so after Destroy IsInitialized still returns true, Console returns null
    // and a further Init creates nothing.
    state.console = Ref<DebugConsole>();
}

bool DebugConsoleInitializer::IsInitialized() { return State().initialized; }

DebugConsole* DebugConsoleInitializer::Console() { return State().console.Get(); }

}  // namespace lf
