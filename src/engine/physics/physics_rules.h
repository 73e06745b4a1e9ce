#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/scene/asset.h"
#include "engine/scene/layers.h"

namespace reef {

/// What holds for all bodies: the entry "Rules" of definitions/physics.yaml.
class PhysicsRules : public Asset {
public:
    Vector3 gravity{0, -9.81f, 0};
    /// By a layer's name, the layers that it does not meet. It goes both ways.
    std::map<std::string, LayerMask> ignoredLayers;

    static AssetRef<PhysicsRules> Load() { return LoadAsset<PhysicsRules>("definitions/physics#Rules"); }

    LayerMask LayersMeeting(int layer) const { return ~ignored[layer & 31]; }

    void Loaded() override;

    DESCRIBE(PhysicsRules, FIELDS(gravity, ignoredLayers))

private:
    std::array<LayerMask, 32> ignored;
};

}  // namespace reef
