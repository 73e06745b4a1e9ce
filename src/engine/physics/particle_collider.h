#pragma once

#include "engine/scene/component.h"

namespace reef {

class ParticleSystem;

/// Ends the particles of its object's `ParticleSystem` where they meet a solid collider, and tells the
/// `ParticleContactListener`s of both objects, once a frame for each object that is hit.
class ParticleCollider : public Component {
public:
    LayerMask collidesWith = LayerMask::All();

    DESCRIBE(ParticleCollider, FIELDS(collidesWith))

private:
    void Started() override;
    void Update() override;

    Ref<ParticleSystem> system;
    std::vector<Ref<GameObject>> objectsHit;
};

}  // namespace reef
