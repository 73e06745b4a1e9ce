/*
 * Holds the GLSL of the scene in pieces and joins them into whole shaders. The shared pieces
 * declare uniforms and helper functions, and the piece with main comes last, because GLSL needs a
 * name declared before its use. Light, haze and fog are settled in the vertex stage, and the
 * fragment stage adds the pattern from the ripples texture. Blended results leave with their
 * colour already multiplied by alpha, as the blend function of the scene painter expects.
 */
#include "engine/render/passes/shader_sources.h"

#include <fmt/core.h>

#include "engine/render/passes/draw_list.h"

namespace reef {
namespace {

// Every direction must have length 1. At the horizon Haze gives hazeAround, at a slope of 0.5 it
// is already 0.75 of the way to the colour above or below, and straight up or down it is there.
// fog.x is where the fog begins and fog.y is one over its depth: with (10, 0.02), a distance of 35
// leaves clear at 0.5. In air each colour then keeps 0.25; under water red keeps about 0.14, green
// 0.42 and blue 0.47.
constexpr const char* kAmbience = R"(
uniform mat4 viewProjection;
uniform vec3 eye, toSun, sunlight, ambientFromAbove, ambientFromBelow, lampLight[2];
uniform vec3 hazeAbove, hazeAround, hazeBelow, sunHaze, seaColor;
uniform vec4 lampPlace[2];
uniform vec2 fog;
uniform float time, seaLevel, murk, underwater, caustics;

float Saturate(float x) { return clamp(x, 0.0, 1.0); }
float Square(float x) { return x * x; }

// What the fog fades to in a direction, which is also the background there: far things leave no outline.
vec3 Haze(vec3 direction) {
    float steepness = 1.0 - Square(1.0 - abs(direction.y));
    vec3 haze = mix(hazeAround, direction.y > 0.0 ? hazeAbove : hazeBelow, steepness);
    return haze + sunHaze * Square(Square(Saturate(dot(direction, toSun))));
}

// The share of each colour that comes through so much water. Red is the first to go.
vec3 ThroughWater(float clear) { return clear * vec3(clear * (0.15 + 0.85 * clear), mix(vec2(0.66, 0.88), vec2(1.0), clear)); }

vec3 ThroughFog(float distance) {
    float clear = 1.0 - Saturate((distance - fog.x) * fog.y);
    return mix(vec3(clear * clear), ThroughWater(clear), underwater);
}
)";

// Threads turns the net into light: 1 where the net is 0, falling to 0 where it reaches one over
// the sharpness. At 2.6 all beyond about 0.38 is dark, so a greater sharpness makes thinner
// threads.
constexpr const char* kRipples = R"(
uniform sampler2D ripples;
uniform float rippleBlend;

// 0 on the threads of the moving net of light, and up to 1 in its meshes.
float Net(vec4 ripple) { return mix(ripple.r, ripple.g, rippleBlend); }
float Threads(float net, float sharpness) {
    float light = max(1.0 - net * sharpness, 0.0);
    return light * light;
}
)";

// toWorld fills locations 5 to 7, one row of the transform in each, which is why vectors stand to
// its left. A normal takes w = 0 to stay clear of the translation. Ground skips the normalizing
// and turning, so its normals must come in world directions at length 1. A lamp fades to nothing
// at its range, lampPlace.w; at half of it, the squared ratio is 0.25 and 0.5625 of the light is
// left. The 1e-6 keeps the root finite at the lamp itself. Where beat.w is 0, haze and alpha
// vanish, so the mesh only brightens what is behind it.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 paint;
layout(location = 3) in vec4 flex;
layout(location = 4) in vec2 uv;
layout(location = 5) in mat3x4 toWorld;
layout(location = 8) in vec4 tint;      // alpha: how solid it is
layout(location = 9) in vec4 emission;  // alpha: 1 when it takes no light
layout(location = 10) in vec4 beat;     // phase, stroke, bend; w: 0 when it only adds light
out vec4 color;
#if TEXTURED
uniform vec4 textureFrame;
out vec2 texturePoint;
out vec3 added;
#elif SUNLIT
out vec4 ripple;  // where, the strength of the caustics, that of the sand's ridges
#endif

vec3 Light(vec3 world, vec3 facing, vec3 direction) {
    vec3 light = mix(ambientFromBelow, ambientFromAbove, facing.y * 0.5 + 0.5);
#if !GROUND
    // A fill from the camera keeps colours bright against the sun.
    light += sunlight * Saturate(-dot(facing, direction)) * 0.32 * Saturate(1.0 - dot(facing, toSun));
#endif
    light += sunlight * Saturate(dot(facing, toSun) * 0.85 + 0.15);
    for (int i = 0; i < 2; ++i) {
        vec3 toLamp = (lampPlace[i].xyz - world) / lampPlace[i].w;
        float far = dot(toLamp, toLamp);
        light += lampLight[i] * Square(Saturate(1.0 - far)) * Saturate(dot(facing, toLamp) * inversesqrt(far + 1e-6));
    }
    return light;
}

