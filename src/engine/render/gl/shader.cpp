/*
 * Compiles and links a pair of shaders when first used, then sets their uniforms by name. `Use`
 * must come before `Set`, because the uniform calls write to the program in use while the
 * locations are looked up in this one. If the program is lost with its context, the next `Use`
 * links it again from the kept sources.
 */
#include "engine/render/gl/shader.h"

#include <array>
#include <stdexcept>

#include <GLES3/gl3.h>

namespace reef {
namespace {

/// Attaches the compiled stage, and gives what the compiler had to say.
std::string Compile(GLuint program, GLenum stage, const std::string& source) {
    // GLSL wants the version before anything else, so it is passed as a first piece ahead of the
    // source.
    const std::array<const char*, 2> texts{"#version 300 es\nprecision highp float;\n", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, texts.size(), texts.data(), nullptr);
    glCompileShader(shader);
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here, and goes when the program does.
    glDeleteShader(shader);
    return message.data();
}

}  // namespace

Shader::Shader(std::string vertexSource, std::string fragmentSource)
    : vertexSource(std::move(vertexSource)), fragmentSource(std::move(fragmentSource)) {}

void Shader::Use() {
    if (!program.exists()) Link();
    glUseProgram(program.id());
}

void Shader::Link() {
    // Locations belong to one linked program and may differ in the next.
    locations.clear();
    const GLuint id = program.id();
    std::string messages = Compile(id, GL_VERTEX_SHADER, vertexSource);
    messages += Compile(id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    // A stage that failed to compile makes linking fail too, so this one check covers both stages.
    if (linked) return;

    std::array<char, 1024> message{};
    glGetProgramInfoLog(id, message.size(), nullptr, message.data());
    // Without this, the next `Use` would find a program and skip linking.
    program.Release();
    throw std::runtime_error("a shader does not compile: " + messages + message.data());
}

int Shader::Location(const char* uniform) {
    const std::string_view wanted = uniform;
    for (const auto& [name, location] : locations) {
        if (name == wanted) return location;
    }
    // The view keeps pointing at the caller's characters, which is why names must outlive the
    // shader. A missing name is remembered as -1, which the uniform calls ignore.
    return locations.emplace_back(wanted, glGetUniformLocation(program.id(), uniform)).second;
}

void Shader::Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
void Shader::Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
void Shader::Set(const char* uniform, Vector2 value) { glUniform2fv(Location(uniform), 1, &value.x); }
void Shader::Set(const char* uniform, Vector3 value) { glUniform3fv(Location(uniform), 1, &value.x); }
void Shader::Set(const char* uniform, Vector4 value) { glUniform4fv(Location(uniform), 1, &value.x); }
void Shader::Set(const char* uniform, Color value) { Set(uniform, Vector4(value.r, value.g, value.b, value.a)); }
void Shader::Set(const char* uniform, const Matrix4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace reef
