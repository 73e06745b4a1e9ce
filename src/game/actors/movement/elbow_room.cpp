#include "game/actors/movement/elbow_room.h"

#include "engine/physics/collider.h"
#include "game/actors/movement/tarvo_navigator.h"

namespace reef {

REGISTER(ElbowRoom)

void ElbowRoom::Created() { navigator = GetComponentInParent<TarvoNavigator>(); }

void ElbowRoom::OnTriggerStay(Collider& other) {
    if (!navigator || !navigator->enabled() || !other.GetComponent<TarvoNavigator>()) return;
    Transform& body = navigator->transform();
    const Vector3 away = Normalized(ProjectOnPlane(body.position() - other.transform().position(), kUp));
    // Sideways too, or one would stay in line behind the other, with its view blocked.
    const Vector3 step = away + Cross(kUp, away);
    body.Translate(step * speed * Clock::deltaTime(), Space::World);
}

}  // namespace reef
