/*
 * Builds a config by starting from the struct's defaults and overwriting the fields that the JSON
 * holds in the right type. Ranges are not checked here; CrowdManager applies its lower limits to
 * the smoothing and reflow times where it uses them.
 */
#include "run/squad/CrowdConfig.h"

#include "engine/data/Json.h"

namespace lf {
namespace {

// A missing name or a value of another type leaves the field alone: followSmoothTime given as the
// string "0.1" stays 0.08, with no error.
void Read(const Json& json, std::string_view name, float& field) {
    if (const Json* value = json.Find(name); value && value->IsNumber()) field = value->AsFloat();
}

void Read(const Json& json, std::string_view name, bool& field) {
    if (const Json* value = json.Find(name); value && value->IsBool()) field = value->AsBool();
}

}  // namespace

CrowdConfig CrowdConfig::FromJson(const Json& json) {
    // Only a wrong top level is an error.
    if (!json.IsObject()) throw JsonError("CrowdConfig: not an object");
    CrowdConfig config;
    Read(json, "spacingX", config.spacingX);
    Read(json, "spacingZ", config.spacingZ);
    Read(json, "followSmoothTime", config.followSmoothTime);
    Read(json, "rotateLerp", config.rotateLerp);
    Read(json, "lossReflowDelay", config.lossReflowDelay);
    Read(json, "lossReflowDuration", config.lossReflowDuration);
    Read(json, "lossFollowSmoothTime", config.lossFollowSmoothTime);
    Read(json, "enableCollectJuice", config.enableCollectJuice);
    Read(json, "juiceScalePeak", config.juiceScalePeak);
    Read(json, "juiceScaleUp", config.juiceScaleUp);
    Read(json, "juiceScaleDown", config.juiceScaleDown);
    Read(json, "juiceSpacingPeak", config.juiceSpacingPeak);
    Read(json, "juiceSpacingUp", config.juiceSpacingUp);
    Read(json, "juiceSpacingDown", config.juiceSpacingDown);
    return config;
}

CrowdConfig CrowdConfig::FromJsonText(std::string_view text) { return FromJson(Json::Parse(text)); }

}  // namespace lf
