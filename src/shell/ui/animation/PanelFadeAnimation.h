#pragma once
// An older, self-contained opening and closing of a panel: over ten frames the panel grows from 95 % to its
// size while every drawn element fades in, and shrinks and fades out when it closes. The closing ends in the
// callback given to Close, which decides what follows.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace lf {

class Graphic;

class PanelFadeAnimation : public Component {
public:
    // Every drawn element below the object, and its opacity when collected; collected once.
    std::vector<Ref<Graphic>> graphics;
    std::vector<float> alphas;
    bool useScale = true;
    bool isOpenning = false;
    bool isClosing = false;
    std::function<void()> onClosed;

    // Activates the object and opens it.
    void Show();
    // Deactivates the object at once and puts scale and opacities back.
    void Hide();
    // Shrinks and fades the panel out, then calls `callback`; ignored while inactive or closing.
    void Close(std::function<void()> callback);
    bool OpeningRuns() const { return _opening; }

private:
    static constexpr float kStartScale = 0.95f;
    static constexpr float kAngleStep = 0.15707964f;   // a twentieth of pi
    static constexpr float kQuarterTurn = 1.5707964f;  // half of pi

    void OnDisable() override;

    void Collect();
    void Restore();
    void SetOpacity(float factor);
    void Open();
    Task<> Opening(uint32_t run);
    Task<> Closing(uint32_t run);
    bool Runs(uint32_t run, uint32_t current) const;
    void Finish();

    bool _collected = false;
    bool _opening = false;
    bool _outOfSight = false;
    Vec3 _restPosition{0.0f};
    uint32_t _openRun = 0, _closeRun = 0;
};

}  // namespace lf
