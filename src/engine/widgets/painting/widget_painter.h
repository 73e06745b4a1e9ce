#pragma once

#include <vector>

#include "engine/render/overlay.h"
#include "engine/render/texture.h"
#include "engine/widgets/painting/quad_batch.h"
#include "engine/widgets/system/display_list.h"

namespace reef {

/// Draws the graphics that the last layout has listed.
class WidgetPainter : public Overlay {
public:
    WidgetPainter(const DisplayList& onScreen, const DisplayList& inWorld);

    void DrawInWorld(const View& view) override;
    void DrawOnScreen(Vector2 pixelSize) override;

private:
    /// Where a graphic's own space lies, on the screen or in the world.
    struct Plane {
        Vector3 origin;
        Vector3 right;
        Vector3 up;

        static Plane Of(const Transform& transform);
        Vector3 At(Vector2 point) const { return origin + right * point.x + up * point.y; }
    };

    template <class AddAll>
    void Draw(const Matrix4& toClipSpace, AddAll addAll);
    void AddToScreen(const DisplayItem& item, const Rect& screen);
    void AddToWorld(const DisplayItem& item, const View& view);
    bool Populate(const DisplayItem& item, float pixelsPerUnit);
    void AddWithEffects(const DisplayItem& item, const Plane& plane);
    void AddMesh(const DisplayItem& item, const Plane& plane, Vector2 shift, std::optional<Color> silhouette);
    Texture& MeshTexture();
    void MirrorGlyphAtlas();

    const DisplayList& onScreen;
    const DisplayList& inWorld;
    GraphicMesh mesh;
    QuadBatch batch;
    Texture plain;
    Texture glyphs;
    std::uint32_t mirroredGeneration = 0;
    /// Distances from the camera, and indices of items.
    std::vector<std::pair<float, int>> farToNear;
};

}  // namespace reef