void main() {
#if GROUND
    vec3 world = vec4(position, 1.0) * toWorld;
    vec3 facing = normal;
#else
    vec3 world = vec4(position + flex.xyz * (sin(beat.x - flex.w) * beat.y + beat.z), 1.0) * toWorld;
    vec3 facing = normalize(vec4(normal, 0.0) * toWorld);
#endif
    gl_Position = viewProjection * vec4(world, 1.0);
    float distance = length(world - eye);
    vec3 direction = (world - eye) / distance;
    float unlit = max(paint.a, emission.a);
    vec3 lit = paint.rgb * tint.rgb * mix(Light(world, facing, direction), vec3(1.0), unlit);
    vec3 extra = emission.rgb;
#if !GROUND
    // A sheen along the upper outline sets a creature off from the water.
    float grazing = Square(1.0 - abs(dot(facing, direction)));
    extra += (lit + 0.25) * sunHaze * grazing * Saturate(facing.y + 0.6) * (1.0 - unlit);
#endif

    float depth = seaLevel - world.y;
    vec3 water = ThroughWater(1.0 - Saturate(distance * murk) * Saturate(depth / 8.0));
    vec3 air = ThroughFog(distance);
#if !GROUND
    // Only the ground loses its red in full: prey and coral are to stay colourful.
    air = mix(air, air.ggg, 0.45 + 0.45 * unlit);
    // What glows also stands out of the haze for longer, and is gone at the same distance as all else.
    air += air * (1.0 - air) * Saturate(paint.a * 1.6) * underwater;
#endif
    vec3 shown = water * air;
    extra = extra * shown + (seaColor * (air - shown) + Haze(direction) * (1.0 - air)) * beat.w;
#if TEXTURED
    texturePoint = uv * textureFrame.zw + textureFrame.xy;
    color = vec4(lit * shown, beat.w) * tint.a;
    added = extra * tint.a;
#else
    color = vec4(lit * shown + extra, beat.w) * tint.a;
#endif
#if SUNLIT
    float near = Saturate((CAUSTICS_REACH - distance) / 16.0) * shown.g * Saturate(depth) * (1.0 - unlit) * tint.a;
    // The sines keep the tiles from lining up.
    ripple.xy = world.xz * 0.095 + sin(world.zx * 0.13) * 0.16;
    ripple.z = near * caustics * Saturate(facing.y * 1.3 - 0.2);
    ripple.w = near * Saturate(facing.y * 5.0 - 3.8);
#endif
}
)";

// Emission, sheen and haze come apart in added, so the texture colours only the lit part. The
// factor for texel alpha scales the whole pixel, colour and alpha alike, as premultiplied blending
// needs. At full strength caustics take the light from 0.8 between the threads to 1.8 on them. For
// the sand, a blue of 0.5 is neutral, and the ridges shift the gain by at most 0.055 either way.
constexpr const char* kMeshFragment = R"(
in vec4 color;
out vec4 pixel;
#if TEXTURED
uniform sampler2D mainTexture;
uniform float usesAlpha;
in vec2 texturePoint;
in vec3 added;
#elif SUNLIT
in vec4 ripple;
#endif

void main() {
#if TEXTURED
    vec4 texel = texture(mainTexture, texturePoint);
    pixel = vec4(color.rgb * texel.rgb + added, color.a) * mix(1.0, texel.a, usesAlpha);
#elif SUNLIT
    vec4 texel = texture(ripples, ripple.xy);
    float gain = 1.0 + (Threads(Net(texel), 2.6) - 0.2) * ripple.z;
#if GROUND
    pixel = vec4(color.rgb * (gain + (texel.b - 0.5) * 0.11 * ripple.w), 1.0);
#else
    pixel = vec4(color.rgb * gain, color.a);
#endif
#elif GROUND
    pixel = vec4(color.rgb, 1.0);
#else
    pixel = color;
#endif
}
)";

// The paint goes on unchanged: effects get neither light nor fog in this shader.
constexpr const char* kEffectVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 paint;
layout(location = 2) in vec3 outline;
uniform mat4 viewProjection;
out vec4 color;
out vec3 place;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    color = paint;
    place = outline;
}
)";

// place.z picks the shape: 0 a soft glow, 1 a disc, 2 a bubble, 3 a star. It is interpolated like
// the rest, so the three corners of a triangle must agree on it; the limits halfway between absorb
// rounding. All four shapes have faded out by the unit circle of place.xy, so the triangle has to
// contain that circle to show them whole. The disc is full up to a radius of about 0.91 and
// softens from there.
constexpr const char* kEffectFragment = R"(
in vec4 color;
in vec3 place;  // z: the shape
out vec4 pixel;

