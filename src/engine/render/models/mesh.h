#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/gl/gl_object.h"

namespace reef {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    /// Its alpha is how much the vertex shines by itself.
    Color color;
    /// Where a full stroke moves it, and as w by how many radians it lags behind the beat.
    Vector4 flex;
    Vector2 uv;
};

/// Triangles. The front of (a, b, c) is the side that `Cross(b - a, c - a)` points to.
class Mesh {
public:
    /// The attributes of a vertex take the locations below this one.
    static constexpr unsigned kFirstFreeLocation = 5;

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    /// For a mesh that is only ever drawn: once it is uploaded, the driver alone keeps its vertices and indices.
    bool isOnlyDrawn = false;

    /// Those uploaded, once it is.
    std::size_t indexCount() const { return drawnIndices > 0 ? drawnIndices : indices.size(); }
    int triangleCount() const { return static_cast<int>(indexCount() / 3); }
    /// Around the vertices at rest.
    Bounds MeasureBounds() const;

    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    void Append(const Mesh& other);
    void TurnInsideOut();
    /// Gives each vertex the mean normal of the triangles around its position.
    void SmoothNormals();
    /// Gives each triangle vertices of its own, with its normal.
    void Facet();

    /// While drawing: binds its vertex array. The first call uploads it, and later changes are not seen.
    void Bind();

private:
    /// As long as twice the area.
    Vector3 FaceNormal(std::size_t firstIndex) const;

    GlObject vertexArray{GlObject::Kind::VertexArray};
    GlObject vertexBuffer{GlObject::Kind::Buffer};
    GlObject indexBuffer{GlObject::Kind::Buffer};
    std::size_t drawnIndices = 0;
};

}  // namespace reef
