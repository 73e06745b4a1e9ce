#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace reef {

class Model;
class Terrain;

/// Where nothing passes through a prop: a capsule in the measures of its model.
struct SolidPart {
    Vector3 center;
    float radius = 0.5f;
    /// From tip to tip. Up to twice the radius, it is a ball.
    float height = 0;
    CapsuleCollider::Axis direction = CapsuleCollider::Axis::Y;

    DESCRIBE(SolidPart, FIELDS(center, radius, height, direction), AT_LEAST(radius, 0), AT_LEAST(height, 0))
};

/// One kind of thing that a `Scatter` strews, and where it is found.
struct ScatterKind {
    /// Of one kind in one scatter, which bounds the time spent placing them.
    static constexpr int kMostOfOneKind = 50'000;

    AssetRef<Model> model;
    /// Fewer are placed when little of the ground suits them.
    int count = 100;
    RangedFloat scale{1, 1};
    /// The heights of the ground that it is found on, and its slopes in degrees.
    RangedFloat heights{-1000, 1000};
    RangedFloat slopes{0, 35};
    /// Kinds with the same number gather in the same patches; with 0 it is found anywhere.
    int patch = 0;
    float patchWidth = 30;
    /// Roughly the share of the ground that the patches cover.
    float cover = 0.3f;
    /// Each leans by up to this many degrees.
    float tilt = 10;
    /// Each is tinted with a colour from somewhere along it.
    Gradient tints;
    /// Sways each second.
    float swayRate = 0.2f;
    /// For tall plants: one grows thin as the camera brushes past, so that it does not block the view.
    bool yields = false;
    /// For rocks. Each one of the kind becomes an object of its own, with a collider for each part and a
    /// `ScatterPiece`, so that rays and bodies meet it and a camera can fade it.
    std::vector<SolidPart> solid;

    DESCRIBE(ScatterKind,
             FIELDS(model, count, scale, heights, slopes, patch, patchWidth, cover, tilt, tints, swayRate, yields,
                    solid),
             BETWEEN(count, 0, kMostOfOneKind), ORDERED(scale), AT_LEAST(scale, 0), ORDERED(heights), ORDERED(slopes),
             BETWEEN(slopes, 0, 90), AT_LEAST(patchWidth, 0), BETWEEN(cover, 0, 1), BETWEEN(tilt, 0, 180),
             AT_LEAST(swayRate, 0), AT_LEAST(patch, 0))
};

/// Where one prop of a `Scatter` stands.
struct ScatteredProp {
    const ScatterKind* kind = nullptr;
    Vector3 position;
    Quaternion rotation;
    float scale = 1;

    Matrix4 localToWorld() const { return ComposeMatrix(position, rotation, Vector3(scale)); }
};

/// The renderer of one solid prop of a `Scatter`, which draws it with the rest, in this renderer's material.
class ScatterPiece : public Renderer {
public:
    float radius = 0;

    Bounds bounds() const override { return {transform().position(), Vector3(radius)}; }
    void Submit(DrawList&) override {}

    DESCRIBE(ScatterPiece, FIELDS(radius), AT_LEAST(radius, 0))

private:
    // Not among the drawables: the scatter draws it.
    void Enabled() override {}
    void Disabled() override {}
};

/// Strews the terrain of its object with rocks and plants. Only the solid ones are objects; the rest are not even
/// placed until they are drawn or asked about.
class Scatter : public Drawable {
public:
    int seed = 1;
    std::vector<ScatterKind> kinds;
    /// The layer of the solid props; empty for that of the scatter's own object.
    std::string solidLayer;

    /// The move that takes a ball out of the solid parts that it overlaps; zero when it is clear of them.
    Vector3 WayOut(Vector3 center, float radius);

    /// Those whose models could reach within `reach` of the point.
    std::vector<ScatteredProp> PropsNear(Vector3 center, float reach);

    void Submit(DrawList& list) override;

    DESCRIBE(Scatter, FIELDS(seed, kinds, solidLayer))

private:
    struct Prop {
        Vector3 position;
        Quaternion rotation;
        float scale = 1;
        float radius = 0;
        Color tint;
        int kind = 0;
        /// For a solid one.
        Ref<ScatterPiece> piece;
    };

    /// The props of one square of the ground.
    struct Cell {
        Bounds bounds;
        std::vector<Prop> props;
    };

    void Created() override { StrewOnce(); }

    void StrewOnce();
    void Strew(const Terrain& terrain);
    void Strew(const Terrain& terrain, int kindIndex);
    void MakePiece(Prop& prop, int layer);
    void Submit(DrawList& list, const Prop& prop);
    Vector3 WayOut(const Prop& prop, Vector3 center, float radius) const;
    glm::ivec2 CellAt(Vector3 point) const;

    std::vector<Cell> cells;
    int cellsAcross = 0;
    Vector2 cellSize;
    /// No solid part reaches farther than this from its prop's position.
    float solidReach = 0;
    float largestRadius = 0;
};

}  // namespace reef