void main() {
    float out2 = dot(place.xy, place.xy);
    float inside = max(1.0 - out2, 0.0);
    float disc = min(inside * 6.0, 1.0);
    vec2 glint = place.xy - vec2(-0.35, 0.4);
    float bubble = disc * (0.12 + out2 * out2) + max(1.0 - dot(glint, glint) * 14.0, 0.0);
    float star = clamp(1.0 - abs(place.x * place.y) * 12.0, 0.0, 1.0) * inside * inside;
    pixel = color * (place.z < 0.5 ? inside * inside : place.z < 1.5 ? disc : place.z < 2.5 ? bubble : star);
}
)";

constexpr const char* kBackdropVertex = R"(
layout(location = 0) in vec3 position;
uniform vec3 right, up, forward;
out vec3 color;

void main() {
    gl_Position = vec4(position.xy, 1.0, 1.0);
    vec3 direction = normalize(forward + right * position.x + up * position.y);
    // From the air, the open water goes on below the horizon.
    color = mix(Haze(direction), seaColor, murk > 0.0 ? Saturate(direction.y * -12.0) : 0.0);
}
)";

constexpr const char* kPlainFragment = R"(
in vec3 color;
out vec4 pixel;

void main() { pixel = vec4(color, 1.0); }
)";

// The disc moves with the eye along X and Z, but the pattern is read at world positions, so the
// waves stay in place as the camera travels. PlaceDisc sets world, direction and distance, so main
// has to call it, or PlaceWaves, before reading them. Holding z just under w keeps the far plane
// from cutting the disc off. The matrix is a pure rotation, as 0.8 and 0.6 squared add up to 1:
// the second read lies at another angle and scale and drifts the other way.
constexpr const char* kDiscVertex = R"(
layout(location = 0) in vec3 position;
out vec4 color;
out vec4 places;
out vec2 strength;
vec3 world, direction;
float distance;

// The disc runs on past the far plane, to the horizon.
void PlaceDisc(float height, float scale) {
    world = vec3(eye.x + position.x * scale, height, eye.z + position.z * scale);
    distance = length(world - eye);
    direction = (world - eye) / max(distance, 1e-4);
    gl_Position = viewProjection * vec4(world, 1.0);
    gl_Position.z = min(gl_Position.z, gl_Position.w * 0.999999);
}

void PlaceWaves() {
    PlaceDisc(seaLevel, 1.0);
    places = vec4(world.xz * 0.045 + time * 0.012, mat2(0.8, 0.6, -0.6, 0.8) * world.xz * 0.021 - time * 0.016);
}
)";

constexpr const char* kDiscFragment = R"(
in vec4 color;
in vec4 places;
in vec2 strength;
out vec4 pixel;
)";

// The height counts from the eye, so no climb ever reaches the clouds. With z equal to w they lie
// on the far plane, behind all solids. Their alpha is 0 below a direction.y of about 0.036 and
// full from about 0.18, which fades them out above the horizon.
constexpr const char* kCloudVertex = R"(
void main() {
    PlaceDisc(eye.y + 260.0, 3.0);
    gl_Position.z = gl_Position.w;
    places = vec4(world.xz * 0.0006 + time * 0.002, world.zx * 0.0019);
    color = vec4(mix(Haze(direction), vec3(1.0), 0.9), Saturate(direction.y * 7.0 - 0.25));
    strength = vec2(0.0);
}
)";

// Cloud begins at a vapour of 0.53 and is complete at 0.6. Thicker parts darken from about 0.61 to
// 0.8, red the most and blue the least, which leaves a bluish shade.
constexpr const char* kCloudFragment = R"(
void main() {
    float vapour = texture(ripples, places.xy).a * 0.75 + texture(ripples, places.zw).a * 0.25;
    float shade = clamp(vapour * 1.6 - 0.98, 0.0, 0.3);
    pixel = vec4(color.rgb - shade * vec3(0.6, 0.4, 0.15), 1.0) * color.a * smoothstep(0.53, 0.6, vapour);
}
)";

// grazing is 0 when looking straight down, where the alpha is 0.25 before the murk adds to it, and
// 1 towards the horizon, where it is at least 0.85 and reflected haze takes over. By 900 units the
// colour has become hazeAround, so no edge shows against the sky. The ripples are at half strength
// at 70 units.
constexpr const char* kFromAboveVertex = R"(
void main() {
    PlaceWaves();
    vec3 mirrored = direction * vec3(1.0, -1.0, 1.0);
    float grazing = Square(Square(1.0 - mirrored.y));
    vec3 water = mix(seaColor, Haze(normalize(mirrored + vec3(0.0, 0.35, 0.0))), grazing * 0.55);
    float horizon = Saturate(distance / 900.0);
    color = vec4(mix(water, hazeAround, horizon), Saturate(0.25 + 0.6 * grazing + Square(distance * murk)));
    float glitter = Square(Square(Saturate(dot(mirrored, toSun))));
    strength = vec2(1.0, 0.7 + glitter) / (1.0 + Square(distance / 70.0));
}
)";

