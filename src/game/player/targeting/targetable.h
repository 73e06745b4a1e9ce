#pragma once

#include "engine/base/curve.h"
#include "engine/scene/component.h"

namespace reef {

class Material;
class SkinnedMeshRenderer;

/// Something that can be aimed at, and shows when it is.
class ITargetable {
public:
    virtual bool isActiveTarget() const = 0;
    virtual AssetRef<Material> material() const = 0;
    virtual void ActivateTarget(Ref<Transform> target) = 0;
    virtual void DeactiveTarget() = 0;
    virtual Routine ProcessVisuals() = 0;

protected:
    ~ITargetable() = default;
};

/// Lets the actor of its object become a candidate of the `AutoTarget`, and can make it flash.
class Targetable : public Component, public ITargetable {
public:
    /// The glow over one flash. Its first colour is the glow at rest.
    Gradient activeGradient;
    /// Flashes a second.
    float activeFlashSpeed = 1;
    Ref<SkinnedMeshRenderer> renderer;

    bool isActiveTarget() const override { return isActiveTarget_; }
    void SetIsActiveTarget(bool value) { isActiveTarget_ = value; }
    /// The one that its renderer shares with others.
    AssetRef<Material> material() const override { return material_; }

    /// Starts the highlight for its own transform, and stops it for any other.
    void ActivateTarget(Ref<Transform> target) override;
    void DeactiveTarget() override { highlight.Stop(); }
    /// Flashes for as long as it is the active target.
    Routine ProcessVisuals() override;

    DESCRIBE(Targetable, FIELDS(activeGradient, activeFlashSpeed), AT_LEAST(activeFlashSpeed, 0),
             PROPERTIES(isActiveTarget), OPERATIONS(SetIsActiveTarget, ActivateTarget, DeactiveTarget))

private:
    void Created() override;

    void Glow(float time) const;

    AssetRef<Material> material_;
    bool isActiveTarget_ = false;
    Task highlight;
};

}  // namespace reef
