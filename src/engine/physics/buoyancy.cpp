/*
 * Lifts a body and slows it in each physics step, by the share of its height under water.
 */
#include "engine/physics/buoyancy.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace reef {

REGISTER(Buoyancy)

void Buoyancy::Started() { body = GetComponent<Rigidbody>(); }

void Buoyancy::PhysicsStep() {
    if (!body) return;
    // With a height of 2 and the middle 0.5 above the water, a quarter is submerged.
    const float submerged = Clamp01(0.5f + Ratio(waterLevel - body->position().y, height));
    // Balances gravity when the submerged share equals the density.
    const Vector3 lift = -Physics::gravity() * Ratio(submerged, density);
    body->AddForce(lift - body->velocity * (waterDrag * submerged), ForceMode::Acceleration);
}

}  // namespace reef
