/*
 * Works out where each copy is from the seed and the clock alone, so nothing is stored between
 * draws.
 */
#include "engine/widgets/drifting_sprites.h"

namespace reef {

REGISTER(DriftingSprites)

void DriftingSprites::Populate(GraphicMesh& mesh, const Rect& rect) {
    if (!sprite) return;
    // They wrap around just outside the rectangle.
    const Vector2 margin = sprite->size * scale.max;
    const Vector2 span = rect.size() + 2.0f * margin;
    // Restarting from the same seed gives each copy the same size and starting point in every
    // call.
    RandomSource scatter(seed);
    for (int i = 0; i < std::min(count, kMost); ++i) {
        const float ownScale = scatter.Range(scale.min, scale.max);
        // With a scale from 0.4 to 1, a copy at 0.4 moves at 0.4 of the velocity and has 0.4 of
        // the alpha.
        const float nearness = Ratio(ownScale, scale.max);
        const Vector2 start = Vector2{scatter.Value(), scatter.Value()} * span;
        const Vector2 course = start + velocity * nearness * Clock::realTime();
        const Vector2 center = rect.min() - margin + Vector2(Repeat(course.x, span.x), Repeat(course.y, span.y)) +
                               sway * std::sin(Clock::realTime() + start.x);
        const Vector2 halfSize = sprite->size * ownScale / 2.0f;
        mesh.AddSprite(*sprite, Rect::Between(center - halfSize, center + halfSize),
                       color.WithAlpha(color.a * nearness));
    }
    // `AddSprite` has left the scale of the last copy here; the largest one replaces it.
    mesh.spriteScale = scale.max;
}

}  // namespace reef
