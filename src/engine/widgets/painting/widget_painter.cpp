/*
 * Turns the listed graphics into textured quads and draws them, on the screen in list order and in
 * the world from far to near. For each item Populate fills the one shared mesh, then SetState
 * picks the texture and clip, and AddWithEffects copies the mesh into the batch, so these steps
 * must keep that order. Draw wraps the pass: it repeats the gathering if the glyph atlas restarts,
 * then brings the glyph texture up to date and only then draws the batch.
 */
#include "engine/widgets/painting/widget_painter.h"

#include <algorithm>
#include <array>

#include "engine/text/glyph_atlas.h"
#include "engine/widgets/graphic_effects.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/system/layout.h"
#include "engine/widgets/system/screen_space.h"

namespace reef {
namespace {

constexpr int kBytesPerPixel = 4;
// One step of an 8-bit channel; what is fainter is left out.
constexpr float kFaintestAlpha = 1.0f / 255;

// Half the square root of 2, so that the diagonal copies lie as far out as the straight ones.
constexpr float kDiagonal = 0.7071f;
constexpr std::array<Vector2, 8> kOutlineDirections{{{kDiagonal, kDiagonal},
                                                     {kDiagonal, -kDiagonal},
                                                     {-kDiagonal, kDiagonal},
                                                     {-kDiagonal, -kDiagonal},
                                                     {1, 0},
                                                     {-1, 0},
                                                     {0, 1},
                                                     {0, -1}}};

float OpacityOf(const DisplayItem& item) { return item.alpha * item.graphic->color.a * item.graphic->tint().a; }

bool IsSeen(const DisplayItem& item) {
    // The references are tested first, as the calls after them read through the graphic.
    return item.graphic && item.widget && item.graphic->isActiveAndEnabled() && OpacityOf(item) >= kFaintestAlpha;
}

Rect BoundsOf(const GraphicMesh& mesh) {
    // Needs at least one vertex, which Populate has made sure of when it returns true.
    Vector2 min = mesh.vertices.front().position;
    Vector2 max = min;
    for (const GraphicVertex& vertex : mesh.vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Rect::Between(min, max);
}

}  // namespace

WidgetPainter::Plane WidgetPainter::Plane::Of(const Transform& transform) {
    const Vector3 scale = transform.worldScale();
    // The axes carry the scale, so At turns a point in the graphic's own units straight into a
    // position.
    return {transform.position(), transform.right() * scale.x, transform.up() * scale.y};
}

WidgetPainter::WidgetPainter(const DisplayList& onScreen, const DisplayList& inWorld)
    : onScreen(onScreen), inWorld(inWorld) {
    // A single white pixel lets meshes without a picture go through the same shader and show their
    // vertex colours unchanged.
    plain.SetPixels(1, 1, std::array<std::uint8_t, kBytesPerPixel>{255, 255, 255, 255});
}

template <class AddAll>
void WidgetPainter::Draw(const Matrix4& toClipSpace, AddAll addAll) {
    // When the atlas starts afresh on the way, the text before that point is void.
    constexpr int kAttempts = 4;
    const GlyphAtlas& atlas = Service<GlyphAtlas>();
    // `addAll` can run several times, so it must do nothing but fill the batch. If the atlas
    // restarts in all four attempts, the last one is drawn as it is.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::uint32_t generation = atlas.generation();
        batch.Clear();
        addAll();
        if (atlas.generation() == generation) break;
    }
    // The quads hold only the address of the glyph texture, so the new glyphs can be uploaded
    // after gathering, but must be there before the draw.
    MirrorGlyphAtlas();
    batch.Draw(toClipSpace);
}

void WidgetPainter::DrawOnScreen(Vector2 pixelSize) {
    // Maps pixels to the range from -1 to 1: at a width of 1920, x = 0 gives -1 and x = 1920 gives
    // 1. The zero flattens the depth.
    const Matrix4 toClipSpace = ComposeMatrix({-1, -1, 0}, {}, {2.0f / pixelSize, 0});
    Draw(toClipSpace, [&] {
        for (const DisplayItem& item : onScreen.items()) {
            if (IsSeen(item)) AddToScreen(item, Rect::Between({}, pixelSize));
        }
    });
}

void WidgetPainter::DrawInWorld(const View& view) {
    farToNear.clear();
    for (const DisplayItem& item : inWorld.items()) {
        if (!IsSeen(item) || !item.root || !view.cullingMask.Contains(item.graphic->gameObject().layer())) continue;
        // Negated so that the ascending sort puts the farthest first, as blending needs. The
        // distance is that of the root, so items under one root tie and keep their listed order
        // through the sequence, which also serves as the index into the list.
        farToNear.emplace_back(-Distance(item.root->position(), view.position), item.sequence);
    }
    std::ranges::sort(farToNear);
    Draw(view.viewProjection, [&] {
        for (const auto& [distance, index] : farToNear) AddToWorld(inWorld.items()[index], view);
    });
}

void WidgetPainter::AddToScreen(const DisplayItem& item, const Rect& screen) {
    const Transform& transform = item.graphic->transform();
    const Vector2 scale = glm::abs(Vector2(transform.worldScale()));
    // The larger of the two scales, so that neither direction gets too few pixels.
    if (!Populate(item, std::max(scale.x, scale.y))) return;
    const Rect seen = Intersection(item.clip, ScreenBounds(transform, BoundsOf(mesh)));
    if (seen.width <= 0 || seen.height <= 0) return;

    Plane plane = Plane::Of(transform);
    if (mesh.showsGlyphs) {
        const Vector3 corner = plane.At(item.rect.min());
        // Moves text so that its corner falls on a whole pixel, which keeps the glyphs sharp: a
        // corner at 10.3 shifts by -0.3.
        plane.origin += glm::round(corner) - corner;
    }
    // A clip of the whole screen cuts nothing, so it is dropped and the scissor test stays off.
    batch.SetState({&MeshTexture(), item.clip == screen ? std::nullopt : std::optional(item.clip)});
    AddWithEffects(item, plane);
}

void WidgetPainter::AddToWorld(const DisplayItem& item, const View& view) {
    // What is nearer only drifts past the lens. It is stretched, as a sharp picture of that size would halt the game.
    constexpr float kNearest = 6;
    const Plane plane = Plane::Of(item.graphic->transform());
    const float ahead = Dot(plane.origin - view.position, view.rotation * kForward);
    // What lies behind the viewer is skipped.
    if (ahead <= 0) return;
    // At this distance the view is 2 * spread.y * ahead units high. With 1080 pixels, a spread of
    // 0.5 and 10 units ahead, that is 108 pixels to a world unit; an up axis 0.01 long makes it
    // 1.08, which goes up to 2 below.
    const float pixelsPerUnit = Length(plane.up) * view.pixelSize.y / (2 * view.spread.y * std::max(ahead, kNearest));
    // In whole octaves, since the distance changes all the time.
    if (!Populate(item, std::exp2(std::ceil(std::log2(pixelsPerUnit))))) return;

    batch.SetState({.texture = &MeshTexture(), .testsDepth = !item.graphic->ignoresDepth});
    AddWithEffects(item, plane);
}

bool WidgetPainter::Populate(const DisplayItem& item, float pixelsPerUnit) {
    // The negated test also turns away NaN. A graphic with no height arrives from AddToWorld as 0,
    // since the logarithm gives minus infinity and the power brings it back to 0.
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) return false;
    mesh.vertices.clear();
    // Resets the other fields to their defaults, but hands the emptied vector back so that its
    // memory is reused.
    mesh = {.pixelsPerUnit = pixelsPerUnit, .vertices = std::move(mesh.vertices)};
    return Guarded(*item.graphic, [&] { item.graphic->Populate(mesh, item.rect); }) && !mesh.vertices.empty();
}

