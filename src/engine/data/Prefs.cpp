/*
 * Keeps a pointer to the key-value store in the current engine's static slot, so that callers
 * reach it without holding a Prefs, and writes changes out as frames end.
 */
#include "engine/data/Prefs.h"

#include <stdexcept>

#include "engine/data/KeyValueStore.h"

namespace lf {
namespace {

struct CurrentStore {
    KeyValueStore* store = nullptr;
};

}  // namespace

Prefs::Prefs(KeyValueStore& store) : _store(store) { Engine::Current().Static<CurrentStore>().store = &store; }

Prefs::~Prefs() {
    // The engine may no longer be current by now.
    if (Engine::HasCurrent()) Engine::Current().Static<CurrentStore>().store = nullptr;
}

KeyValueStore& Prefs::Store() {
    KeyValueStore* store = Engine::Current().Static<CurrentStore>().store;
    if (!store) throw std::logic_error("this world has no key-value store");
    return *store;
}

bool Prefs::HasStore() { return Engine::HasCurrent() && Engine::Current().Static<CurrentStore>().store; }

void Prefs::OnFrameEnd() {
    if (_store.Dirty()) _store.Flush();
}

// Flushes without asking whether anything changed.
void Prefs::OnShutdown() { _store.Flush(); }

}  // namespace lf