// The swell shifts the place where the net is read by up to 0.175 of a tile, so the net wavers
// instead of sliding as a sheet. Foam mixes towards opaque white, even where the water is nearly
// clear.
constexpr const char* kFromAboveFragment = R"(
void main() {
    vec4 swell = texture(ripples, places.zw);
    float net = Net(texture(ripples, places.xy * 2.0 + (swell.aa - 0.5) * 0.35));
    float foam = Threads(net, 2.8) * strength.y * clamp(swell.a * 3.0 - 0.9, 0.0, 1.0);
    vec3 water = color.rgb * (1.0 + (swell.a * 0.5 - net * 0.22 - 0.12) * strength.x);
    pixel = mix(vec4(water, 1.0) * color.a, vec4(1.0), min(foam, 1.0));
}
)";

// Both strengths shrink with clear, so the ripples are gone where the fog is complete. It is taken
// from blue, the colour that lasts longest in water.
constexpr const char* kFromBelowVertex = R"(
void main() {
    PlaceWaves();
    float clear = ThroughFog(distance).b;
    // The sky shows only straight overhead; farther out the surface mirrors the water.
    float window = smoothstep(0.25, 0.9, direction.y);
    float sun = Square(Square(Square(Saturate(dot(direction, normalize(toSun + vec3(0.0, 0.6, 0.0)))))));
    color = vec4(mix(Haze(direction), hazeAbove, clear * (0.1 + 0.4 * window)) + sunlight * sun * clear * 0.35, 1.0);
    strength = vec2(0.3, 0.33 + 0.1 * window + 0.3 * sun) * clear;
}
)";

// The alpha is 1 because this surface is drawn among the solids, without blending.
constexpr const char* kFromBelowFragment = R"(
void main() {
    vec4 swell = texture(ripples, places.zw);
    float net = Net(texture(ripples, places.xy * 1.3 + (swell.aa - 0.5) * 0.3));
    float light = Threads(net, 2.0) * strength.y * swell.a * 1.5;
    pixel = vec4(color.rgb + (swell.a - 0.45 - net * 0.3) * strength.x * vec3(1.0, 0.8, 0.5) + light, 1.0);
}
)";

// The three corners are (-1, -1), (3, -1) and (-1, 3), so the triangle contains the whole screen
// and the rest is clipped. Red rises from 0 to 0.5 across the screen, green does so upward, and
// blue stays at 0.25.
constexpr const char* kBareVertex = R"(
out vec3 color;

void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
    color = gl_Position.xyz * 0.25 + 0.25;
}
)";

// The given pieces hold only main, and lean on the helpers, outputs and inputs of the pieces
// before them.
Shader DiscShader(const char* vertex, const char* fragment) {
    return {std::string(kAmbience) + kDiscVertex + vertex, std::string(kRipples) + kDiscFragment + fragment};
}

}  // namespace

Shader MeshShader(Surface surface) {
    // The switches stand first because the text after them tests them with #if. A bool prints as 0
    // or 1, so SunlitGround gives TEXTURED 0, SUNLIT 1 and GROUND 1. The reach needs its decimal,
    // 40.0, since GLSL ES does not turn an integer into a float. All that follows SunlitGround in
    // the enum counts as ground.
    const std::string switches =
        fmt::format("#define TEXTURED {:d}\n#define SUNLIT {:d}\n#define GROUND {:d}\n#define CAUSTICS_REACH {:.1f}\n",
                    surface == Surface::Textured, surface == Surface::Sunlit || surface == Surface::SunlitGround,
                    surface >= Surface::SunlitGround, kCausticsReach);
    return {switches + kAmbience + kMeshVertex, switches + kRipples + kMeshFragment};
}

Shader EffectShader() { return {kEffectVertex, kEffectFragment}; }
Shader BackdropShader() { return {std::string(kAmbience) + kBackdropVertex, kPlainFragment}; }
Shader CloudShader() { return DiscShader(kCloudVertex, kCloudFragment); }
Shader SurfaceFromAboveShader() { return DiscShader(kFromAboveVertex, kFromAboveFragment); }
Shader SurfaceFromBelowShader() { return DiscShader(kFromBelowVertex, kFromBelowFragment); }
Shader BareShader() { return {kBareVertex, kPlainFragment}; }

}  // namespace reef