void WidgetPainter::AddWithEffects(const DisplayItem& item, const Plane& plane) {
    const WidgetParts& parts = Layout::PartsOf(*item.widget);
    // Shadow, outline and graphic go in from back to front, as the batch draws in the order of
    // adding.
    if (const Shadow* shadow = IfEnabled(parts.shadow)) {
        // Rounded to whole pixels: 1.3 units at 2 pixels to a unit are 2.6 pixels, which become 3,
        // or 1.5 units.
        const Vector2 wholePixels = glm::round(shadow->effectDistance * mesh.pixelsPerUnit) / mesh.pixelsPerUnit;
        AddMesh(item, plane, wholePixels, shadow->effectColor);
    }
    if (const Outline* outline = IfEnabled(parts.outline)) {
        // The copies pile up, so they must fade faster than the graphic or it would darken as it goes.
        const float opacity = Clamp01(OpacityOf(item));
        // At an opacity of 0.5 this leaves a quarter of the outline's alpha, before AddMesh
        // applies the alphas of the vertices, the tint and the item.
        const Color color = outline->effectColor.WithAlpha(outline->effectColor.a * opacity * opacity);
        for (const Vector2& direction : kOutlineDirections) {
            AddMesh(item, plane, direction * outline->effectDistance, color);
        }
    }
    AddMesh(item, plane, {}, std::nullopt);
}

