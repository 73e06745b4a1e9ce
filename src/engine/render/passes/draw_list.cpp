/*
 * Collects what one camera is to draw, sorted into lists by how it must be blended. Gather empties
 * the lists, takes the view and ambience, and then lets the drawables submit themselves. They call
 * back into the Add methods, which pick detail, surface and list from that view and ambience, so
 * both must be set first. Effects become plain triangles, kept in the order in which they were
 * added.
 */
#include "engine/render/passes/draw_list.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/models/model.h"
#include "engine/render/passes/shader_sources.h"
#include "engine/render/render_scene.h"
#include "engine/render/sea/sea.h"

namespace reef {
namespace {

/// A model whose radius is less than this share of half the screen's height is drawn coarsely.
constexpr float kCoarseSize = 0.13f;
/// Caustics on anything smaller would only flicker.
constexpr float kSmallestSunlit = 1;

using Quad = std::array<EffectVertex, 4>;

Quad Square(Vector3 center, Vector3 right, Vector3 up, Color color, EffectShape shape) {
    const auto corner = [&](float x, float y) {
        return EffectVertex{center + right * x + up * y, color, {x, y}, static_cast<float>(shape)};
    };
    return {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
}

void Append(std::vector<EffectVertex>& triangles, const Quad& quad) {
    triangles.insert(triangles.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
}

bool IsTranslucent(const Material& material) {
    // A fading material with full alpha and no texture hides what is behind it, so it can go with
    // the opaque ones.
    return material.blend == Blend::Additive ||
           (material.blend == Blend::Fade && (material.color.a < 1 || material.mainTexture));
}

}  // namespace

void DrawList::Gather(const Camera& camera) {
    opaque.clear();
    translucent.clear();
    effectsBeyond.clear();
    effects.clear();
    showsSurface = false;
    view_ = camera.view();
    ambience_ = Ambience(camera, view_);

    // Comes before the drawables, so the sun's triangles precede theirs in the list.
    if (ambience_.hasBackdrop && !ambience_.isUnderwater) AddSun();
    for (Drawable* drawable : Service<RenderScene>().drawables) {
        if (view_.cullingMask.Contains(drawable->gameObject().layer())) drawable->Submit(*this);
    }
}

bool DrawList::CanSee(Vector3 center, float radius) const {
    return view_.frustum.Touches(center, radius) &&
           !IsVeiled(Distance(center, view_.position) - radius, center.y + radius);
}

bool DrawList::CanSee(const Bounds& box) const {
    return !IsVeiled(DistanceTo(box), box.max().y) && view_.frustum.Touches(box);
}

float DrawList::DistanceTo(const Bounds& box) const {
    // Along each axis, what lies within the box counts as 0. An eye 5 to the right of and 1 above
    // the center, with extents of 2, is 3 away; inside the box the result is 0.
    return Length(glm::max(glm::abs(view_.position - box.center) - box.extents, 0.0f));
}

void DrawList::AddModel(Model& model, float radius, const Appearance& appearance) {
    const float distance = Distance(Vector3(appearance.localToWorld[3]), view_.position);
    // `distance * spread.y` is half the height of the view at that distance. With a spread of 0.5
    // at distance 100, a radius under 6.5 is coarse.
    const Detail detail = radius < kCoarseSize * distance * view_.spread.y ? Detail::Coarse : Detail::Full;
    MeshDraw draw{Surface::Plain, &model.mesh(detail), distance, appearance};
    const Material* material = appearance.material;
    if (material && material->mainTexture) {
        draw.surface = Surface::Textured;
    } else if (radius >= kSmallestSunlit && ShowsCaustics(distance - radius)) {
        draw.surface = Surface::Sunlit;
    }
    (material && IsTranslucent(*material) ? translucent : opaque).push_back(draw);
}

void DrawList::AddGround(Mesh& mesh, Vector3 origin, float distance) {
    const Surface surface = ShowsCaustics(distance) ? Surface::SunlitGround : Surface::PlainGround;
    opaque.push_back({surface, &mesh, distance, {ComposeMatrix(origin, {}, Vector3(1))}});
}

void DrawList::AddQuad(const Quad& corners) {
    // Opposite corners average to the height of the middle. Under water, or without a sea,
    // everything stays in `effects`.
    const float height = (corners[0].position.y + corners[2].position.y) / 2;
    Append(ambience_.isAboveSea() && height < ambience_.seaLevel ? effectsBeyond : effects, corners);
}

void DrawList::AddSpot(Vector3 center, float radius, Color premultiplied, EffectShape shape) {
    // What drifts right up to the lens would fill the screen, so it fades away first.
    const float presence = InverseLerp(1.5f * radius, 3 * radius, Distance(center, view_.position));
    // With a radius of 2, a spot is gone at distance 3, half there at 4.5 and whole at 6.
    if (presence <= 0) return;
    AddQuad(Square(center, view_.rotation * kRight * radius, view_.rotation * kUp * radius, premultiplied * presence,
                   shape));
}

bool DrawList::IsVeiled(float distance, float top) const {
    if (distance > ambience_.reach) return true;
    // Seen from the air, a thing is lost in the water only if its highest point is below the
    // surface; a rock that breaks it must still be drawn.
    return ambience_.isAboveSea() && top < ambience_.seaLevel && distance > ambience_.sea->clarity;
}

bool DrawList::ShowsCaustics(float distance) const { return ambience_.sea && distance < kCausticsReach; }

void DrawList::AddSun() {
    // Just short of the far plane, so that it isn't clipped. Sizes are shares of the distance, so
    // the sun looks equally large for any far plane. Three radii of the wider glow are 0.6 of the
    // distance, which keeps it out of the range where AddSpot fades. Zero alpha makes both shapes
    // add light.
    const float distance = view_.farClipPlane * 0.95f;
    const Vector3 center = view_.position + ambience_.toSun * distance;
    AddSpot(center, distance * 0.2f, (ambience_.sunlight * 0.7f).WithAlpha(0), EffectShape::Soft);
    AddSpot(center, distance * 0.045f, (ambience_.sunlight * 2).WithAlpha(0), EffectShape::Disc);
}

}  // namespace reef
