#pragma once

#include <vector>

#include "engine/physics/simulation/collision_solver.h"
#include "engine/physics/simulation/trigger_contacts.h"

namespace reef {

/// The service that steps all bodies and colliders.
class PhysicsWorld {
public:
    PhysicsWorld();

    const PhysicsRules& rules() const { return *rules_; }
    /// Up to date with every transform.
    const ColliderIndex& index();

    void Add(ColliderProxy& collider) { index_.Add(collider); }
    void Remove(ColliderProxy& collider);
    void NoteMove(ColliderProxy& collider) { index_.NoteMove(collider); }
    void NoteDestruction(ColliderProxy& collider) { triggers.Forget(collider); }

    void Add(BodyProxy& body) { bodies.push_back(&body); }
    void Remove(BodyProxy& body);

private:
    void Step();
    void ShowBodies(float fraction);

    AssetRef<PhysicsRules> rules_ = PhysicsRules::Load();
    ColliderIndex index_{*rules_};
    CollisionSolver solver{index_};
    TriggerContacts triggers{index_};
    std::vector<BodyProxy*> bodies;
    /// Those that the last step moved.
    std::vector<BodyProxy*> simulated;
};

}  // namespace reef
