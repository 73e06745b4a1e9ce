#pragma once

#include <array>
#include <vector>

#include "engine/render/effects/effect_shape.h"
#include "engine/render/passes/ambience.h"

namespace reef {

class Material;
class Mesh;
class Model;

/// Where and how one copy of a model is shown.
struct Appearance {
    Matrix4 localToWorld;
    const Material* material = nullptr;
    Color tint = Color::white;
    /// The phase of the beat in radians, its strength, and a steady bend.
    Vector3 flex;
};

/// The shaders for meshes, in the order in which they draw: the costly ground last, where nothing has covered it.
enum class Surface { Sunlit, Plain, Textured, SunlitGround, PlainGround };

struct MeshDraw {
    Surface surface = Surface::Plain;
    Mesh* mesh = nullptr;
    float distance = 0;
    Appearance appearance;
};

struct EffectVertex {
    Vector3 position;
    /// Premultiplied.
    Color color;
    /// Within the shape, from -1 to 1.
    Vector2 place;
    /// An `EffectShape`.
    float shape = 0;
};

/// Scales a colour by its alpha, and takes `glow` off the alpha, which makes it add to what is behind.
constexpr Color Premultiplied(Color color, float glow) { return (color * color.a).WithAlpha(color.a * (1 - glow)); }

/// What one camera is to draw. It keeps its memory from frame to frame, and needs no graphics context.
class DrawList {
public:
    std::vector<MeshDraw> opaque;
    std::vector<MeshDraw> translucent;
    /// Triangles of effects: on the far side of the sea's surface, on the camera's side, and over the interface.
    std::vector<EffectVertex> effectsBeyond;
    std::vector<EffectVertex> effects;
    bool showsSurface = false;

    /// Starts over, and has every drawable on the camera's layers add itself.
    void Gather(const Camera& camera);

    const View& view() const { return view_; }
    const Ambience& ambience() const { return ambience_; }
    bool CanSee(Vector3 center, float radius) const;
    bool CanSee(const Bounds& box) const;
    float DistanceTo(const Bounds& box) const;

    /// `radius` is its size in the world, which picks the level of detail.
    void AddModel(Model& model, float radius, const Appearance& appearance);
    void AddGround(Mesh& mesh, Vector3 origin, float distance);
    /// Corners in order around it.
    void AddQuad(const std::array<EffectVertex, 4>& corners);
    /// A shape that faces the camera.
    void AddSpot(Vector3 center, float radius, Color premultiplied, EffectShape shape);

private:
    /// Whether fog or water hide all of a thing with this nearest distance and this highest point.
    bool IsVeiled(float distance, float top) const;
    bool ShowsCaustics(float distance) const;
    void AddSun();

    View view_;
    Ambience ambience_;
};

}  // namespace reef
