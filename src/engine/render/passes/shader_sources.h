#pragma once

#include "engine/render/gl/shader.h"

// The shaders of the scene. A processor may have to run them, and pays for every pixel: so light and fog are worked
// out for each vertex, and a pixel reads the texture of ripples only where that shows.

namespace reef {

enum class Surface;

/// The distance at which caustics and the ripples of the sand have faded out.
inline constexpr float kCausticsReach = 40;

Shader MeshShader(Surface surface);
Shader EffectShader();
/// The haze behind everything, for a grid over the screen.
Shader BackdropShader();
// These three are for a level disc around the camera.
Shader CloudShader();
Shader SurfaceFromAboveShader();
Shader SurfaceFromBelowShader();
/// One triangle in a plain colour that covers the screen.
Shader BareShader();

}  // namespace reef
