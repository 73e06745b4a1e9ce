/*
 * Builds a grid of ground heights from layers of noise, then samples the ground from it.
 * `heights()` fills the grid when first asked and sets `lastCorner` with it, so code that reads
 * `lastCorner` must call it first. The grid is then kept, so the fields of the shape have to be
 * set before that. Its heights are relative to the object, whose position comes in only when
 * sampling or drawing.
 */
#include "engine/render/sea/terrain.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/sea/landscape_noise.h"
#include "engine/render/sea/terrain_mesh.h"
#include "engine/scene/data_check.h"
#include "engine/scene/value_reader.h"

namespace reef {
namespace {

constexpr int kMostCells = 1024;
/// Ground that is this far above or below the shelf is well clear of it.
constexpr float kShelfReach = 20;

// One more height than cells: 100 at a spacing of 2 is 50 cells and 51 heights. At least one cell
// is kept, so that sampling has a corner on either side.
int HeightsAlong(float length, float spacing) { return Clamp(RoundToInt(Ratio(length, spacing)), 1, kMostCells) + 1; }

}  // namespace

REGISTER(Terrain)

Terrain::Terrain() = default;
Terrain::~Terrain() = default;

void Terrain::CheckData(const DataCheck& check) const {
    // A longer side would be cut short, and the ground would end before the terrain's edges.
    const int cells = std::max(RoundToInt(Ratio(size.x, spacing)), RoundToInt(Ratio(size.y, spacing)));
    if (cells <= kMostCells) return;
    check.Refuse(*this, "size",
                 fmt::format("size is [{}, {}], which at a spacing of {} is {} cells along a side, but it may be at "
                             "most {}",
                             NumberText(size.x), NumberText(size.y), NumberText(spacing), cells, kMostCells));
}

int Terrain::columns() const { return HeightsAlong(size.x, spacing); }

int Terrain::rows() const { return HeightsAlong(size.y, spacing); }

std::span<const float> Terrain::heights() const {
    if (!heights_.empty()) return heights_;
    lastCorner = {columns() - 1, rows() - 1};
    for (int row = 0; row <= lastCorner.y; ++row) {
        for (int column = 0; column <= lastCorner.x; ++column) {
            heights_.push_back(ShapeAt(Vector2(column, row) * spacing));
        }
    }
    return heights_;
}

Vector3 Terrain::GridPoint(int column, int row) const {
    const std::span<const float> grid = heights();
    column = Clamp(column, 0, lastCorner.x);
    row = Clamp(row, 0, lastCorner.y);
    return {float(column) * spacing, grid[row * (lastCorner.x + 1) + column], float(row) * spacing};
}

float Terrain::SampleHeight(Vector3 point) const {
    const std::span<const float> grid = heights();
    const Vector3 origin = transform().position();
    const Vector2 last(lastCorner);
    const Vector2 place = last * Vector2(Clamp01(Ratio(point.x - origin.x, last.x * spacing)),
                                         Clamp01(Ratio(point.z - origin.z, last.y * spacing)));
    // On the far edge `place` equals `last`. The cell is held one back and `within` becomes 1, or
    // the reads below would run past the grid.
    const glm::ivec2 cell = glm::min(glm::ivec2(place), lastCorner - 1);
    const Vector2 within = place - Vector2(cell);

    const float* near = &grid[cell.y * (lastCorner.x + 1) + cell.x];
    const float* far = near + lastCorner.x + 1;
    // Each triangle is measured from its own square corner. At (0.25, 0.5) that is `near[0]`, a
    // quarter of the rise to `near[1]` and half of the rise to `far[0]`.
    if (within.x + within.y <= 1) {
        return origin.y + near[0] + (near[1] - near[0]) * within.x + (far[0] - near[0]) * within.y;
    }
    return origin.y + far[1] + (far[0] - far[1]) * (1 - within.x) + (near[1] - far[1]) * (1 - within.y);
}

Vector3 Terrain::SampleNormal(Vector3 point) const {
    const auto drop = [&](Vector3 way) {
        return SampleHeight(point - way * spacing) - SampleHeight(point + way * spacing);
    };
    return Normalized(Vector3(drop(kRight), 2 * spacing, drop(kForward)));
}

void Terrain::Submit(DrawList& list) {
    if (!mesh) mesh = std::make_unique<TerrainMesh>(*this);
    mesh->Submit(list, transform().position());
}

void Terrain::Enabled() {
    Drawable::Enabled();
    instance = this;
}

void Terrain::Disabled() {
    Drawable::Disabled();
    // A terrain that was enabled later keeps its place.
    if (instance == this) instance = nullptr;
}

float Terrain::ShapeAt(Vector2 point) const {
    const auto noise = [&](float width, int layer) { return LandscapeNoise(point, width, SaturatingAdd(seed, layer)); };
    const float hills =
        0.68f * noise(hillWidth, 0) + 0.24f * noise(hillWidth / 2.6f, 1) + 0.08f * noise(hillWidth / 7, 2);
    const float floor = Lerp(heightRange.min, heightRange.max, 0.5f + hills * 0.6f);

    const float fromEdge = std::min({point.x, point.y, size.x - point.x, size.y - point.y});
    if (fromEdge >= rimWidth) return floor;
    // Bays cut into the rim, but the very edge is always high.
    const float width = rimWidth * (0.8f + 0.2f * noise(rimWidth * 1.3f, 3));
    const float crags = 1 + 0.12f * noise(rimWidth, 4) + 0.05f * noise(rimWidth / 4, 5);
    // The factor of 1.2 completes the climb a sixth of the width before the edge, so 5 before it
    // for a width of 30.
    const float height = SmoothStep(floor, rimHeight * crags, 1.2f * (1 - fromEdge / width));
    if (!shelfHeight) return height;
    // At 5 from the shelf the blend is 0.55, which draws the ground toward it; from 14 on it
    // reaches 1 and the height stays.
    return SmoothStep(*shelfHeight, height, 0.3f + std::abs(height - *shelfHeight) / kShelfReach);
}

}  // namespace reef
