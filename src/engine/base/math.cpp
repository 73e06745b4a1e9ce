/*
 * Wraps, blends and bounded steps for numbers, angles, vectors and rotations, with a defined
 * result for vectors that have no direction. Most of the vector and rotation code goes through
 * Normalized, which gives zero for such a vector, and then compares with zero to choose a
 * fallback. The blends that limit `t` do so first and hand over to the unclamped ones. Nothing
 * here keeps state.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <limits>

namespace reef {

namespace {

constexpr float kShortest = 1e-5f;

template <class Vector>
Vector NormalizedOrZero(Vector v) {
    const float length = glm::length(v);
    return length > kShortest ? v / length : Vector(0);
}

// Expects a unit vector: near the vertical the product with up would vanish, so right takes its
// place.
Vector3 AnyPerpendicular(Vector3 v) { return Normalized(Cross(v, std::abs(v.y) < 0.9f ? kUp : kRight)); }

/// The axis about which one direction turns into another.
Vector3 TurnAxis(Vector3 from, Vector3 to) {
    // The product is zero for equal and for opposite directions alike; a half turn may go about
    // any perpendicular axis.
    const Vector3 axis = Normalized(Cross(from, to));
    return axis == Vector3(0) ? AnyPerpendicular(from) : axis;
}

float WrappedDegrees(double radians) {
    const auto degrees = static_cast<float>(radians * 180 / std::numbers::pi);
    // Rounding must not turn a hair below 0 into 360.
    return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}

}  // namespace

int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is sorted out first, since it would pass through the clamp and its cast to int is
    // undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }
// A double holds every sum of two ints exactly, so 2147483647 + 1 reaches the clamp unwrapped and
// gives 2147483647.
int SaturatingAdd(int a, int b) { return ToInt(static_cast<double>(a) + b); }
int SaturatingMultiply(int a, int b) { return ToInt(static_cast<double>(a) * b); }

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    // Rounding down, not toward zero, lifts negative values: -30 with a length of 360 gives -30 +
    // 360 = 330.
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself, which must come out as 0 to stay in range.
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

// With a length of 3, a value of 4 gives 3 - |4 - 3| = 2, already on the way back.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340, which
    // becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float SmoothStep(float a, float b, float t) {
    t = Clamp01(t);
    return LerpUnclamped(a, b, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

Vector2 Normalized(Vector2 v) { return NormalizedOrZero(v); }
Vector3 Normalized(Vector3 v) { return NormalizedOrZero(v); }
Vector3 ClampLength(Vector3 v, float maxLength) { return Length(v) > maxLength ? Normalized(v) * maxLength : v; }
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) { return v - normal * Ratio(Dot(v, normal), LengthSquared(normal)); }

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    const float distance = Distance(current, target);
    // The test for 0 keeps a negative step from dividing by zero.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

float Angle(Vector3 a, Vector3 b) {
    if (a == Vector3(0) || b == Vector3(0)) return 0;
    // Needs no unit vectors, as both arguments grow with the lengths alike, and stays accurate
    // near 0 and 180, where an arc cosine does not.
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadiansToDegrees;
}

Vector3 Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    const Vector3 from = Normalized(a);
    const Vector3 to = Normalized(b);
    if (from == Vector3(0) || to == Vector3(0)) return LerpUnclamped(a, b, t);
    return AngleAxis(Angle(from, to) * t, TurnAxis(from, to)) * from * LerpUnclamped(Length(a), Length(b), t);
}

Quaternion Euler(Vector3 degrees) {
    const Vector3 half = degrees * (kDegreesToRadians / 2);
    return Quaternion(std::cos(half.y), 0, std::sin(half.y), 0) * Quaternion(std::cos(half.x), std::sin(half.x), 0, 0) *
           Quaternion(std::cos(half.z), 0, 0, std::sin(half.z));
}

Vector3 EulerAngles(Quaternion rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3& right = axes[0];
    const glm::dvec3& up = axes[1];
    const glm::dvec3& forward = axes[2];
    // The horizontal part of forward: near zero it leaves no heading to read yaw from.
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = WrappedDegrees(std::atan2(-forward.y, level));
    // Straight up or down, yaw and roll are the same turn: call it yaw.
    if (level < 1e-5) return {pitch, WrappedDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, WrappedDegrees(std::atan2(forward.x, forward.z)), WrappedDegrees(std::atan2(right.y, up.y))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    axis = Normalized(axis);
    return axis == Vector3(0) ? Quaternion() : glm::angleAxis(degrees * kDegreesToRadians, axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == Vector3(0)) return {};
    const Vector3 right = Normalized(Cross(up, forward));
    // `forward` runs along `up`, so there is no sideways direction to build from.
    if (right == Vector3(0)) return FromToRotation(kForward, forward);
    return glm::quat_cast(glm::mat3(right, Cross(forward, right), forward));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    return AngleAxis(Angle(from, to), TurnAxis(Normalized(from), Normalized(to)));
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; dropping the sign of w keeps the result
    // within 0 to 180.
    return 2 * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadiansToDegrees;
}

Quaternion Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Flipping `b` when it lies on the far side takes the short way round; otherwise a rotation
    // and its own negative would cancel to nothing halfway.
    return glm::normalize(a * (1 - t) + b * (t * Sign(glm::dot(a, b))));
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) { return glm::normalize(glm::slerp(a, b, t)); }

Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees) {
    const float angle = Angle(current, target);
    return angle <= maxDegrees || angle == 0 ? target : SlerpUnclamped(current, target, maxDegrees / angle);
}

Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

}  // namespace reef
