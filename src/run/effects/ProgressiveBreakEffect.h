#pragma once
// Drives the break of a surface: writes a progress from 0 to 1 into the "_Progress" property of its renderers,
// at once or animated over a duration. Each renderer keeps its shared material; the value goes into its own
// property block.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class MeshRenderer;

class ProgressiveBreakEffect : public Component {
public:
    // When empty, every renderer on the object and below, inactive ones included.
    std::vector<Ref<MeshRenderer>> renderers;
    float duration = 1;  // seconds of game time
    bool resetOnEnable = true;

    // Clamped to 0..1.
    void SetProgress(float progress);
    // Animates the progress from 0 to 1 over `duration`.
    void PlayBreak();
    bool IsPlaying() const { return _playing; }
    float Progress() const { return _progress; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    float _progress = 0;
    float _elapsed = 0;
    bool _playing = false;
};

}  // namespace lf
