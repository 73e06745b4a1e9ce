/*
 * Describes tightly packed float records to the bound vertex array, counting up locations and
 * bytes as it walks the widths.
 */
#include "engine/render/gl/vertex_layout.h"

#include <numeric>

#include <GLES3/gl3.h>

namespace reef {

void DeclareAttributes(Per rate, unsigned firstLocation, std::initializer_list<int> widths, std::size_t offset) {
    // No gaps are allowed for: {3, 3, 4} gives a stride of 40 bytes, with offsets 0, 12 and 24.
    const auto stride = static_cast<GLsizei>(std::accumulate(widths.begin(), widths.end(), 0) * sizeof(float));
    unsigned location = firstLocation;
    for (const int width : widths) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, width, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        glVertexAttribDivisor(location++, rate == Per::Instance ? 1 : 0);
        offset += width * sizeof(float);
    }
}

}  // namespace reef
