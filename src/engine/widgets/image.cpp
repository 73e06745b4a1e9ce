/*
 * Builds the quads of an image in two stages: first the full picture, then, for an amount between
 * 0 and 1, the part of it to keep. Straight fills trim the quads that are there, so slices
 * survive; round fills throw them away and build triangles around the centre. Nothing is drawn for
 * an amount of 0 or an empty rectangle.
 */
#include "engine/widgets/image.h"

#include <algorithm>

namespace reef {
namespace {

using FillMethod = Image::FillMethod;

// The smaller of the two scales wins, so the shape fits both ways: a 50 by 50 shape in 200 by 100
// is scaled by 2 and sits centred as 100 by 100.
Rect FitAspect(const Rect& rect, Vector2 shape) {
    const Vector2 halfSize = shape * std::min(Ratio(rect.width, shape.x), Ratio(rect.height, shape.y)) / 2.0f;
    return Rect::Between(rect.center() - halfSize, rect.center() + halfSize);
}

/// Cuts upright quads off at a line across `axis`, and keeps what lies below that or else what lies above.
void CutOff(GraphicMesh& mesh, int axis, float limit, bool keepsLower) {
    for (std::size_t first = 0; first < mesh.vertices.size(); first += 4) {
        // Copies, because the loop below moves these very vertices. A quad wholly beyond the limit
        // collapses to no area but stays in the list.
        const GraphicVertex low = mesh.vertices[first];
        const GraphicVertex high = mesh.vertices[first + 2];
        for (GraphicVertex& vertex : std::span(mesh.vertices).subspan(first, 4)) {
            float& at = vertex.position[axis];
            at = keepsLower ? std::min(at, limit) : std::max(at, limit);
            vertex.uv[axis] =
                Lerp(low.uv[axis], high.uv[axis], InverseLerp(low.position[axis], high.position[axis], at));
        }
    }
}

/// Replaces the quads by a sector of the whole picture. `turn` is 1 for clockwise and -1 for the other way.
void CutSector(GraphicMesh& mesh, float amount, float turn) {
    constexpr int kWedges = 8;  // So that the corners of the picture lie between them.
    // Bounds and colour must be read before the quads are cleared.
    const Rect whole = Rect::Between(mesh.vertices.front().position, mesh.vertices.end()[-2].position);
    const Color color = mesh.vertices.front().color;
    const auto vertexAt = [&](Vector2 uv) { return GraphicVertex{whole.min() + whole.size() * uv, uv, color}; };
    const auto rimAt = [&](float fraction) {
        // Dividing by the larger component pushes the direction out to the edge of the square: an
        // eighth of a turn clockwise gives uv (1, 1), a corner.
        const Vector2 direction(std::sin(2 * kPi * fraction) * turn, std::cos(2 * kPi * fraction));
        return vertexAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    mesh.vertices.clear();
    const GraphicVertex hub = vertexAt(Vector2(0.5f));
    // An amount of 0.3 makes three wedges, the last cut short at 0.3 instead of 0.375. The hub
    // appears twice to make a triangle of a quad.
    for (float wedge = 0; wedge < amount * kWedges; ++wedge) {
        mesh.AddQuad(hub, rimAt(wedge / kWedges), rimAt(std::min(amount, (wedge + 1) / kWedges)), hub);
    }
}

void Fill(GraphicMesh& mesh, const Rect& rect, FillMethod method, float amount) {
    switch (method) {
        case FillMethod::None: return;
        case FillMethod::Left: return CutOff(mesh, 0, rect.x + rect.width * amount, true);
        case FillMethod::Right: return CutOff(mesh, 0, rect.max().x - rect.width * amount, false);
        case FillMethod::Bottom: return CutOff(mesh, 1, rect.y + rect.height * amount, true);
        case FillMethod::Top: return CutOff(mesh, 1, rect.max().y - rect.height * amount, false);
        case FillMethod::Clockwise: return CutSector(mesh, amount, 1);
        case FillMethod::Anticlockwise: return CutSector(mesh, amount, -1);
    }
}

}  // namespace

REGISTER(Image)

void Image::Populate(GraphicMesh& mesh, const Rect& rect) {
    const float amount = fillMethod == FillMethod::None ? 1 : Clamp01(fillAmount);
    if (amount == 0 || rect.width <= 0 || rect.height <= 0) return;

    const Rect shown = sprite && preserveAspect ? FitAspect(rect, sprite->size) : rect;
    if (sprite) {
        mesh.AddSprite(*sprite, shown, color);
    } else {
        mesh.AddRect(shown, color);
    }
    if (amount < 1 && !mesh.vertices.empty()) Fill(mesh, shown, fillMethod, amount);
}

}  // namespace reef
