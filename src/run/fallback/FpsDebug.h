#pragma once
// An on-screen frame-rate counter for the debug build: frames over unscaled time, shown every quarter second.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class Text;

class FpsDebug : public Component {
public:
    Ref<Text> text;
    float refreshTime = 0.25f;  // seconds

    float Fps() const { return _fps; }

private:
    void Update() override;

    int _frameCount = 0;
    float _elapsedTime = 0;
    float _fps = 0;
};

}  // namespace lf
