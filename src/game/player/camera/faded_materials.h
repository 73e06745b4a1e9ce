#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/material.h"

namespace reef {

/// Materials that are being faded, each with the look that it gets back afterwards.
class FadedMaterials {
public:
    /// With a shader, the material also becomes see-through. Does nothing for one that is already here.
    void Add(const AssetRef<Material>& material, std::optional<std::string_view> seeThroughShader);
    /// Makes all of them solid at once.
    void RestoreAll();
    /// Takes all but the `spared` a share of the way back to solid, and lets go of the first that has got there.
    void RestoreGradually(float share, std::span<const Material* const> spared);

private:
    struct Entry {
        AssetRef<Material> material;
        std::string shader;
        Blend blend;

        void Restore() const;
    };

    std::vector<Entry> entries;
};

}  // namespace reef
