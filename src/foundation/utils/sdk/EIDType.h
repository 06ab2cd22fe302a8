#pragma once
// The kinds of identifiers of the outside services (ad units, app ids, keys, tokens, links, names), numbered
// as authored (no kind has the numbers in the gaps).
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "foundation/save/EnumNames.h"

namespace lf::sdk {

enum class EIDType : int32_t {
    ADMOB_APP_KEY = 0,
    ADMOB_INTERSTITIAL_AD = 1,
    ADMOB_REWARD_AD = 2,
    ADMOB_BANNER_AD = 3,
    ADMOB_OPEN_AD = 4,
    ADMOB_NATIVE_AD = 5,
    ADMOB_COLLAPSIBLE_BANNER_AD = 6,
    IRONSOURCE_APP_KEY = 7,
    IRONSOURCE_INTERSTITIAL_AD = 8,
    IRONSOURCE_REWARD_AD = 9,
    IRONSOURCE_BANNER_AD = 10,
    IRONSOURCE_OPEN_AD = 11,
    IRONSOURCE_NATIVE_AD = 12,
    MAX_SDK_KEY = 13,
    MAX_INTERSTITIAL_AD = 14,
    MAX_REWARD_AD = 15,
    MAX_BANNER_AD = 16,
    MAX_OPEN_AD = 17,
    MAX_MREC_AD = 18,
    MAX_PRIVACY_LINK = 19,
    MAX_TERMSOFSERVICE_LINK = 20,
    ADJUST_APP_TOKEN = 21,
    ADJUST_INTERSTITIAL_AD = 22,
    ADJUST_REWARD_AD = 23,
    ADJUST_LEVEL_TRACKING = 25,
    ADJUST_Total_Ad_Revenue = 26,
    ADJUST_Finish_Level = 27,
    PRODUCT_NAME = 28,
    PACKAGE_NAME = 29,
    FACEBOOK_APPID = 30,
    FACEBOOK_CLIENTTOKEN = 31,
    GOOGLE_SERVICE = 32,
    VersionCode = 33,
    PUBSCALE_APP_ID = 34,
    PUBSCALE_NATIVEAD_ID = 35,
    APPSFLYER_DEV_KEY = 37,
    APPSFLYER_APP_ID = 38,
    AUDIOAD_APP_KEY = 39,
    AUDIOAD_ICON_PLACEMENT_KEY = 40,
    APPSFLYER_REWARD_AD = 42,
    APPSFLYER_INTERSTITIAL_AD = 43,
    DRIVE_FOLDER_ID_APK = 45,
    DRIVE_FOLDER_ID_AAB = 46,
    TIKTOK_APP_ID = 47,
    TIKTOK_SECRET = 48,
    TIKTOK_TIKTOK_APP_ID = 49,
};

}  // namespace lf::sdk

namespace lf {

// The identifier file names each kind as it is written above.
template <>
struct EnumNames<sdk::EIDType> {
    static std::span<const std::pair<sdk::EIDType, std::string_view>> Table();
};

}  // namespace lf
