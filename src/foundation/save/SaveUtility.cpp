/*
 * Keeps one owned save handler in each world's static storage.
 */
#include "foundation/save/SaveUtility.h"

#include <stdexcept>

#include "engine/scene/Engine.h"

namespace lf {

namespace {

struct SaveUtilityState {
    std::unique_ptr<ISaveHandler> saveHandler;
};

SaveUtilityState& State() { return Engine::Current().Static<SaveUtilityState>(); }

}  // namespace

// Destroys the handler held before, so references from Handler must not outlive this call.
void SaveUtility::SetHandler(std::unique_ptr<ISaveHandler> handler) { State().saveHandler = std::move(handler); }

ISaveHandler& SaveUtility::Handler() {
    ISaveHandler* handler = State().saveHandler.get();
    if (!handler) throw std::logic_error("No save handler is installed.");
    return *handler;
}

// State needs a current engine, so its presence is tested first.
bool SaveUtility::HasHandler() { return Engine::HasCurrent() && State().saveHandler != nullptr; }

}  // namespace lf
