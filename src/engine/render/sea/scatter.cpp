/*
 * Strews props over a terrain from a seed and keeps them in a grid of cells. This happens on the
 * first query or drawing that finds a terrain, and every public entry makes sure of it before it
 * touches the grid. Queries visit only the cells within reach, widened by the largest extents met
 * while strewing, as a prop is filed under the cell of its foot alone. Solid props also get a game
 * object with colliders, and drawing asks that object whether the prop still shows.
 */
#include "engine/render/sea/scatter.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/material.h"
#include "engine/render/models/model.h"
#include "engine/render/passes/draw_list.h"
#include "engine/render/sea/landscape_noise.h"
#include "engine/render/sea/terrain.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"

namespace reef {
namespace {

constexpr float kCellWidth = 16;
// An average, not a limit for each prop: a kind that wants 10 gets 240 tries in all, and ends up
// with fewer props where little ground suits it.
constexpr int kTriesPerProp = 24;
// Nearer than this, measured level with the ground, a prop that yields grows thinner.
constexpr float kYieldDistance = 7;
/// A prop grows from nothing to its full size between these ratios of radius to distance, so none is seen to appear.
constexpr RangedFloat kGrowth{0.02f, 0.028f};
/// Radians by which the sway lags for each unit along X and Z, so that it runs over the floor like a swell.
constexpr Vector3 kSwell{0.23f, 0, 0.31f};

bool Suits(const ScatterKind& kind, const Terrain& terrain, Vector3 ground, int seed) {
    if (ground.y < kind.heights.min || ground.y > kind.heights.max) return false;
    // A cover of 0 asks for noise of at least 0.8, 0.5 for 0 and 1 for only -0.8, so more cover
    // means wider patches. Kinds with the same patch number and width share their patches; 0 turns
    // patches off.
    if (kind.patch != 0 && LandscapeNoise({ground.x, ground.z}, kind.patchWidth, SaturatingAdd(seed, kind.patch)) <
                               0.8f - 1.6f * kind.cover) {
        return false;
    }
    const float slope = Angle(terrain.SampleNormal(ground), kUp);
    return slope >= kind.slopes.min && slope <= kind.slopes.max;
}

/// The line at the heart of a capsule, and its radius, in the world.
struct Capsule {
    Vector3 from;
    Vector3 to;
    float radius;
};

Vector3 AxisOf(CapsuleCollider::Axis direction) {
    if (direction == CapsuleCollider::Axis::X) return kRight;
    return direction == CapsuleCollider::Axis::Y ? kUp : kForward;
}

Capsule Place(const SolidPart& part, Vector3 position, Quaternion rotation, float scale) {
    const Vector3 middle = position + rotation * (part.center * scale);
    // The height includes both round ends. With a height of 4 and a radius of 1 the line runs 1
    // each way from the middle; a part no taller than it is wide becomes a ball.
    const Vector3 half = rotation * AxisOf(part.direction) * (std::max(part.height / 2 - part.radius, 0.0f) * scale);
    return {middle - half, middle + half, part.radius * scale};
}

/// The move that takes a ball out of the capsule.
Vector3 WayOutOf(const Capsule& capsule, Vector3 center, float radius) {
    const Vector3 line = capsule.to - capsule.from;
    // A ball has a line of no length, which must not be divided by.
    const float along = Dot(line, line) > 0 ? Clamp01(Dot(center - capsule.from, line) / Dot(line, line)) : 0;
    const Vector3 outward = center - (capsule.from + line * along);
    const float depth = capsule.radius + radius - Length(outward);
    if (depth <= 0) return {};
    // A centre exactly on the line has no outward direction, so it goes up. Otherwise, with radii
    // of 1 and 0.5 and a centre 1.2 from the line, the move is 0.3 straight away from it.
    return (outward == Vector3() ? kUp : Normalized(outward)) * depth;
}

}  // namespace

REGISTER(SolidPart, ScatterKind, ScatterPiece, Scatter)

Vector3 Scatter::WayOut(Vector3 center, float radius) {
    // Strewing also sets solidReach and the size of the grid, which the lines below read.
    StrewOnce();
    if (cells.empty()) return {};
    const glm::ivec2 first = CellAt(center - (solidReach + radius));
    const glm::ivec2 last = CellAt(center + (solidReach + radius));
    Vector3 place = center;
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            // Each prop is tested against the place that the earlier ones have led to, so a push
            // already made is not made twice.
            for (const Prop& prop : cells[row * cellsAcross + column].props) place += WayOut(prop, place, radius);
        }
    }
    return place - center;
}

