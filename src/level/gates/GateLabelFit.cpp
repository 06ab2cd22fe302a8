/*
 * Sizes a label by its character count: 3 characters take 3 * 0.62 + 0.5 = 2.36 ems, so a 1.6 m
 * pane gives about 0.68.
 */
#include "level/gates/GateLabelFit.h"

#include <algorithm>

#include "engine/render/TextMesh.h"

namespace lf {

void FitGateLabel(TextMesh& label, float paneWidth, float largestSize) {
    const float ems =
        static_cast<float>(std::max<size_t>(label.Text().size(), 2)) * kGateLabelEmsPerCharacter + kGateLabelMarginEms;
    label.fontSize = std::clamp(paneWidth / ems, 0.0f, largestSize);
}

}  // namespace lf
