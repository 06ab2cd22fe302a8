#pragma once
// Makes sure the camera keeps its depth texture on phones whose drivers drop it by default.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class Camera;

class FixMobileDepth : public Component {
public:
    static constexpr uint32_t DepthFlag = 1;

private:
    void Awake() override;
    void OnEnable() override;
    void AddDepthFlag();

    Ref<Camera> _camera;
};

}  // namespace lf
