#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/gl/gl_object.h"

namespace reef {

/// A pair of shaders, compiled on first use. The sources are GLSL ES 3.00 without the lines for version and
/// precision; attributes give their own `layout(location = n)`. Samplers read unit 0 unless they are set.
class Shader {
public:
    Shader(std::string vertexSource, std::string fragmentSource);

    /// Makes it the one that draws. Throws with the compiler's message.
    void Use();

    // For the shader in use. Names are string literals; one that the shader does not have is ignored.
    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, Vector2 value);
    void Set(const char* uniform, Vector3 value);
    void Set(const char* uniform, Vector4 value);
    void Set(const char* uniform, Color value);
    void Set(const char* uniform, const Matrix4& value);

private:
    void Link();
    int Location(const char* uniform);

    std::string vertexSource;
    std::string fragmentSource;
    GlObject program{GlObject::Kind::Program};
    std::vector<std::pair<std::string_view, int>> locations;
};

}  // namespace reef
