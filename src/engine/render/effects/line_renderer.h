#pragma once

#include <span>
#include <vector>

#include "engine/render/renderer.h"

namespace reef {

/// A band with soft edges that runs through points and faces the camera.
class RibbonRenderer : public Renderer {
public:
    float startWidth = 0.2f;
    float endWidth = 0.2f;
    /// From start to end; the material's colour tints it.
    Gradient color;
    /// 0 covers what is behind, 1 only adds light to it.
    float glow = 0;

    Bounds bounds() const override;
    void Submit(DrawList& list) override;

    DESCRIBE(RibbonRenderer, FIELDS(startWidth, endWidth, color, glow), AT_LEAST(startWidth, 0), AT_LEAST(endWidth, 0),
             BETWEEN(glow, 0, 1))

private:
    /// In the world, from start to end.
    virtual std::span<const Vector3> Path() const = 0;
};

/// A ribbon through given points of the world.
class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vector3> positions;

    DESCRIBE(LineRenderer, FIELDS(positions))

private:
    std::span<const Vector3> Path() const override { return positions; }
};

/// A ribbon that starts at its object and runs back along the way that it has come.
class TrailRenderer : public RibbonRenderer {
public:
    /// Seconds for which a point stays.
    float time = 0.5f;
    float minVertexDistance = 0.3f;

    void Clear();

    DESCRIBE(TrailRenderer, FIELDS(time, minVertexDistance), AT_LEAST(time, 0), AT_LEAST(minVertexDistance, 0),
             OPERATIONS(Clear))

private:
    void LateUpdate() override;
    void Disabled() override;
    std::span<const Vector3> Path() const override { return points; }

    /// Newest first. The first moves with the object until it is far enough from the second.
    std::vector<Vector3> points;
    std::vector<float> times;
};

}  // namespace reef
