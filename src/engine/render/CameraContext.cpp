#include "engine/render/CameraContext.h"

#include <GLES3/gl3.h>

namespace lf {

CameraContext::CameraContext(const CameraView& view, const RenderSettings& frameSettings, float aspect)
    : camera(&view), settings(&frameSettings) {
    this->view = view.ViewMatrix();
    projection = view.ProjectionMatrix(aspect);
    viewProjection = projection * this->view;
    position = view.position;
    const glm::mat3 axes = glm::mat3_cast(view.rotation);
    right = axes[0];
    up = axes[1];
    forward = axes[2];
    const glm::mat4 m = glm::transpose(viewProjection);
    planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (Vec4& plane : planes) plane /= glm::length(Vec3(plane));
}

bool CameraContext::SphereVisible(Vec3 center, float radius) const {
    for (const Vec4& plane : planes) {
        if (glm::dot(Vec3(plane), center) + plane.w < -radius) return false;
    }
    return true;
}

void CameraContext::Apply(const GlProgram& program) const {
    program.Set("uViewProjection", viewProjection);
    program.Set("uCameraPosition", position);
    const FogSettings& fog = settings->fog;
    program.Set("uFog", Vec4(fog.start, fog.end, fog.enabled ? 1.0f : 0.0f, 0.0f));
    program.Set("uFogColor", Vec3(fog.color.r, fog.color.g, fog.color.b));
}

void DrawIndexed(RenderStats& stats, uint32_t mode, int indexCount, const void* offset, int instances) {
    if (indexCount <= 0 || instances <= 0) return;
    if (instances == 1) {
        glDrawElements(mode, indexCount, GL_UNSIGNED_INT, offset);
    } else {
        glDrawElementsInstanced(mode, indexCount, GL_UNSIGNED_INT, offset, instances);
    }
    ++stats.drawCalls;
    stats.triangles += int64_t(indexCount / 3) * instances;
}

void SetBlend(BlendMode blend) {
    switch (blend) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            break;
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Multiply:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
            break;
    }
}

}  // namespace lf
