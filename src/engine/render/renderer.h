#pragma once

#include "engine/scene/component.h"

namespace reef {

class DrawList;
class Material;

/// A component that cameras draw while it is enabled.
class Drawable : public Component {
public:
    /// Adds what the list's camera can see of it. Drawing changes nothing that the game can observe.
    virtual void Submit(DrawList& list) = 0;

    DESCRIBE(Drawable)

protected:
    void Enabled() override;
    void Disabled() override;

private:
    std::size_t slot = 0;
};

/// Shows a shape in a material. Disable it to hide it.
class Renderer : public Drawable {
public:
    /// Changing its values changes every renderer that shares it. Without one the shape is lit and opaque.
    AssetRef<Material> sharedMaterial;

    /// A material of its own, which the first call copies from `sharedMaterial` and puts in its place.
    AssetRef<Material> material();
    /// A box in the world around all that it draws.
    virtual Bounds bounds() const = 0;

    DESCRIBE(Renderer, FIELDS(sharedMaterial), PROPERTIES(bounds))

private:
    AssetRef<Material> ownMaterial;
};

}  // namespace reef
