/*
 * Gathers quads on the CPU and draws them in the order in which they were added, with one indexed
 * call for each run of equal state. A frame goes through Clear, then SetState before the vertices
 * it applies to, then Draw. Draw uploads all vertices at once and walks the runs, each of which
 * ends where the next begins. The indices depend only on the number of quads, so they are kept
 * from frame to frame.
 */
#include "engine/widgets/painting/quad_batch.h"

#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/render/texture.h"

namespace reef {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 toClipSpace;
out vec2 pictureUv;
out vec4 tint;
void main() {
    gl_Position = toClipSpace * vec4(position, 1.0);
    pictureUv = uv;
    tint = color;
})";

constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
in vec2 pictureUv;
in vec4 tint;
out vec4 pixel;
void main() { pixel = texture(picture, pictureUv) * tint; })";

// Six indices for every four vertices, so vertex 8 starts at index 12. This serves for positions
// as well as for counts, since the quads' indices follow one another.
constexpr std::size_t IndicesFor(std::size_t vertexCount) { return vertexCount / 4 * 6; }

void DescribeAttribute(unsigned location, int floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(QuadBatch::Vertex),
                          reinterpret_cast<const void*>(offset));
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

QuadBatch::QuadBatch() : shader(kVertexShader, kFragmentShader) {}

void QuadBatch::Clear() {
    vertices.clear();
    runs.clear();
}

void QuadBatch::SetState(const State& state) {
    // An unchanged state extends the current run, so neighbours that share a texture, clip and
    // depth test cost one call.
    if (runs.empty() || runs.back().state != state) runs.push_back({state, vertices.size()});
}

void QuadBatch::Draw(const Matrix4& toClipSpace) {
    if (vertices.empty()) return;
    shader.Use();
    shader.Set("toClipSpace", toClipSpace);
    Upload();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const std::size_t first = IndicesFor(runs[i].firstVertex);
        const std::size_t end = IndicesFor(i + 1 < runs.size() ? runs[i + 1].firstVertex : vertices.size());
        Apply(runs[i].state);
        // With an element buffer bound, the last argument is an offset in bytes into that buffer.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - first), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
    }
    // Left on, the scissor would also cut off whatever is drawn or cleared after this batch.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void QuadBatch::Upload() {
    // Bound first, because the vertex array records the attributes and the index buffer that are
    // set below.
    glBindVertexArray(vertexArray.id());
    vertexBuffer.Send(GL_ARRAY_BUFFER, vertices.data(), vertices.size() * sizeof(Vertex),
                      vertices.capacity() * sizeof(Vertex));
    DescribeAttribute(0, 3, offsetof(Vertex, position));
    DescribeAttribute(1, 2, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, offsetof(Vertex, color));

    const bool hasIndices = indexBuffer.exists() && indices.size() >= IndicesFor(vertices.size());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.id());
    if (hasIndices) return;
    indices.clear();
    // Covers the capacity and not just the size, so the indices are rebuilt only once the vertices
    // have outgrown it.
    for (std::uint32_t at = 0; at < vertices.capacity(); at += 4) {
        indices.insert(indices.end(), {at, at + 1, at + 2, at, at + 2, at + 3});
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(std::uint32_t), indices.data(), GL_STATIC_DRAW);
}

void QuadBatch::Apply(const State& state) {
    state.texture->Bind();
    Switch(GL_DEPTH_TEST, state.testsDepth);
    Switch(GL_SCISSOR_TEST, state.clip.has_value());
    if (!state.clip) return;
    // Both corners are rounded, not the size, so clips that share an edge meet without a gap: 10.4
    // to 20.6 becomes 10 to 21.
    const glm::ivec2 min = glm::round(state.clip->min());
    const glm::ivec2 max = glm::round(state.clip->max());
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

}  // namespace reef
