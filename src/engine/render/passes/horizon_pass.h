#pragma once

#include "engine/render/gl/shader.h"
#include "engine/render/models/mesh.h"

namespace reef {

class DrawList;
class Ripples;

/// Draws what stretches to the horizon: the haze behind everything, the clouds, and the surface of the sea.
class HorizonPass {
public:
    explicit HorizonPass(Ripples& ripples);

    void DrawBackdrop(const DrawList& list);
    void DrawClouds(const DrawList& list);
    /// From the side that the camera is on: solid from below, see-through from above.
    void DrawSurface(const DrawList& list);
    /// Draws nothing, but spares the first leap out of the water the wait for its shaders.
    void PrepareForAir(const DrawList& list);

private:
    void BindDisc(Shader& shader, const DrawList& list);
    void DrawDisc(Shader& shader, const DrawList& list, float radius);

    Ripples& ripples;
    Shader backdrop;
    Shader clouds;
    Shader fromAbove;
    Shader fromBelow;
    Mesh screenGrid;
    Mesh disc;
    bool isPreparedForAir = false;
};

}  // namespace reef
