/*
 * Edits triangles in memory and then hands them to the driver. Edits must come before the first
 * `Bind`, which uploads both lists and empties them when `isOnlyDrawn` is set. `indices` must hold
 * whole triangles, since normals and facing are worked out three entries at a time.
 */
#include "engine/render/models/mesh.h"

#include <map>
#include <tuple>

#include <GLES3/gl3.h>

#include "engine/render/gl/vertex_layout.h"

namespace reef {

Bounds Mesh::MeasureBounds() const {
    if (vertices.empty()) return {};
    Vector3 min = vertices.front().position;
    Vector3 max = min;
    for (const MeshVertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Bounds::Between(min, max);
}

void Mesh::Append(const Mesh& other) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) indices.push_back(first + index);
}

void Mesh::TurnInsideOut() {
    for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
}

void Mesh::SmoothNormals() {
    // Keyed by place, not by index, so doubled vertices at a seam get one normal. Larger triangles
    // weigh more, as `FaceNormal` is not normalized.
    const auto place = [](const MeshVertex& v) { return std::tuple(v.position.x, v.position.y, v.position.z); };
    std::map<std::tuple<float, float, float>, Vector3> sums;
    for (std::size_t i = 0; i < indices.size(); ++i) sums[place(vertices[indices[i]])] += FaceNormal(i - i % 3);
    for (MeshVertex& vertex : vertices) {
        const Vector3 sum = sums[place(vertex)];
        // Opposite faces can cancel out, and a zero sum cannot be divided.
        vertex.normal = Length(sum) > 0 ? sum / Length(sum) : kUp;
    }
}

void Mesh::Facet() {
    std::vector<MeshVertex> corners;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const Vector3 normal = FaceNormal(i - i % 3);
        corners.push_back(vertices[indices[i]]);
        corners.back().normal = Length(normal) > 0 ? normal / Length(normal) : kUp;
    }
    // Not sooner, as `FaceNormal` reads the old vertices throughout the loop.
    vertices = std::move(corners);
    for (std::uint32_t i = 0; i < indices.size(); ++i) indices[i] = i;
}

void Mesh::Bind() {
    // Asked before `id()`, which makes the object if there is none.
    const bool isUploaded = vertexArray.exists();
    glBindVertexArray(vertexArray.id());
    if (isUploaded) return;

    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.id());
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(MeshVertex), vertices.data(), GL_STATIC_DRAW);
    // The widths follow the fields of `MeshVertex` in order, 16 floats, and take locations 0 to 4.
    DeclareAttributes(Per::Vertex, 0, {3, 3, 4, 4, 2});
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(std::uint32_t), indices.data(), GL_STATIC_DRAW);
    drawnIndices = indices.size();
    if (!isOnlyDrawn) return;
    // Swapping frees the memory, which `clear` would keep.
    std::vector<MeshVertex>().swap(vertices);
    std::vector<std::uint32_t>().swap(indices);
}

Vector3 Mesh::FaceNormal(std::size_t firstIndex) const {
    const Vector3 a = vertices[indices[firstIndex]].position;
    return Cross(vertices[indices[firstIndex + 1]].position - a, vertices[indices[firstIndex + 2]].position - a);
}

}  // namespace reef
