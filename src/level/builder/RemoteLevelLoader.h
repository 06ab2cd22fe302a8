#pragma once
// The levels that remote configuration replaces: level strings by key "RemoteLevel_n", filled when remote
// configuration is applied, with the attribution-targeted value of a key taking precedence.
#include <map>
#include <optional>
#include <string>

#include "engine/core/Task.h"
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

class RemoteLevelLoader : public MonoSingleton<RemoteLevelLoader> {
public:
    static constexpr const char* KEY = "RemoteLevel_{0}";

    // The start-up step that makes the manager exist.
    Task<> Init();
    // Replaces the whole table.
    void UpdateConfig(std::map<std::string, std::string> remoteLevelData);
    // The remote string of `level`, or nothing.
    std::optional<std::string> GetLevel(int level) const;

    static std::string KeyOf(int level);

protected:
    void OnStart() override;

private:
    std::optional<std::map<std::string, std::string>> _remoteLevelData;  // absent until first applied
};

}  // namespace lf
