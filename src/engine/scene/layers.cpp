/*
 * Turns a layer name into its position in the catalogue's list, and several names into a mask with
 * one bit for each.
 */
#include "engine/scene/layers.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/data_library.h"
#include "engine/scene/service.h"

namespace reef {

REGISTER(LayerMask)

int LayerNamed(std::string_view name) {
    const std::vector<std::string>& layers = Service<DataLibrary>().catalogue().layers;
    const auto found = std::ranges::find(layers, name);
    return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        const int layer = LayerNamed(name);
        if (layer < 0) throw std::invalid_argument(fmt::format("there is no layer called {}", name));
        // Layer 3 sets the bit worth 8. The unsigned 1 lets layer 31 use the top bit.
        mask.bits |= 1u << layer;
    }
    return mask;
}

}  // namespace reef
