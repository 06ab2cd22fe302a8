#pragma once
// The key-value store of the current world, and its flush at the end of every frame in which it changed,
// so that a kill cannot undo a purchase or a claim.
#include "engine/scene/Engine.h"

namespace lf {

class KeyValueStore;

class Prefs : public EngineSystem {
public:
    // Makes `store` the world's store and flushes it after each frame; the caller keeps both alive.
    explicit Prefs(KeyValueStore& store);
    ~Prefs() override;

    static KeyValueStore& Store();
    static bool HasStore();

    void OnFrameEnd() override;
    void OnShutdown() override;

private:
    KeyValueStore& _store;
};

}  // namespace lf
