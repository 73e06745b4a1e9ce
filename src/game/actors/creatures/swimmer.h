#pragma once

#include "engine/scene/component.h"

namespace reef {

class Animator;
class Rigidbody;

/// A creature with a body and an animator, which swims by four control values for as long as it lives.
class Swimmer : public Component {
public:
    bool isLived = true;

    void Hit() { Trigger("Hit"); }
    void Bite() { Trigger("Bite"); }
    void Death();
    void Rebirth();

    DESCRIBE(Swimmer, FIELDS(isLived), OPERATIONS(Hit, Bite, Death, Rebirth))

protected:
    Swimmer() = default;

    void Created() override;

    void Trigger(const char* name);
    void Animate(float forward, float turn, float upDown, float roll);

    Ref<Rigidbody> body;

private:
    Ref<Animator> animator;
};

}  // namespace reef