std::vector<ScatteredProp> Scatter::PropsNear(Vector3 center, float reach) {
    StrewOnce();
    std::vector<ScatteredProp> near;
    if (cells.empty()) return near;
    const glm::ivec2 first = CellAt(center - (largestRadius + reach));
    const glm::ivec2 last = CellAt(center + (largestRadius + reach));
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            for (const Prop& prop : cells[row * cellsAcross + column].props) {
                if (Distance(prop.position, center) > prop.radius + reach) continue;
                // The result points into kinds, so it holds only as long as that list is left
                // alone.
                near.push_back({&kinds[prop.kind], prop.position, prop.rotation, prop.scale});
            }
        }
    }
    return near;
}

Vector3 Scatter::WayOut(const Prop& prop, Vector3 center, float radius) const {
    Vector3 place = center;
    for (const SolidPart& part : kinds[prop.kind].solid) {
        place += WayOutOf(Place(part, prop.position, prop.rotation, prop.scale), place, radius);
    }
    return place - center;
}

glm::ivec2 Scatter::CellAt(Vector3 point) const {
    const Vector3 local = point - transform().position();
    // Points off the terrain fall into the cells along its edge, so every index is valid. The grid
    // starts at this object's position and runs along positive X and Z; cellSize.y is the side
    // along Z.
    return {Clamp(ToInt(Ratio(local.x, cellSize.x)), 0, cellsAcross - 1),
            Clamp(ToInt(Ratio(local.z, cellSize.y)), 0, cellsAcross - 1)};
}

void Scatter::Submit(DrawList& list) {
    StrewOnce();
    for (const Cell& cell : cells) {
        if (!list.CanSee(cell.bounds)) continue;
        for (const Prop& prop : cell.props) Submit(list, prop);
    }
}

void Scatter::StrewOnce() {
    // Filled cells are the sign that strewing is done. Without a terrain they stay empty, and the
    // next call tries again.
    if (!cells.empty()) return;
    if (const Ref<Terrain> terrain = GetComponent<Terrain>()) Strew(*terrain);
}

void Scatter::Strew(const Terrain& terrain) {
    // Both directions get the same number of cells: a terrain of 160 by 80 has 10 each way, 16 by
    // 8 units in size. At least one cell always results, which StrewOnce relies on.
    cellsAcross = Clamp(ToInt(std::max(terrain.size.x, terrain.size.y) / kCellWidth), 1, 128);
    cellSize = terrain.size / float(cellsAcross);
    cells.resize(static_cast<std::size_t>(cellsAcross) * cellsAcross);
    for (int kind = 0; kind < std::ssize(kinds); ++kind) {
        if (kinds[kind].model) Strew(terrain, kind);
    }
    // No name means this object's own layer. An unknown one is logged, and its pieces go to layer
    // 0.
    const int layer = solidLayer.empty() ? gameObject().layer() : LayerNamed(solidLayer);
    if (layer < 0) Log::Error("{}: there is no layer \"{}\"", label(), solidLayer);
    for (Cell& cell : cells) {
        if (cell.props.empty()) continue;
        for (Prop& prop : cell.props) {
            if (!kinds[prop.kind].solid.empty()) MakePiece(prop, std::max(layer, 0));
        }
        // The box starts at a prop, since starting from zero would stretch it to the origin of the
        // world.
        Vector3 min = cell.props.front().position;
        Vector3 max = min;
        for (const Prop& prop : cell.props) {
            min = glm::min(min, prop.position - prop.radius);
            max = glm::max(max, prop.position + prop.radius);
        }
        cell.bounds = Bounds::Between(min, max);
    }
}

