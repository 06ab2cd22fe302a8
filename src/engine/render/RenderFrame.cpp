/*
 * Builds a camera's view and projection matrices for a left-handed world with clip depth from -1
 * to 1, and empties a frame for refilling.
 */
#include "engine/render/RenderFrame.h"

#include <glm/gtc/matrix_transform.hpp>

namespace lf {

Mat4 CameraView::ViewMatrix() const {
    return glm::inverse(glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation));
}

Mat4 CameraView::ProjectionMatrix(float aspect) const {
    if (orthographic) {
        const float h = orthographicSize, w = h * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

// Leaves settings untouched; the vectors keep their capacity for the next frame.
void RenderFrame::Clear() {
    cameras.clear();
    meshes.clear();
    particles.clear();
    trails.clear();
    texts.clear();
    sprites.clear();
    ui = nullptr;
}

}  // namespace lf
