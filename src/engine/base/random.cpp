/*
 * Draws points spread evenly over a disc, a ball and a sphere's surface.
 */
#include "engine/base/random.h"

namespace reef {

Vector2 RandomSource::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // Area grows with the radius squared; without the root, points would crowd the centre.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 RandomSource::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 RandomSource::OnUnitSphere() {
    // Bands of equal height cover equal areas of a sphere.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace reef
