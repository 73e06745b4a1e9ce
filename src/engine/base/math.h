#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

// Space is left-handed: +X right, +Y up, +Z forward. Angles are in degrees. Vectors start as zero,
// rotations and matrices as the identity.

namespace reef {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;

inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};

/// Unlike std::clamp it tolerates crossed limits: the lower one is tested first.
constexpr float Clamp(float value, float min, float max) { return value < min ? min : value > max ? max : value; }
template <std::integral T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}
/// NaN gives 0.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }
/// 1 for zero too.
constexpr float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }
/// `value / divisor`, and 0 for a divisor of 0.
constexpr float Ratio(float value, float divisor) { return divisor == 0 ? 0 : value / divisor; }

/// Cuts toward zero and stops at the ends of the range of int; NaN gives 0.
int ToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);
int SaturatingAdd(int a, int b);
int SaturatingMultiply(int a, int b);

/// Wraps into [0, length).
float Repeat(float value, float length);
/// Runs from 0 to `length` and back.
float PingPong(float value, float length);
/// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);

template <class T>
requires std::is_class_v<T>
constexpr T LerpUnclamped(const T& a, const T& b, float t) { return a + (b - a) * t; }
template <class T>
requires std::is_class_v<T>
constexpr T Lerp(const T& a, const T& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
constexpr float InverseLerp(float a, float b, float value) { return Clamp01(Ratio(value - a, b - a)); }
float LerpAngle(float a, float b, float t);
/// Like Lerp, but slow at both ends.
float SmoothStep(float a, float b, float t);
float MoveTowards(float current, float target, float maxStep);

inline float Length(Vector2 v) { return glm::length(v); }
inline float Length(Vector3 v) { return glm::length(v); }
inline float Dot(Vector3 a, Vector3 b) { return glm::dot(a, b); }
inline float LengthSquared(Vector3 v) { return Dot(v, v); }
inline float Distance(Vector2 a, Vector2 b) { return Length(b - a); }
inline float Distance(Vector3 a, Vector3 b) { return Length(b - a); }
inline Vector3 Cross(Vector3 a, Vector3 b) { return glm::cross(a, b); }
/// Zero for a vector too short to have a direction.
Vector2 Normalized(Vector2 v);
Vector3 Normalized(Vector3 v);
Vector3 ClampLength(Vector3 v, float maxLength);
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);
/// 0 to 180; 0 when either has no direction.
float Angle(Vector3 a, Vector3 b);
/// Turns the direction and blends the length.
Vector3 Slerp(Vector3 a, Vector3 b, float t);
Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);

/// Applied about Z, then X, then Y. A positive pitch (X) is nose down.
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
/// Each in [0, 360).
Vector3 EulerAngles(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// The identity for a zero `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
Quaternion FromToRotation(Vector3 from, Vector3 to);
inline Quaternion Inverse(Quaternion rotation) { return glm::conjugate(rotation); }
float Angle(Quaternion a, Quaternion b);
Quaternion Lerp(Quaternion a, Quaternion b, float t);
Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees);

/// Scales, then rotates, then moves.
Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale);

}  // namespace reef
