/*
 * Turns the ignored layers, listed by name, into one mask per layer number, entered on both sides.
 */
#include "engine/physics/physics_rules.h"

namespace reef {

REGISTER(PhysicsRules)

void PhysicsRules::Loaded() {
    for (const auto& [layerName, others] : ignoredLayers) {
        const LayerMask own = LayerMask::Of({layerName});
        for (int layer = 0; layer < static_cast<int>(ignored.size()); ++layer) {
            // A rule of layer 3 against 5 puts 5 into ignored[3] here, and 3 into ignored[5]
            // below.
            if (own.Contains(layer)) ignored[layer] = ignored[layer] | others;
            if (others.Contains(layer)) ignored[layer] = ignored[layer] | own;
        }
    }
}

}  // namespace reef
