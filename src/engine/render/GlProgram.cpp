/*
 * Turns a vertex and a fragment source into a linked program and feeds its uniforms. The
 * constructor compiles both stages through CompileStage(), links them and drops the shader
 * objects, so the program name is the one GL object kept. Set() finds its uniform through
 * Location(), which caches by name, and writes to whichever program is bound, so Use() has to come
 * first.
 */
#include "engine/render/GlProgram.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <stdexcept>
#include <utility>

namespace lf {
namespace {

GLuint CompileStage(GLenum stage, std::string_view source, std::string_view defines) {
    const std::string text =
        fmt::format("#version 300 es\nprecision highp float;\nprecision highp int;\n{}\n#line 1\n{}", defines, source);
    const GLuint shader = glCreateShader(stage);
    const char* pointer = text.c_str();
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(fmt::format("{} shader does not compile ({}): {}",
                                             stage == GL_VERTEX_SHADER ? "Vertex" : "Fragment", defines, log));
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines) {
    const GLuint vertex = CompileStage(GL_VERTEX_SHADER, vertexSource, defines);
    GLuint fragment = 0;
    try {
        fragment = CompileStage(GL_FRAGMENT_SHADER, fragmentSource, defines);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the vertex shader has to be
        // released here.
        glDeleteShader(vertex);
        throw;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // An attached shader is only marked for deletion and goes away with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(_program, sizeof log, nullptr, log);
        glDeleteProgram(_program);
        _program = 0;
        throw std::runtime_error(fmt::format("Program does not link ({}): {}", defines, log));
    }
}

GlProgram::~GlProgram() {
    if (_program) glDeleteProgram(_program);
}

// The source is left with program 0, which its destructor skips, so the program is deleted once.
GlProgram::GlProgram(GlProgram&& other) noexcept
    : _program(std::exchange(other._program, 0)), _locations(std::move(other._locations)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    if (this != &other) {
        if (_program) glDeleteProgram(_program);
        _program = std::exchange(other._program, 0);
        _locations = std::move(other._locations);
    }
    return *this;
}

void GlProgram::Use() const { glUseProgram(_program); }

// A name the linker dropped or never saw gives -1. That is cached too, and glUniform calls ignore
// it.
int GlProgram::Location(const char* name) const {
    auto it = _locations.find(name);
    if (it == _locations.end()) it = _locations.emplace(name, glGetUniformLocation(_program, name)).first;
    return it->second;
}

void GlProgram::Set(const char* name, float value) const { glUniform1f(Location(name), value); }
void GlProgram::Set(const char* name, int value) const { glUniform1i(Location(name), value); }
void GlProgram::Set(const char* name, Vec2 value) const { glUniform2fv(Location(name), 1, glm::value_ptr(value)); }
void GlProgram::Set(const char* name, Vec3 value) const { glUniform3fv(Location(name), 1, glm::value_ptr(value)); }
void GlProgram::Set(const char* name, Vec4 value) const { glUniform4fv(Location(name), 1, glm::value_ptr(value)); }
void GlProgram::Set(const char* name, Color value) const {
    glUniform4f(Location(name), value.r, value.g, value.b, value.a);
}
void GlProgram::Set(const char* name, const Mat4& value) const {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}
// `values` must hold at least one element, because the pointer is taken from the first.
void GlProgram::Set(const char* name, std::span<const Vec3> values) const {
    glUniform3fv(Location(name), GLsizei(values.size()), glm::value_ptr(values[0]));
}

}  // namespace lf
