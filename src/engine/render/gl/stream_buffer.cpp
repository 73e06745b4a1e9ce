#include "engine/render/gl/stream_buffer.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace reef {

void StreamBuffer::Send(unsigned target, const void* data, std::size_t bytes, std::size_t room) {
    // A buffer made again, for a new context, has no storage yet.
    if (!buffer.exists()) capacity = 0;
    glBindBuffer(target, buffer.id());
    if (bytes > capacity) {
        capacity = std::max(bytes, room);
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0) glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

void StreamBuffer::Bind(unsigned target) { glBindBuffer(target, buffer.id()); }

}  // namespace reef