void WidgetPainter::AddMesh(const DisplayItem& item, const Plane& plane, Vector2 shift,
                            std::optional<Color> silhouette) {
    const Graphic& graphic = *item.graphic;
    const Color tint = graphic.tint();
    for (const GraphicVertex& vertex : mesh.vertices) {
        // A silhouette replaces the colour of the vertices but keeps their alpha, so faded parts
        // cast faded copies.
        const Color color = tint * (silhouette ? silhouette->WithAlpha(silhouette->a * vertex.color.a) : vertex.color);
        const float alpha = Clamp01(color.a) * item.alpha;
        // With the alpha already multiplied into the colour, an alpha of 0 adds light without
        // dimming what is behind it.
        batch.Add(
            {plane.At(vertex.position + shift), vertex.uv, (color * alpha).WithAlpha(graphic.additive ? 0 : alpha)});
    }
}

Texture& WidgetPainter::MeshTexture() {
    if (mesh.showsGlyphs) return glyphs;
    // The texture is chosen by the size at which the sprite appears, so the mesh must be populated
    // before this is called.
    if (mesh.sprite) return mesh.sprite->TextureAt(mesh.pixelsPerUnit * mesh.spriteScale);
    return mesh.texture ? *mesh.texture : plain;
}

void WidgetPainter::MirrorGlyphAtlas() {
    GlyphAtlas& atlas = Service<GlyphAtlas>();
    std::vector<GlyphAtlas::Placed> fresh = atlas.TakeNewGlyphs();
    const int side = atlas.side();
    if (side == 0) return;
    // A new size or generation voids the old contents, so the texture is wiped before the fresh
    // glyphs are laid into it.
    if (glyphs.width != side || mirroredGeneration != atlas.generation()) {
        // Clear, as the atlas is when it starts afresh: white with no alpha is nothing once the alpha is multiplied in.
        glyphs.SetPixels(side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * kBytesPerPixel));
        mirroredGeneration = atlas.generation();
    }
    for (GlyphAtlas::Placed& glyph : fresh) {
        std::vector<std::uint8_t>& rgba = glyph.rgba;
        for (std::size_t at = 0; at < rgba.size(); at += kBytesPerPixel) {
            // Multiplies the alpha into each colour byte, as the batch expects of its textures:
            // 200 at an alpha of 128 becomes 100.
            for (const int channel : {0, 1, 2}) rgba[at + channel] = rgba[at + channel] * rgba[at + 3] / 255;
        }
        glyphs.SetRegion(glyph.x, glyph.y, glyph.width, glyph.height, std::move(rgba));
    }
}

}  // namespace reef
