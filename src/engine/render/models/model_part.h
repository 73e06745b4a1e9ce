#pragma once

#include <optional>
#include <vector>

#include "engine/scene/describe.h"

namespace reef {

/// The shapes that models are made of, and what the four numbers of each of their `points` mean.
enum class PartShape {
    /// Oval rings along Z: `[z, half width, half height, y of the centre]`.
    Body,
    /// A blade in the YZ plane, rib by rib: `[y, z of the front, z of the back, half thickness]`. With two `sides`
    /// it is a sheet that light shines through.
    Fin,
    /// Round rings along a path: `[x, y, z, radius]`.
    Tube,
    /// One unit across, with its poles on Y. It has no points, nor have the rest.
    Ellipsoid,
    /// One unit across and one high, standing on the origin.
    Cone,
    /// A square of one unit in the XY plane that faces -Z, for a texture.
    Panel,
};

/// Makes vertices swing: not at all at `from` along the axis, and ever more up to `swing` at `to`.
struct Flexure {
    Vector3 axis = kForward;
    float from = 0;
    float to = 1;
    Vector3 swing;
    /// Radians by which the far end lags behind the beat, which makes a wave run along.
    float lag = 0;
    /// Measures the left side as if it were the right.
    bool mirrored = false;

    DESCRIBE(Flexure, FIELDS(axis, from, to, swing, lag, mirrored))
};

/// Makes several of a part. Each is shifted and then turned about the model's origin once more than the last.
struct Repetition {
    /// Of copies, and of sides and steps in a part, which bounds the size of its mesh.
    static constexpr int kMostDivisions = 64;

    int count = 1;
    Vector3 turn;
    Vector3 shift;
    /// How much they differ in size and in tilt, 0 to 1.
    float variety = 0;

    DESCRIBE(Repetition, FIELDS(count, turn, shift, variety), BETWEEN(count, 0, kMostDivisions), BETWEEN(variety, 0, 1))
};

/// One shape of a model, with its place and its paint.
struct ModelPart {
    PartShape shape = PartShape::Ellipsoid;
    std::vector<Vector4> points;
    /// Vertices around each ring.
    int sides = 8;
    /// Rings for each stretch between two points; more than one rounds the outline.
    int steps = 1;
    /// Dents it by up to this share of its size.
    float roughness = 0;
    bool faceted = false;
    /// Left out when the model is far away.
    bool fine = false;

    Vector3 position;
    Vector3 rotation;
    Vector3 scale{1};
    Repetition repeat;
    /// Adds its mirror image on the other side of x = 0.
    bool mirrored = false;

    Color color = Color::white;
    /// In place of `color`: from the first point to the last.
    Gradient blend;
    /// In place of both: one for each stretch between two points, with sharp edges, used over and over.
    std::vector<Color> bands;
    /// The colour of what faces down more than `bellyLine`, which runs from -1 (below) to 1 (on top).
    std::optional<Color> belly;
    float bellyLine = -0.2f;
    /// How much it shines by itself, 0 to 1.
    float glow = 0;

    /// In place of the model's.
    std::vector<Flexure> flex;

    DESCRIBE(ModelPart,
             FIELDS(shape, points, sides, steps, roughness, faceted, fine, position, rotation, scale, repeat, mirrored,
                    color, blend, bands, belly, bellyLine, glow, flex),
             BETWEEN(sides, 2, Repetition::kMostDivisions), BETWEEN(steps, 1, Repetition::kMostDivisions),
             AT_LEAST(roughness, 0), BETWEEN(glow, 0, 1), BETWEEN(bellyLine, -1, 1))
};

}  // namespace reef
