#pragma once
// Leaves fading copies of an image behind it as it moves (a reward icon flying to its counter): every
// `spawnInterval` seconds a copy of the image appears behind it, then fades out and grows or shrinks to
// `scaleOverLife` over `lifeTime` seconds, on unscaled time.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class UiImage;

class UIImageTrail : public Component {
public:
    // The image to copy; the one on the same object when not set.
    Ref<UiImage> targetImage;
    float spawnInterval = 0.03f;
    float lifeTime = 0.4f;
    float scaleOverLife = 1;

private:
    void Awake() override;
    void Update() override;
    void Spawn();

    float _timer = 0;
};

}  // namespace lf
