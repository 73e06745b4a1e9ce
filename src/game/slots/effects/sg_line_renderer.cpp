/*
 * Builds the mesh of a thick line as a chain of quads. Populate first has PlacePoints turn the
 * configured points into a path with two extra points for the caps, then lays a quad along each
 * stretch and another across each bend.
 */
#include "game/slots/effects/sg_line_renderer.h"

#include "engine/render/texture.h"
#include "engine/widgets/graphic_mesh.h"

namespace reef {
namespace {

constexpr float kCapLength = 24;

}  // namespace

REGISTER(SGLineRenderer)

Vector3 SGLineRenderer::RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles) {
    return pivot + Euler(angles) * (point - pivot);
}

void SGLineRenderer::PlacePoints(const Rect& rect) {
    // The code below reads a second point, so a shorter list is itself replaced by a diagonal from
    // corner to corner.
    if (Points.size() < 2) Points = {Vector2(0), Vector2(1)};
    const Vector2 margin = UseMargins ? Margin : Vector2(0);
    const Vector2 scale = (relativeSize ? rect.size() : Vector2(1)) - margin;

    path.clear();
    // Half the margin goes to each side: with relative points, a width of 100 and a margin of 10,
    // 0 lands at 5 and 1 at 95.
    for (const Vector2& point : Points) path.push_back(rect.min() + margin / 2.0f + point * scale);
    const auto capBetween = [](Vector2 end, Vector2 inner) { return end + Normalized(inner - end) * kCapLength; };
    // Both caps are worked out before either is inserted, because the insertions shift the
    // neighbours they are measured towards.
    const Vector2 startCap = capBetween(path.front(), path[1]);
    const Vector2 endCap = capBetween(path.back(), path[path.size() - 2]);
    path.insert(path.begin() + 1, startCap);
    path.insert(path.end() - 1, endCap);
}

void SGLineRenderer::Populate(GraphicMesh& mesh, const Rect& rect) {
    PlacePoints(rect);
    mesh.texture = texture.Get();
    const auto vertex = [this](Vector2 position, float u, float v) {
        return GraphicVertex{position, uvRect.min() + Vector2(u, v) * uvRect.size(), color};
    };

    Vector2 lastSide;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vector2 from = path[i - 1];
        const Vector2 to = path[i];
        const Vector2 along = Normalized(to - from);
        const Vector2 side = Vector2(-along.y, along.x) * (LineThickness / 2);
        // Joins the end edge of the previous stretch to the start edge of this one; the first
        // stretch has nothing to join.
        if (i > 1) {
            mesh.AddQuad(vertex(from - lastSide, 0.5f, 0), vertex(from + lastSide, 0.5f, 1),
                         vertex(from + side, 0.5f, 1), vertex(from - side, 0.5f, 0));
        }
        const float uFrom = i == 1 ? 0 : 0.5f;
        const float uTo = i + 1 == path.size() ? 1 : 0.5f;
        mesh.AddQuad(vertex(from - side, uFrom, 0), vertex(from + side, uFrom, 1), vertex(to + side, uTo, 1),
                     vertex(to - side, uTo, 0));
        lastSide = side;
    }
}

}  // namespace reef
