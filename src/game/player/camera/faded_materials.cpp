/*
 * Saves a material's shader and blend before a fade changes them, and puts them back when it ends.
 * Restoring also drops the entry, so the material can be added anew.
 */
#include "game/player/camera/faded_materials.h"

#include <algorithm>

namespace reef {

void FadedMaterials::Add(const AssetRef<Material>& material, std::optional<std::string_view> seeThroughShader) {
    // A second entry would save the see-through look as the one to go back to.
    if (std::ranges::find(entries, material, &Entry::material) != entries.end()) return;
    entries.push_back({material, material->shader, material->blend});
    if (!seeThroughShader) return;
    material->shader = seeThroughShader->empty() ? Material::kStandardShader : *seeThroughShader;
    material->blend = Blend::Fade;
}

void FadedMaterials::RestoreAll() {
    for (const Entry& entry : entries) entry.Restore();
    entries.clear();
}

void FadedMaterials::RestoreGradually(float share, std::span<const Material* const> spared) {
    // The lerp below nears 1 without quite reaching it when the share is under 1, hence a
    // threshold.
    constexpr float kNearlySolid = 0.99f;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (std::ranges::count(spared, entry->material.Get()) > 0) continue;
        float& alpha = entry->material->color.a;
        if (alpha >= kNearlySolid) {
            entry->Restore();
            entries.erase(entry);
            // Erasing invalidates the iterator, so the pass ends here and later entries wait for
            // the next call.
            return;
        }
        alpha = Lerp(alpha, 1, share);
    }
}

void FadedMaterials::Entry::Restore() const {
    material->color.a = 1;
    material->shader = shader;
    material->blend = blend;
}

}  // namespace reef
