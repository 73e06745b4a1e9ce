#include "engine/tween/ease.h"

#include <array>
#include <cmath>

#include "engine/base/math.h"

namespace reef {
namespace {

constexpr float kOvershoot = 1.70158f;  // Ten per cent.
constexpr float kElasticPeriod = 0.3f;

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return Quart(t) * t; }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }
float Elastic(float t) { return Expo(t) * std::cos((t - 1) * 2 * kPi / kElasticPeriod); }
float Back(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }

float Bounce(float t) {
    // Four arcs, each a quarter as high as the one after it; the last is cut at its top.
    constexpr float kSpan = 2.75f;
    const float x = (1 - t) * kSpan;
    if (x < 1) return 1 - Quad(x);
    if (x < 2) return 0.25f - Quad(x - 1.5f);
    if (x < 2.5f) return 0.0625f - Quad(x - 2.25f);
    return 0.015625f - Quad(x - 2.625f);
}

/// The "in" curve of each family, in the order of `Ease`. A single flash is a plain ramp.
constexpr std::array kFamilies = {Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce, Quad};

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    if (ease == Ease::Linear || ease == Ease::Flash) return t;
    if (ease == Ease::Unset) ease = Ease::OutQuad;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies.at(index / 3);
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace reef
