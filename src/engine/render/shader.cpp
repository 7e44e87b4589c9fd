/*
 * Joins a fixed vertex stage to a fragment stage read from the resources, and keeps the linked GL
 * program. Loading only stores the text; compiling waits for Use(), which does it when there is no
 * program. Use() has to come before UniformLocation(), whose cached locations hold only for the
 * program they were asked of.
 */
#include "engine/render/shader.h"

#include <GLES3/gl3.h>

#include "engine/resources/resources.h"
#include "engine/util/log.h"

namespace {

// With a _PixelToClip.x of 2/800, pixel 0 lands on -1 and pixel 800 on 1. A negative factor turns
// the axis over, so that 0 lands on 1.
constexpr const char* VERTEX_STAGE = R"(#version 300 es
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 color;
uniform vec2 _PixelToClip;
out vec2 uv;
out vec4 tint;
void main() {
    uv = positionAndUv.zw;
    tint = color;
    gl_Position = vec4(positionAndUv.xy * _PixelToClip - sign(_PixelToClip), 0.0, 1.0);
})";

// The #line at the end restarts the count, so that line numbers in the compiler's remarks match
// the shader file.
constexpr const char* FRAGMENT_PREAMBLE = R"(#version 300 es
precision highp float;
uniform sampler2D _MainTex;
in vec2 uv;
in vec4 tint;
out vec4 fragColor;
#line 1
)";

/// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum kind, const char* source) {
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, 1, &source, nullptr);
    glCompileShader(stage);
    char remarks[1024] = "";
    glGetShaderInfoLog(stage, sizeof remarks, nullptr, remarks);
    glAttachShader(program, stage);
    // This only marks the stage for deletion: it lives on while it is attached to the program.
    glDeleteShader(stage);
    return remarks;
}

}  // namespace

Shader::Shader(std::string name, std::string source) : _name(std::move(name)), _source(std::move(source)) {}

std::shared_ptr<Shader> Shader::LoadResource(const std::string& path) {
    const auto source = Resources::Get().ReadFile(path + ".frag");
    return source ? std::make_shared<Shader>(path + ".frag", *source) : nullptr;
}

// A program that failed to link is kept, so later calls return false without compiling again.
bool Shader::Use() const {
    if (!_program) Compile();
    if (_linked) glUseProgram(_program.id());
    return _linked;
}

int Shader::UniformLocation(const std::string& name) const {
    const auto [entry, added] = _locations.try_emplace(name);
    if (added) entry->second = glGetUniformLocation(_program.id(), name.c_str());
    return entry->second;
}

void Shader::Compile() const {
    _locations.clear();
    _program.Create();
    std::string remarks = Attach(_program.id(), GL_VERTEX_SHADER, VERTEX_STAGE);
    remarks += Attach(_program.id(), GL_FRAGMENT_SHADER, (FRAGMENT_PREAMBLE + _source).c_str());
    glLinkProgram(_program.id());
    GLint linked = GL_FALSE;
    glGetProgramiv(_program.id(), GL_LINK_STATUS, &linked);
    _linked = linked;
    if (!_linked) Log::Error("{}: the shader does not compile: {}", _name, remarks);
}
