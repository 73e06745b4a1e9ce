/*
 * Each late update maps the actor's remaining health to a scale, and a scale that differs from the
 * last one seen also moves the object one step.
 */
#include "game/actors/schools/transform_when_eaten.h"

#include "game/actors/core/tarvo_actor.h"

namespace reef {

REGISTER(TransformWhenEaten)

void TransformWhenEaten::Created() { actor = GetComponent<TarvoActor>(); }

void TransformWhenEaten::LateUpdate() {
    if (const ActorCharacterData* character = actor ? actor->character.Get() : nullptr) {
        const Vector3 workScale = ScaleAt(Ratio(character->health, character->maxHealth));
        if (workScale != transform().localScale()) transform().SetLocalScale(workScale);
    }
    if (transform().localScale() == lastScale) return;
    lastScale = transform().localScale();
    transform().SetLocalPosition(transform().localPosition() + moveDistance);
}

Vector3 TransformWhenEaten::ScaleAt(float healthShare) const {
    // A curve value of 0.25 leaves 0.75 of the starting size on an axis that is switched on; the
    // others keep their full size.
    const float left = 1 - scaleCurve.Evaluate(healthShare);
    return startingScale * Vector3(scaleX ? left : 1, scaleY ? left : 1, scaleZ ? left : 1);
}

}  // namespace reef