void Scatter::Strew(const Terrain& terrain, int kindIndex) {
    const ScatterKind& kind = kinds[kindIndex];
    // Every kind has a sequence of its own, such as 3002 for seed 3 and kind 2, so a change to one
    // kind leaves the others where they were. Within a kind the order of the draws fixes the
    // layout: one more draw would move all that follows.
    RandomSource random(static_cast<std::uint64_t>(seed) * 1000 + kindIndex);
    int placed = 0;
    // The clamp bounds the work for a huge count, and a negative one gives no tries.
    for (int tries = Clamp(kind.count, 0, ScatterKind::kMostOfOneKind) * kTriesPerProp;
         tries > 0 && placed < kind.count; --tries) {
        const Vector2 share{random.Value(), random.Value()};
        Vector3 ground = transform().position() + Vector3(share.x * terrain.size.x, 0, share.y * terrain.size.y);
        ground.y = terrain.SampleHeight(ground);
        if (!Suits(kind, terrain, ground, seed)) continue;

        const Vector2 lean = random.InsideUnitCircle() * kind.tilt;
        const Quaternion rotation = Euler(lean.x, random.Range(0.0f, 360.0f), lean.y);
        // Small ones are the more common.
        const float scale = Lerp(kind.scale.min, kind.scale.max, std::pow(random.Value(), 2.0f));
        const glm::ivec2 cell = CellAt(ground);
        for (const SolidPart& part : kind.solid) {
            // The farthest that a solid part can extend from the foot of its prop, however it is
            // turned. WayOut widens its search by this much.
            solidReach = std::max(solidReach, (Length(part.center) + std::max(part.radius, part.height / 2)) * scale);
        }
        largestRadius = std::max(largestRadius, kind.model->radius() * scale);
        cells[cell.y * cellsAcross + cell.x].props.push_back(
            {ground, rotation, scale, kind.model->radius() * scale, kind.tints.Evaluate(random.Value()), kindIndex});
        ++placed;
    }
}

void Scatter::MakePiece(Prop& prop, int layer) {
    GameObject& rock =
        GameObject::Create(fmt::format("{} {}", gameObject().name, kinds[prop.kind].model->name), transform());
    rock.SetLayer(layer);
    rock.transform().SetPosition(prop.position);
    rock.transform().SetRotation(prop.rotation);
    // The transform carries the scale, so the colliders below take the unscaled sizes of the
    // parts.
    rock.transform().SetLocalScale(Vector3(prop.scale));
    for (const SolidPart& part : kinds[prop.kind].solid) {
        rock.AddComponent<CapsuleCollider>([&](CapsuleCollider& collider) {
            collider.center = part.center;
            collider.radius = part.radius;
            collider.height = part.height;
            collider.direction = part.direction;
        });
    }
    prop.piece = rock.AddComponent<ScatterPiece>([&](ScatterPiece& piece) { piece.radius = prop.radius; });
}

void Scatter::Submit(DrawList& list, const Prop& prop) {
    // Disabling the piece hides its prop.
    if (prop.piece && !prop.piece->enabled()) return;
    // With a radius of 0.5, a prop appears at a distance of 25 and has its full size from about 18
    // inward.
    const float apparentSize = prop.radius / Distance(prop.position, list.view().position);
    if (apparentSize <= kGrowth.min || !list.CanSee(prop.position, prop.radius)) return;
    const ScatterKind& kind = kinds[prop.kind];
    Vector3 scale(prop.scale * InverseLerp(kGrowth.min, kGrowth.max, apparentSize));
    if (kind.yields) {
        const float aside = Length(ProjectOnPlane(prop.position - list.view().position, kUp));
        // Only the girth shrinks, to half at 3.5 units and to nothing right at the camera, while
        // the height stays.
        const float girth = SmoothStep(0, 1, aside / kYieldDistance);
        scale *= Vector3(girth, 1, girth);
    }
    // Whole turns are dropped before the scaling, which keeps the phase precise however long the
    // clock has run: a rate of 0.25 at time 10 makes 2.5 turns, and so a phase of pi.
    const float phase = Repeat(Clock::time() * kind.swayRate, 1) * 2 * kPi - Dot(prop.position, kSwell);
    list.AddModel(*kind.model, prop.radius,
                  {.localToWorld = ComposeMatrix(prop.position, prop.rotation, scale),
                   .material = prop.piece ? prop.piece->sharedMaterial.Get() : nullptr,
                   .tint = prop.tint,
                   .flex = {phase, 1, 0}});
}

}  // namespace reef
