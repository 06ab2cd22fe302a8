/*
 * Reads one targeting row and tests it against a player's conversion data. FromJson turns the
 * three name fields into text, and IsMatching does the same to the data's members, so a number on
 * one side can equal a string on the other.
 */
#include "services/attribution/VXConversionConfig.h"

#include <fmt/format.h>
#include <algorithm>

namespace lf {
namespace {

std::string TextOf(const Json& value) {
    if (value.IsString()) return value.AsString();
    if (value.IsNumber()) return value.NumberText();
    if (value.IsBool()) return value.AsBool() ? "True" : "False";
    if (value.IsNull()) return {};
    return value.Dump();
}

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// Missing and null members both give empty text, which IsMatching takes as a field that is not
// set.
std::string ReadText(const Json& row, const char* key) {
    const Json* member = row.Find(key);
    if (!member || member->IsNull()) return {};
    return TextOf(*member);
}

}  // namespace

VXConversionConfig VXConversionConfig::FromJson(const Json& row) {
    if (!row.IsObject()) throw JsonError("a targeting row is not a JSON object");
    VXConversionConfig config;
    config.campaign = ReadText(row, "campaign");
    config.campaign_id = ReadText(row, "campaign_id");
    config.adgroup_id = ReadText(row, "adgroup_id");
    // Stays unset for a missing or null value, and a row without a value matches nobody.
    if (const Json* value = row.Find("value"); value && !value->IsNull()) config.value = *value;
    return config;
}

std::optional<std::string> VXConversionConfig::GetFieldValue(const std::string& fieldName) const {
    if (fieldName == "campaign") return campaign;
    if (fieldName == "campaign_id") return campaign_id;
    if (fieldName == "adgroup_id") return adgroup_id;
    return std::nullopt;
}

bool VXConversionConfig::IsMatching(const Json& conversionData) const {
    if (!conversionData.IsObject() || conversionData.Size() == 0 || !value) return false;
    for (const char* field : s_fields) {
        // Each name in s_fields has a branch in GetFieldValue, so the optional holds a text here;
        // a name added to s_fields alone would break that.
        const std::string mine = *GetFieldValue(field);
        // Skipping empty fields keeps an unset one from equalling an empty member of the data.
        if (mine.empty()) continue;
        const Json* theirs = conversionData.Find(field);
        if (theirs && EqualIgnoringCase(mine, TextOf(*theirs))) return true;
    }
    return false;
}

std::string VXConversionConfig::ToString() const {
    return fmt::format("campaign: {} id: {} adgroupID: {} value: {} ", campaign, campaign_id, adgroup_id,
                       value ? TextOf(*value) : std::string());
}

}  // namespace lf
