/*
 * Finds the animator and the rigidbody on creation, and drives the animator by parameter name.
 */
#include "game/actors/creatures/swimmer.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"

namespace reef {

REGISTER(Swimmer)

void Swimmer::Created() {
    animator = GetComponent<Animator>();
    body = GetComponent<Rigidbody>();
}

// The shark tests `isLived` before it swims, so from here on it gets no more forces or new control
// values until `Rebirth`.
void Swimmer::Death() {
    Trigger("Death");
    isLived = false;
}

void Swimmer::Rebirth() {
    Trigger("Rebirth");
    isLived = true;
}

void Swimmer::Trigger(const char* name) { animator->SetTrigger(name); }

void Swimmer::Animate(float forward, float turn, float upDown, float roll) {
    animator->SetFloat("Forward", forward);
    animator->SetFloat("Turn", turn);
    animator->SetFloat("UpDown", upDown);
    animator->SetFloat("Roll", roll);
}

}  // namespace reef
