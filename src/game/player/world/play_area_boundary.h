#pragma once

#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"

namespace reef {

/// A trigger that tells whatever leaves it, and whatever comes back, by a message.
class PlayAreaBoundary : public Component, public TriggerListener {
public:
    Ref<Collider> boundryCollider;
    /// With neither, it switches itself off.
    bool warningBoundary = true;
    bool deathBoundary = false;

    DESCRIBE(PlayAreaBoundary, FIELDS(warningBoundary, deathBoundary), STATE(boundryCollider))

private:
    void Enabled() override;
    void OnTriggerEnter(Collider& other) override { Tell(other, "WarningBoundaryMaintained"); }
    void OnTriggerExit(Collider& other) override { Tell(other, "WarningBoundaryBreached"); }

    bool isInUse() const { return warningBoundary || deathBoundary; }
    void Tell(const Collider& other, std::string_view message) const;
};

}  // namespace reef
