#pragma once
// Answers configuration lookups with attribution-targeted values: the remote value "vx__" + key holds rows
// naming a campaign, campaign id or ad group and a value; the first row that matches the player's conversion
// data wins. Conversion data is accepted once per run.
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/scene/Component.h"

namespace lf {

class VXRemoteConfig : public Component {
public:
    static inline const std::vector<std::string> DEFAULT_CONVERSION_FIELDS{"adgroup_id", "campaign_id", "campaign"};

    // Set by Init; null before.
    static VXRemoteConfig* Instance();
    static const Json& ConversionData();
    static bool IsConversionDataGet();

    // The targeted value of a key, or none. A targeting text that is not an array of rows is logged and
    // gives none.
    static std::optional<Json> GetDataByConversion(const std::string& key);

    std::vector<std::string> _conversionFields = DEFAULT_CONVERSION_FIELDS;

    void Init();
    void OnConversionDataSuccess(const std::optional<Json>& conversionData);
    void ResetDefaultValues() { _conversionFields = DEFAULT_CONVERSION_FIELDS; }
};

}  // namespace lf
