/*
 * Keeps one config pointer per world and fills it on the first request.
 */
#include "foundation/utils/sdk/ConfigHandler.h"

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/scene/Engine.h"

namespace lf::sdk {
namespace {

struct Loaded {
    const Config* config = nullptr;
    Config none;
};

}  // namespace

const Config& ConfigHandler::GetConfig() {
    Loaded& loaded = Engine::Current().Static<Loaded>();
    if (!loaded.config) {
        loaded.config = Assets::Load<Config>(AssetKey);
        if (!loaded.config) {
            Log::Error("ConfigHandler: no asset {} is registered", AssetKey);
            // Pointing at the empty config makes the pointer non-null, so a missing asset is
            // looked up and logged only once.
            loaded.config = &loaded.none;
        }
    }
    return *loaded.config;
}

}  // namespace lf::sdk
