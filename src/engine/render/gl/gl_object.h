#pragma once

#include "engine/scene/ref.h"

namespace reef {

/// Owns one object of the graphics context. It is made on first use, so its holder needs no context until then, and
/// it may outlive the context. A copy starts without an object.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    explicit GlObject(Kind kind) : kind(kind) {}
    GlObject(const GlObject& other) : kind(other.kind) {}
    GlObject& operator=(const GlObject& other);
    ~GlObject() { Release(); }

    /// False until `id()` has made it, and again once its context is gone.
    bool exists() const { return static_cast<bool>(context); }
    unsigned id() {
        if (!exists()) Create();
        return id_;
    }
    void Release();

private:
    void Create();

    Kind kind;
    unsigned id_ = 0;
    AnyRef context;
};

}  // namespace reef
