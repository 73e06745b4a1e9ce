#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/scene/describe.h"

namespace reef {

/// The number of a layer of assets/world.yaml; -1 when there is none of that name.
int LayerNamed(std::string_view name);

/// A set of layers. In data: `[Player, Terrain]`, one name, `all` or `none`; `[all, -Water]` leaves one out.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    /// Throws for an unknown name.
    static LayerMask Of(std::initializer_list<std::string_view> names);

    /// The layer is taken modulo 32.
    constexpr bool Contains(int layer) const { return (bits >> (layer & 31) & 1) != 0; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    bool operator==(const LayerMask&) const = default;

    DESCRIBE(LayerMask, FIELDS(bits))
};

}  // namespace reef
