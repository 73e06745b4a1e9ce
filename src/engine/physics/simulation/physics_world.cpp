#include "engine/physics/simulation/physics_world.h"

#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/body_proxy.h"

namespace reef {

PhysicsWorld::PhysicsWorld() {
    // Steps, and the game code that runs in them, see the bodies where they are; the rest of the frame sees them
    // between the last two steps.
    OnPhase(Phase::Requests, [this] {
        if (Clock::physicsStepFraction() >= 1) ShowBodies(1);
    });
    OnPhase(Phase::Physics, [this] { Step(); });
    OnPhase(Phase::PointerEvents, [this] { ShowBodies(Clock::physicsStepFraction()); });
}

const ColliderIndex& PhysicsWorld::index() {
    index_.Refresh();
    return index_;
}

void PhysicsWorld::Remove(ColliderProxy& collider) {
    solver.Forget(collider);
    index_.Remove(collider);
    collider.LeaveBody();
}

void PhysicsWorld::Remove(BodyProxy& body) {
    solver.Forget(body);
    std::erase(bodies, &body);
    if (std::exchange(body.isSimulated, false)) std::erase(simulated, &body);
    body.ReleaseColliders();
}

void PhysicsWorld::Step() {
    simulated.clear();
    for (BodyProxy* body : bodies) {
        if (body->BeginStep(rules_->gravity)) simulated.push_back(body);
    }

    index_.Refresh();
    solver.Step(simulated);
    for (BodyProxy* body : simulated) body->EndStep();

    index_.Refresh();
    triggers.Step();
    solver.ReportCollisions();
}

void PhysicsWorld::ShowBodies(float fraction) {
    for (BodyProxy* body : simulated) {
        if (body->rigidbody.isKinematic) continue;
        body->TakeOutsideMoves();
        body->Show(fraction);
    }
}

}  // namespace reef
