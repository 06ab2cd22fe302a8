// The configuration assets of the foundation, the local configuration table and the identifier table of the
// outside services, each read from its JSON file when a world first asks for it.
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/core/BuildSettings.h"
#include "engine/data/Assets.h"
#include "engine/data/Json.h"
#include "foundation/config/ConfigTable.h"
#include "foundation/utils/sdk/Config.h"
#include "foundation/utils/sdk/ConfigHandler.h"

namespace lf {
namespace {

constexpr const char* kConfigTableFile = "config/ConfigTable.json";

Json ReadAssetJson(const std::string& relativePath) {
    std::optional<std::string> text = Assets::ReadText(relativePath);
    if (!text) throw std::runtime_error("cannot read the asset file " + relativePath);
    return Json::Parse(*text);
}

// The identifier file may lie anywhere; the build setting names it.
Json ReadSdkIds() {
    const std::string path = BuildSetting("SDK_IDS");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read the identifier file " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return Json::Parse(text.str());
}

}  // namespace

void RegisterConfigAssets() {
    Assets::Register<ConfigTable>(ConfigTable::AssetKey, [] {
        return std::make_unique<ConfigTable>(ConfigTable::FromJson(ReadAssetJson(kConfigTableFile)));
    });
    Assets::Register<sdk::Config>(sdk::ConfigHandler::AssetKey,
                                  [] { return std::make_unique<sdk::Config>(sdk::Config::FromJson(ReadSdkIds())); });
}

}  // namespace lf
