// The assets of the screens and of the reward path, each read from its JSON file under assets/config when a
// world first asks for it: the item table, the upgrade price table and the three upgrade definitions.
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/data/Assets.h"
#include "engine/data/Json.h"
#include "foundation/save/EnumNames.h"
#include "foundation/save/ItemTable.h"
#include "screens/results/RewardEndlessSO.h"
#include "screens/upgrades/UpgradeDefineSO.h"
#include "screens/upgrades/UpgradePriceSO.h"
#include "templates/screens/ScreenLayouts.h"

namespace lf {
namespace {

// Turns JSON files under config into typed tables and registers a loader for each with Assets. A
// loader runs ReadConfig, walks the rows of the file in order and returns a new object that the
// caller owns. The helpers Named, TextOf and ColorOf set the rule for a bad field: an unknown enum
// name throws, while a missing text becomes empty and a missing colour white. RegisterScreens puts
// these assets and the screen layouts in place together.
Json ReadConfig(const std::string& file) {
    std::optional<std::string> text = Assets::ReadText("config/" + file);
    if (!text) throw std::runtime_error("cannot read the asset file config/" + file);
    return Json::Parse(*text);
}

template <typename E>
E Named(const Json& object, std::string_view key) {
    // The key is required here, unlike in TextOf, which accepts a missing one. The name must match
    // a value of E exactly as EnumFromName knows it, or loading stops with an error.
    const std::string& name = object.Find(key)->AsString();
    std::optional<E> value = EnumFromName<E>(name);
    if (!value) throw std::runtime_error("unknown name \"" + name + "\" in an asset");
    return *value;
}

std::string TextOf(const Json& object, std::string_view key) {
    const Json* value = object.Find(key);
    return value ? value->AsString() : std::string();
}

Color ColorOf(const Json& object, std::string_view key) {
    const std::string hex = TextOf(object, key);
    // A colour is # and six hex digits: "#1B2A4A" loses its first character and is read in base 16
    // as 0x1B2A4A. Six digits stay within 32 bits, so the cast loses nothing. A text of another
    // length, or without the #, gives white.
    if (hex.size() != 7 || hex[0] != '#') return Color::Rgb(0xFFFFFF);
    return Color::Rgb(static_cast<uint32_t>(std::stoul(hex.substr(1), nullptr, 16)));
}

std::unique_ptr<ItemTable> LoadItemTable() {
    auto table = std::make_unique<ItemTable>();
    const Json file = ReadConfig("ItemTable.json");
    for (const Json& row : file.Find("items")->AsArray())
        table->itemEntities.push_back({TextOf(row, "id"), Named<ResourceType>(row, "resourceType"),
                                       TextOf(row, "itemIcon"), TextOf(row, "bigIcon"),
                                       TextOf(row, "multiRewardIcon")});
    return table;
}

std::unique_ptr<UpgradeDefineSO> LoadDefine(UpgradeType type) {
    const Json file = ReadConfig("UpgradeDefines.json");
    for (const Json& row : file.Find("upgrades")->AsArray()) {
        // The first row of the type wins, and later ones aren't looked at. An unknown type name in
        // a row before it throws, even though that row isn't the one wanted.
        if (Named<UpgradeType>(row, "type") != type) continue;
        auto define = std::make_unique<UpgradeDefineSO>();
        define->type = type;
        define->title = TextOf(row, "title");
        define->description = TextOf(row, "description");
        define->maxLevel = row.Find("maxLevel")->AsInt32();
        for (const Json& icon : row.Find("icons")->AsArray()) define->icons.push_back(icon.AsString());
        define->icon_v2 = TextOf(row, "icon_v2");
        define->icon_v3 = TextOf(row, "icon_v3");
        define->bg = ColorOf(row, "bg");
        define->bgLevel = ColorOf(row, "bgLevel");
        define->spriteLevel = ColorOf(row, "spriteLevel");
        define->bgButton = ColorOf(row, "bgButton");
        define->bg_v2 = ColorOf(row, "bg_v2");
        define->iconLevel_v2 = ColorOf(row, "iconLevel_v2");
        define->bgLevel_v2 = ColorOf(row, "bgLevel_v2");
        define->bgButton_v2 = ColorOf(row, "bgButton_v2");
        define->bg_v3 = ColorOf(row, "bg_v3");
        define->iconLevel_v3 = ColorOf(row, "iconLevel_v3");
        define->bgLevel_v3 = ColorOf(row, "bgLevel_v3");
        define->bgButton_v3 = ColorOf(row, "bgButton_v3");
        // The prices are an asset of their own, so their loader must be registered before a
        // definition is loaded.
        define->upgradePriceSO = Assets::Load<UpgradePriceSO>(UpgradePriceSO::AssetKey);
        return define;
    }
    throw std::runtime_error("no upgrade definition for " + std::string(EnumName(type).value_or("?")));
}

std::unique_ptr<RewardEndlessSO> LoadEndlessMilestones() {
    auto milestones = std::make_unique<RewardEndlessSO>();
    const Json file = ReadConfig("RewardEndlessSO.json");
    // The milestones keep the order of the file; nothing here sorts them by distance.
    for (const Json& row : file.Find("milestones")->AsArray())
        milestones->rewardEndlessDatas.push_back({row.Find("distance")->AsInt32(), TextOf(row, "rewardIcon"),
                                                  TextOf(row, "rewardGrey"), row.Find("revenueMul")->AsInt32()});
    return milestones;
}

}  // namespace

void RegisterScreenAssets() {
    Assets::Register<RewardEndlessSO>(RewardEndlessSO::AssetKey, LoadEndlessMilestones);
    Assets::Register<ItemTable>(ItemTable::AssetKey, LoadItemTable);
    Assets::Register<UpgradePriceSO>(UpgradePriceSO::AssetKey, [] {
        return std::make_unique<UpgradePriceSO>(UpgradePriceSO::FromJson(ReadConfig("UpgradePriceSO.json")));
    });
    // The loader is called after this loop has ended, so it captures type by value; a reference
    // would point to a variable that is gone.
    for (UpgradeType type : {UpgradeType::FireRate, UpgradeType::Damage, UpgradeType::Revenue})
        Assets::Register<UpgradeDefineSO>(UpgradeDefineSO::AssetKey(type), [type] { return LoadDefine(type); });
}

// Has to run before the first of these panels is built, since builders load assets while they
// work, as the endless result does with its milestones.
void RegisterScreens() {
    RegisterScreenAssets();
    RegisterMainGameLayout();
    RegisterResultLayouts();
    RegisterSettingLayouts();
    RegisterLifeLayouts();
    RegisterFailLayouts();
    RegisterBoosterLayouts();
}

}  // namespace lf
