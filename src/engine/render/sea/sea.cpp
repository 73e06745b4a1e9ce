#include "engine/render/sea/sea.h"

#include "engine/render/passes/draw_list.h"
#include "engine/render/render_scene.h"

namespace reef {
namespace {

/// One shaft hangs from somewhere in each square of the surface that is this wide.
constexpr float kShaftSpacing = 11;
constexpr int kShaftCellsAround = 3;
constexpr float kShaftLength = 30;
/// Shafts are seen from a little way off: close by, one would cover the screen.
constexpr RangedFloat kShaftFadeIn{9, 16};
constexpr RangedFloat kShaftFadeOut{24, kShaftSpacing* kShaftCellsAround};

}  // namespace

REGISTER(Sea, WaterSurface)

void Sea::Submit(DrawList& list) {
    if (!list.ambience().isUnderwater || shafts <= 0) return;
    const Vector3 eye = list.view().position;
    const glm::ivec2 center(RoundToInt(eye.x / kShaftSpacing), RoundToInt(eye.z / kShaftSpacing));
    for (int z = -kShaftCellsAround; z <= kShaftCellsAround; ++z) {
        for (int x = -kShaftCellsAround; x <= kShaftCellsAround; ++x) SubmitShaft(list, center + glm::ivec2(x, z));
    }
}

void Sea::SubmitShaft(DrawList& list, glm::ivec2 cell) const {
    RandomSource random(static_cast<std::uint64_t>(cell.x) * 7919 + static_cast<std::uint64_t>(cell.y));
    const Vector2 place = (Vector2(cell) + random.InsideUnitCircle() / 2.0f) * kShaftSpacing;
    const Vector3 top(place.x, level(), place.y);
    // Light bends toward the vertical as it enters the water.
    const Vector3 along = Normalized(-list.ambience().toSun - kUp) * kShaftLength;
    const Vector3 fromEye = top - list.view().position;

    const float distance = Length(Vector2(fromEye.x, fromEye.z));
    const float pace = random.Range(0.4f, 0.9f);
    const float shimmer = 0.6f + 0.4f * std::sin(Clock::time() * pace + random.Range(0.0f, 2 * kPi));
    const float strength = shafts * shimmer * InverseLerp(kShaftFadeIn.min, kShaftFadeIn.max, distance) *
                           InverseLerp(kShaftFadeOut.max, kShaftFadeOut.min, distance);
    if (strength <= 0 || !list.CanSee(top + along / 2.0f, kShaftLength / 2)) return;

    // It is the lower half of a soft spot, drawn out long.
    const Vector3 side = Normalized(Cross(along, fromEye)) * random.Range(0.5f, 1.5f);
    const Color light = (Lerp(brightColor, Color::white, 0.5f) * strength).WithAlpha(0);
    list.AddQuad({{{top - side, light, {-1, 0}},
                   {top + side, light, {1, 0}},
                   {top + along + side * 1.6f, light, {1, 1}},
                   {top + along - side * 1.6f, light, {-1, 1}}}});
}

void Sea::Enabled() {
    Drawable::Enabled();
    Service<RenderScene>().sea = this;
}

void Sea::Disabled() {
    Drawable::Disabled();
    if (Service<RenderScene>().sea == this) Service<RenderScene>().sea = nullptr;
}

void WaterSurface::Submit(DrawList& list) {
    const Ambience& ambience = list.ambience();
    if (ambience.sea && ambience.isUnderwater == (side == WaterSide::Below)) list.showsSurface = true;
}

}  // namespace reef
