#include "level/builder/RemoteLevelLoader.h"

#include <fmt/format.h>

#include <exception>

#include "engine/core/Log.h"
#include "foundation/config/ConfigHooks.h"

namespace lf {
namespace {

// The attribution-targeted level string of `key`. Targeting rows that do not read, and a value that is no
// text, give none: the level then comes from the table or the list.
std::optional<std::string> TargetedLevel(const std::string& key) {
    const auto& hook = ConfigHooks::Current().targetedOverride;
    if (!hook) return std::nullopt;
    try {
        std::optional<Json> value = hook(key);
        if (!value || value->IsNull()) return std::nullopt;
        if (!value->IsString()) {
            Log::Warning("RemoteLevelLoader: the targeted value of {} is no level string", key);
            return std::nullopt;
        }
        return value->AsString();
    } catch (const std::exception& failure) {
        Log::Error("RemoteLevelLoader: the targeting rows of {} cannot be read ({})", key, failure.what());
        return std::nullopt;
    }
}

}  // namespace

void RemoteLevelLoader::OnStart() { Owner().KeepAcrossLoads(); }

Task<> RemoteLevelLoader::Init() { co_return; }

void RemoteLevelLoader::UpdateConfig(std::map<std::string, std::string> remoteLevelData) {
    _remoteLevelData = std::move(remoteLevelData);
}

std::string RemoteLevelLoader::KeyOf(int level) { return fmt::format(KEY, level); }

std::optional<std::string> RemoteLevelLoader::GetLevel(int level) const {
    const std::string key = KeyOf(level);
    if (std::optional<std::string> targeted = TargetedLevel(key)) {
        Log::Info("Get Level Remote VX: {}", *targeted);
        return targeted;
    }
    if (!_remoteLevelData) return std::nullopt;
    auto found = _remoteLevelData->find(key);
    if (found == _remoteLevelData->end()) return std::nullopt;
    return found->second;
}

}  // namespace lf
