#pragma once
// The static way to the installed save handler, one per world.
#include <memory>
#include <optional>
#include <string>

#include "foundation/save/ISaveHandler.h"

namespace lf {

class SaveUtility {
public:
    static void SetHandler(std::unique_ptr<ISaveHandler> handler);
    // Throws std::logic_error while none is installed.
    static ISaveHandler& Handler();
    static bool HasHandler();

    static bool Save(const SaveData& data, const std::string& key) { return Handler().Save(data, key); }
    template <typename T>
    static std::unique_ptr<T> LoadFile(const std::string& key) {
        return Handler().LoadFile<T>(key);
    }
    static std::optional<Json> LoadJson(const std::string& key) { return Handler().LoadJson(key); }
    static void ClearSave(const std::string& key) { Handler().ClearSave(key); }
    static void Flush() { Handler().Flush(); }
};

}  // namespace lf
