#pragma once
// A burst of sparks from the middle of a control, the little celebration of a purchase: each spark flies out on
// its own ray, shrinks and fades, and hides again.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class Text;

class SparkBurst : public Component {
public:
    static constexpr float FlightSeconds = 0.45f;

    std::vector<Ref<Text>> sparks;
    float radius = 150;  // canvas units the sparks fly

    // Starts the burst again from the middle; a running one is cut short.
    void Play();
};

}  // namespace lf
