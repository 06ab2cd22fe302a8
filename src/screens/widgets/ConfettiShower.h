#pragma once
// Confetti thrown up over a dialog as it opens, fluttering down and fading: the party of a win. Each piece
// follows its own arc, sway and spin, fixed by its place in the list, so that the game's random numbers are
// left alone and every shower looks the same.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class UiImage;

class ConfettiShower : public Component {
public:
    static constexpr float FlightSeconds = 2.6f;

    std::vector<Ref<UiImage>> pieces;
    float spread = 900;  // canvas units across which the pieces are thrown
    float rise = 700;    // how high the highest piece goes above the middle

    // Throws every piece again from the middle; a shower under way starts over.
    void Play();

private:
    void OnEnable() override { Play(); }
};

}  // namespace lf
