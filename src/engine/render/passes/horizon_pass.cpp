/*
 * Draws the haze, clouds and sea surface from two fixed grids: one across the screen for the
 * backdrop, and a flat disc shared by clouds and sea. The disc's rings are stored from the middle
 * outward, so a smaller disc is just a shorter run of indices. Each draw puts its shader in use
 * before setting the ambience on it.
 */
#include "engine/render/passes/horizon_pass.h"

#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/passes/draw_list.h"
#include "engine/render/passes/ripples.h"
#include "engine/render/passes/shader_sources.h"

namespace reef {
namespace {

constexpr int kSpokes = 24;
constexpr int kRings = 30;
// The radius of the last ring: 0.5 * 4000 = 2000. Ring 15 is at about 32, as each ring is some
// 1.32 times as wide as the one before.
constexpr float kHorizon = 2000;

/// The rings of the disc widen outward, so that they look about equally wide from its middle.
float RingRadius(int ring) { return ring == 0 ? 0 : 0.5f * std::pow(2 * kHorizon, float(ring) / kRings); }

/// A grid of cells whose corners `place` puts, row by row.
template <class Place>
Mesh Grid(int columns, int rows, Place place) {
    Mesh mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            mesh.vertices.push_back({place(column, row)});
            // The last row and column close the cells before them and start none of their own.
            if (row == rows || column == columns) continue;
            // With 8 columns, row 1 and column 2 give corner 11, and the triangles 11, 20, 12 and
            // 12, 20, 21.
            const int corner = row * (columns + 1) + column;
            mesh.AddTriangle(corner, corner + columns + 1, corner + 1);
            mesh.AddTriangle(corner + 1, corner + columns + 1, corner + columns + 2);
        }
    }
    return mesh;
}

Vector3 ScreenCorner(int column, int row) { return {float(column) / 4 - 1, float(row) / 8 - 1, 0}; }

Vector3 DiscCorner(int spoke, int ring) {
    // The remainder puts the last spoke exactly on the first, so rounding can't leave a crack
    // where the disc closes.
    const float angle = 2 * kPi * float(spoke % kSpokes) / kSpokes;
    return Vector3(std::cos(angle), 0, std::sin(angle)) * RingRadius(ring);
}

}  // namespace

HorizonPass::HorizonPass(Ripples& ripples)
    : ripples(ripples),
      backdrop(BackdropShader()),
      clouds(CloudShader()),
      fromAbove(SurfaceFromAboveShader()),
      fromBelow(SurfaceFromBelowShader()),
      screenGrid(Grid(8, 16, ScreenCorner)),
      disc(Grid(kSpokes, kRings, DiscCorner)) {}

void HorizonPass::DrawBackdrop(const DrawList& list) {
    const View& view = list.view();
    backdrop.Use();
    list.ambience().ApplyTo(backdrop);
    // Scaled so that `forward + x * right + y * up` is the ray through the screen at x and y from
    // -1 to 1.
    backdrop.Set("right", view.rotation * kRight * view.spread.x);
    backdrop.Set("up", view.rotation * kUp * view.spread.y);
    backdrop.Set("forward", view.rotation * kForward);
    screenGrid.Bind();
    glDrawElements(GL_TRIANGLES, screenGrid.indices.size(), GL_UNSIGNED_INT, nullptr);
}

void HorizonPass::DrawClouds(const DrawList& list) { DrawDisc(clouds, list, kHorizon); }

void HorizonPass::DrawSurface(const DrawList& list) {
    if (list.ambience().isUnderwater) {
        // Beyond the reach, fog hides the surface. An infinite reach draws the whole disc.
        DrawDisc(fromBelow, list, list.ambience().reach);
    } else {
        DrawDisc(fromAbove, list, kHorizon);
    }
}

void HorizonPass::PrepareForAir(const DrawList& list) {
    if (std::exchange(isPreparedForAir, true)) return;
    for (Shader* shader : {&clouds, &fromAbove}) {
        BindDisc(*shader, list);
        // The first triangle has no area, but it has the driver finish compiling.
        glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
    }
}

void HorizonPass::BindDisc(Shader& shader, const DrawList& list) {
    shader.Use();
    list.ambience().ApplyTo(shader);
    ripples.ApplyTo(shader);
    disc.Bind();
}

void HorizonPass::DrawDisc(Shader& shader, const DrawList& list, float radius) {
    BindDisc(shader, list);
    int rings = 1;
    while (rings < kRings && RingRadius(rings) < radius) ++rings;
    // Six indices for each cell, up to the first ring that covers `radius`. A radius of 50 takes
    // 17 rings, or 2448 indices.
    glDrawElements(GL_TRIANGLES, rings * kSpokes * 6, GL_UNSIGNED_INT, nullptr);
}

}  // namespace reef
