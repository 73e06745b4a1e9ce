#pragma once

#include <cstddef>
#include <initializer_list>

namespace reef {

/// Whether the records of a buffer are read once for each vertex or once for each instance.
enum class Per { Vertex, Instance };

/// Tells the bound vertex array that the bound buffer holds, from `offset` on, records of nothing but floats: one
/// attribute for each of the `widths`, at locations from `firstLocation` up.
void DeclareAttributes(Per rate, unsigned firstLocation, std::initializer_list<int> widths, std::size_t offset = 0);

}  // namespace reef
