#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/renderer.h"

namespace reef {

class TerrainMesh;

/// Rolling ground that stretches along +X and +Z from its object, which must not be turned or scaled. The heights
/// are worked out from the fields when first asked for.
class Terrain : public Drawable {
public:
    int seed = 1;
    /// Along X and Z.
    Vector2 size{100, 100};
    /// Between neighbouring heights.
    float spacing = 2;
    /// Of the lowest valleys and the highest hills. Equal values give level ground.
    RangedFloat heightRange{0, 0};
    /// From one hill to the next.
    float hillWidth = 60;
    /// Over this distance from its edges the ground climbs to crags about `rimHeight` high. 0 for no rim.
    float rimWidth = 0;
    float rimHeight = 0;
    /// Around this height the rim levels out, as a beach does.
    std::optional<float> shelfHeight;
    /// By height: its keys' times are heights.
    Gradient groundColors;
    /// Of steep slopes.
    Color cliffColor = Color::gray;
    /// Of the patches of growth on the ground, as strong as its alpha.
    Color patchColor = Color::clear;

    Terrain();
    ~Terrain() override;

    /// The terrain that was enabled last; empty without one.
    static Ref<Terrain> Active() { return instance; }

    /// The height in the world of the ground under a point. Beyond an edge, that of the edge.
    float SampleHeight(Vector3 point) const;
    Vector3 SampleNormal(Vector3 point) const;

    /// How many heights there are along X and along Z.
    int columns() const;
    int rows() const;
    /// Above its object, at `[row * columns() + column]`. Each cell is two triangles that share the edge from
    /// (column + 1, row) to (column, row + 1).
    std::span<const float> heights() const;
    /// A corner of the grid relative to its object; beyond an edge, the corner on the edge.
    Vector3 GridPoint(int column, int row) const;

    void Submit(DrawList& list) override;

    DESCRIBE(Terrain,
             FIELDS(seed, size, spacing, heightRange, hillWidth, rimWidth, rimHeight, shelfHeight, groundColors,
                    cliffColor, patchColor),
             AT_LEAST(size, 0), AT_LEAST(spacing, 0.01), ORDERED(heightRange), AT_LEAST(hillWidth, 0.01),
             AT_LEAST(rimWidth, 0))

private:
    void CheckData(const DataCheck& check) const override;
    void Enabled() override;
    void Disabled() override;

    float ShapeAt(Vector2 point) const;

    static inline Ref<Terrain> instance;
    mutable std::vector<float> heights_;
    /// The column and row of the last height.
    mutable glm::ivec2 lastCorner;
    std::unique_ptr<TerrainMesh> mesh;
};

}  // namespace reef
