#pragma once
// One row of attribution-targeted configuration: a campaign, campaign id or ad group and the value that a
// player from there gets. The first field that equals the player's conversion data (ignoring case) matches.
#include <optional>
#include <string>

#include "engine/data/Json.h"

namespace lf {

struct VXConversionConfig {
    static constexpr const char* s_fields[] = {"campaign", "campaign_id", "adgroup_id"};

    std::string campaign;
    std::string campaign_id;
    std::string adgroup_id;
    std::optional<Json> value;

    // Throws JsonError when the row is not an object of this shape.
    static VXConversionConfig FromJson(const Json& row);

    bool IsMatching(const Json& conversionData) const;
    std::optional<std::string> GetFieldValue(const std::string& fieldName) const;
    std::string ToString() const;
};

}  // namespace lf
