#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/render/gl/shader.h"
#include "engine/render/gl/stream_buffer.h"

namespace reef {

class Texture;

/// Collects textured quads, and draws each run of them that shares its state with one call.
class QuadBatch {
public:
    struct Vertex {
        Vector3 position;
        Vector2 uv;
        /// With the alpha multiplied in, as in the textures.
        Color color;
    };
    struct State {
        Texture* texture = nullptr;
        /// In pixels; without one nothing is cut off.
        std::optional<Rect> clip;
        bool testsDepth = false;

        bool operator==(const State&) const = default;
    };

    QuadBatch();

    void Clear();
    /// For the vertices that follow, four to a quad.
    void SetState(const State& state);
    void Add(const Vertex& vertex) { vertices.push_back(vertex); }
    void Draw(const Matrix4& toClipSpace);

private:
    struct Run {
        State state;
        std::size_t firstVertex;
    };

    void Upload();
    static void Apply(const State& state);

    std::vector<Vertex> vertices;
    std::vector<Run> runs;
    std::vector<std::uint32_t> indices;
    Shader shader;
    GlObject vertexArray{GlObject::Kind::VertexArray};
    StreamBuffer vertexBuffer;
    GlObject indexBuffer{GlObject::Kind::Buffer};
};

}  // namespace reef
