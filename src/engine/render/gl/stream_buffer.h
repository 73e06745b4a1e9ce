#pragma once

#include <cstddef>

#include "engine/render/gl/gl_object.h"

namespace reef {

/// A buffer whose records are sent afresh for each draw. Its storage is kept from one sending to the next, and grows
/// only when they no longer fit, so the driver does not make and drop a new one each time.
class StreamBuffer {
public:
    /// Binds it to `target` and sends it `bytes` from `data`. When it must grow, it makes room for `room` bytes, which
    /// is no less than `bytes`: the capacity of the records' vector, say, which is about to need no more.
    void Send(unsigned target, const void* data, std::size_t bytes, std::size_t room);
    /// To draw from it again, with what was last sent.
    void Bind(unsigned target);

private:
    GlObject buffer{GlObject::Kind::Buffer};
    std::size_t capacity = 0;
};

}  // namespace reef
