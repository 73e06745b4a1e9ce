/*
 * Creates and deletes graphics objects according to their kind. A reference to the graphics
 * service, taken on creation, tells whether the stored name still means anything.
 */
#include "engine/render/gl/gl_object.h"

#include <GLES3/gl3.h>

#include "engine/render/graphics.h"
#include "engine/scene/service.h"

namespace reef {

GlObject& GlObject::operator=(const GlObject& other) {
    // The old object goes while `kind` still names the right delete call. Only the kind is taken
    // over, so two holders never own one name; assigning to itself keeps the object.
    if (this != &other) Release();
    kind = other.kind;
    return *this;
}

void GlObject::Create() {
    context = AnyRef(&Service<Graphics>());
    switch (kind) {
        case Kind::Buffer: return glGenBuffers(1, &id_);
        case Kind::VertexArray: return glGenVertexArrays(1, &id_);
        case Kind::Texture: return glGenTextures(1, &id_);
        case Kind::Framebuffer: return glGenFramebuffers(1, &id_);
        case Kind::Renderbuffer: return glGenRenderbuffers(1, &id_);
        case Kind::Program: id_ = glCreateProgram();
    }
}

void GlObject::Release() {
    // Once the context is gone its names are void, so nothing is deleted.
    if (!exists()) return;
    // Reset up front because the cases below return directly.
    context = {};
    switch (kind) {
        case Kind::Buffer: return glDeleteBuffers(1, &id_);
        case Kind::VertexArray: return glDeleteVertexArrays(1, &id_);
        case Kind::Texture: return glDeleteTextures(1, &id_);
        case Kind::Framebuffer: return glDeleteFramebuffers(1, &id_);
        case Kind::Renderbuffer: return glDeleteRenderbuffers(1, &id_);
        case Kind::Program: return glDeleteProgram(id_);
    }
}

}  // namespace reef
