#pragma once
// The squad's tuning: ring spacing, how soldiers glide to their slots, how the squad closes up after a loss
// and the pulse it plays when it collects soldiers. The shipped values are the asset "CrowdConfig".
#include <string_view>

namespace lf {

class Json;

struct CrowdConfig {
    float spacingX = 0.55f;          // metres between rings across the track
    float spacingZ = 0.55f;          // metres between rings along the track
    float followSmoothTime = 0.08f;  // seconds
    float rotateLerp = 12;           // per second, exponential
    float lossReflowDelay = 0.05f;   // seconds the survivors stand still after a loss
    float lossReflowDuration = 0.25f;
    float lossFollowSmoothTime = 0.035f;
    bool enableCollectJuice = true;
    float juiceScalePeak = 1.18f;
    float juiceScaleUp = 0.08f;  // seconds
    float juiceScaleDown = 0.12f;
    float juiceSpacingPeak = 1.2f;
    float juiceSpacingUp = 0.08f;
    float juiceSpacingDown = 0.15f;

    // Members that the JSON object lacks keep their defaults. Throws JsonError for text that is not an object.
    static CrowdConfig FromJson(const Json& json);
    static CrowdConfig FromJsonText(std::string_view text);
};

}  // namespace lf
