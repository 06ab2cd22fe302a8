#pragma once
// One linked GLSL ES 3.00 program with its uniform locations looked up once. Used only inside the renderer.
#include "engine/core/Math.h"

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace lf {

class GlProgram {
public:
    GlProgram() = default;
    // Compiles both stages with `defines` (lines such as "#define FIGURE") after the version line; throws
    // std::runtime_error with the driver's log when either fails.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
    ~GlProgram();
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;

    void Use() const;
    int Location(const char* name) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, int value) const;
    void Set(const char* name, Vec2 value) const;
    void Set(const char* name, Vec3 value) const;
    void Set(const char* name, Vec4 value) const;
    void Set(const char* name, Color value) const;
    void Set(const char* name, const Mat4& value) const;
    void Set(const char* name, std::span<const Vec3> values) const;

private:
    uint32_t _program = 0;
    mutable std::unordered_map<std::string, int> _locations;
};

}  // namespace lf
