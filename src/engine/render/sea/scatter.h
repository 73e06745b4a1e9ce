#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace reef {

class Model;
class Terrain;

/// One kind of thing that a `Scatter` strews, and where it is found.
struct ScatterKind {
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
    /// For rocks: the solid part, as a capsule that rises from the model's origin. A radius of 0 for none.
    float coreRadius = 0;
    float coreHeight = 0;

    DESCRIBE(ScatterKind, FIELDS(model, count, scale, heights, slopes, patch, patchWidth, cover, tilt, tints, swayRate,
                                 yields, coreRadius, coreHeight))
};

/// Strews the terrain of its object with rocks and plants. They are no objects, physics knows nothing of them, and
/// they are not even placed until they are drawn or asked about.
class Scatter : public Drawable {
public:
    int seed = 1;
    std::vector<ScatterKind> kinds;

    /// The move that takes a ball out of the cores that it overlaps; zero when it is clear of them.
    Vector3 WayOut(Vector3 center, float radius);

    void Submit(DrawList& list) override;

    DESCRIBE(Scatter, FIELDS(seed, kinds))

private:
    struct Prop {
        Vector3 position;
        Quaternion rotation;
        float scale = 1;
        float radius = 0;
        Color tint;
        int kind = 0;
    };

    /// The props of one square of the ground.
    struct Cell {
        Bounds bounds;
        std::vector<Prop> props;
    };

    void StrewOnce();
    void Strew(const Terrain& terrain);
    void Strew(const Terrain& terrain, int kindIndex);
    void Submit(DrawList& list, const Prop& prop);
    Vector3 WayOut(const Prop& prop, Vector3 center, float radius) const;
    glm::ivec2 CellAt(Vector3 point) const;

    std::vector<Cell> cells;
    int cellsAcross = 0;
    Vector2 cellSize;
    /// No core reaches farther than this from its prop's position.
    float coreReach = 0;
};

}  // namespace reef
