#include "engine/render/passes/ripples.h"

#include <algorithm>

#include <glm/gtc/noise.hpp>

#include "engine/render/gl/shader.h"
#include "engine/scene/clock.h"

namespace reef {
namespace {

constexpr int kSide = 128;
/// Meshes of the net along each side.
constexpr int kMeshes = 6;
constexpr float kLoopSeconds = 5;
constexpr int kTextureUnit = 1;

using Channel = std::vector<std::uint8_t>;

/// Noise that tiles over the unit square, with so many waves along each side.
float TiledNoise(Vector2 point, float waves) { return glm::perlin(point * waves, Vector2(waves)); }

/// `value` takes points of the unit square and gives 0 to 1.
template <class Value>
Channel PaintChannel(Value value) {
    Channel channel;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            channel.push_back(static_cast<std::uint8_t>(255 * Clamp01(value(Vector2(x, y) / float{kSide}))));
        }
    }
    return channel;
}

/// Each mesh is the ground nearest to one point, and each point circles within its square. `loop` runs from 0 to 1.
Channel PaintNet(float loop) {
    RandomSource random(7);
    std::array<Vector2, kMeshes * kMeshes> centers;
    for (Vector2& center : centers) {
        const Vector2 phase = (Vector2{random.Value(), random.Value()} + loop) * 2.0f * kPi;
        center = 0.5f + 0.36f * glm::sin(phase);
    }
    return PaintChannel([&](Vector2 point) {
        // The warp turns straight borders into wavy threads.
        const Vector2 warp = 0.13f * glm::sin((Vector2(point.y, point.x) * 5.0f + loop) * 2.0f * kPi);
        const Vector2 place = point * float{kMeshes} + warp + float{kMeshes};
        float nearest = 9;
        float second = 9;
        for (int neighbour = 0; neighbour < 9; ++neighbour) {
            const glm::ivec2 cell = glm::ivec2(place) + glm::ivec2(neighbour % 3 - 1, neighbour / 3 - 1);
            const Vector2 offset = Vector2(cell) + centers[cell.y % kMeshes * kMeshes + cell.x % kMeshes] - place;
            const float distance = glm::dot(offset, offset);
            second = std::min(second, std::max(nearest, distance));
            nearest = std::min(nearest, distance);
        }
        return 1 - std::sqrt(nearest / second);
    });
}

float SandRidges(Vector2 point) {
    return 0.5f + 0.45f * std::sin(2 * kPi * (point.x * 21 + point.y * 8 + 1.5f * TiledNoise(point, 4)));
}

float Billows(Vector2 point) {
    return 0.5f + 0.42f * TiledNoise(point, 4) + 0.2f * TiledNoise(point, 9) + 0.08f * TiledNoise(point, 20);
}

}  // namespace

void Ripples::ApplyTo(Shader& shader) {
    if (!isPainted) Paint();
    const float frame = Repeat(Clock::time() / kLoopSeconds, 1) * static_cast<float>(frames.size());
    frames[static_cast<std::size_t>(frame) % frames.size()].Bind(kTextureUnit);
    shader.Set("ripples", kTextureUnit);
    shader.Set("rippleBlend", glm::fract(frame));
}

void Ripples::Paint() {
    const Channel sand = PaintChannel(SandRidges);
    const Channel billows = PaintChannel(Billows);
    Channel net = PaintNet(0);
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        Channel next = PaintNet(static_cast<float>(frame + 1) / static_cast<float>(frames.size()));
        Channel rgba;
        for (std::size_t i = 0; i < net.size(); ++i) rgba.insert(rgba.end(), {net[i], next[i], sand[i], billows[i]});
        frames[frame].repeats = true;
        frames[frame].SetPixels(kSide, kSide, rgba);
        net = std::move(next);
    }
    isPainted = true;
}

}  // namespace reef
