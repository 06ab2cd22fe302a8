/*
 * Bumps the revision and refits the bounding sphere after the vertices change.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace lf {

void Mesh::Touch() {
    ++_revision;
    if (vertices.empty()) {
        _bounds = {};
        return;
    }
    Vec3 low = vertices[0].position, high = low;
    for (const auto& v : vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    // The sphere is centred on the bounding box, and its radius reaches the farthest vertex, not
    // the box corner.
    _bounds.center = (low + high) * 0.5f;
    float radius2 = 0;
    for (const auto& v : vertices)
        radius2 = std::max(radius2, glm::dot(v.position - _bounds.center, v.position - _bounds.center));
    _bounds.radius = std::sqrt(radius2);
}

}  // namespace lf
