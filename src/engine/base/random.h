#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "engine/base/math.h"

namespace reef {

/// A repeatable stream of random numbers (SplitMix64), the same on every platform. Content that must
/// look the same in every run, such as the sea floor, keeps one of its own; all else uses `Random`.
class RandomSource {
public:
    constexpr explicit RandomSource(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next() {
        std::uint64_t bits = state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    /// 0 to 1, both included.
    float Value() { return static_cast<float>(Next() >> 40) / 0xffffff; }
    /// Both bounds included.
    float Range(float min, float max) { return Lerp(min, max, Value()); }
    /// `max` excluded; `min` when `max` is not above it.
    int Range(int min, int max) {
        if (max <= min) return min;
        const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return static_cast<int>(min + static_cast<std::int64_t>((Next() >> 32) * span >> 32));
    }
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    std::uint64_t state;
};

/// The game's one source of chance, seeded by the world.
class Random {
public:
    static float Value() { return source.Value(); }
    static float Range(float min, float max) { return source.Range(min, max); }
    static int Range(int min, int max) { return source.Range(min, max); }
    static Vector2 InsideUnitCircle() { return source.InsideUnitCircle(); }
    static Vector3 InsideUnitSphere() { return source.InsideUnitSphere(); }
    static Vector3 OnUnitSphere() { return source.OnUnitSphere(); }

    /// Any entry of a list, each as likely as the others. Throws for an empty one.
    template <class List>
    static auto& Pick(List& list) {
        if (std::empty(list)) throw std::out_of_range("there is nothing to pick from");
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

    static inline RandomSource source{0};
};

/// A tuning range. In data: `[0.2, 0.335]`.
template <class T>
struct Ranged {
    T min = 0;
    T max = 0;

    T Draw() const { return Random::Range(min, max); }
};

/// A draw includes both bounds.
using RangedFloat = Ranged<float>;
/// A draw excludes `max`.
using RangedInt = Ranged<int>;

}  // namespace reef
