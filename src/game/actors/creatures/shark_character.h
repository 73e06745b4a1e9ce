#pragma once

#include "game/actors/creatures/swimmer.h"

namespace reef {

/// Swims by forces, which suit a body of some tonnes with a good deal of drag.
class SharkCharacter : public Swimmer {
public:
    float forwardAccerelation = 0;
    float turnAccerelation = 0;
    float upDownAccerelation = 0;
    float rollAccerelation = 0;
    /// Not read.
    Ref<GameObject> sharkPrefab;

    void BiteRight() { Trigger("BiteRight"); }
    void BiteLeft() { Trigger("BiteLeft"); }
    void BiteDown() { Trigger("BiteDown"); }
    void BiteUp() { Trigger("BiteUp"); }
    void TwistBiteRight() { Trigger("TwistBiteRight"); }
    void TwistBiteLeft() { Trigger("TwistBiteLeft"); }

    DESCRIBE(SharkCharacter,
             FIELDS(forwardAccerelation, turnAccerelation, upDownAccerelation, rollAccerelation, sharkPrefab),
             OPERATIONS(BiteRight, BiteLeft, BiteDown, BiteUp, TwistBiteRight, TwistBiteLeft))

private:
    void PhysicsStep() override;
};

/// Steers the `SharkCharacter` beside it after a target, keeps it upright, and bites when it is near.
class SharkChaseAttackScript : public Component {
public:
    Ref<GameObject> chaseTarget;

    DESCRIBE(SharkChaseAttackScript, FIELDS(chaseTarget))

private:
    void Started() override { sharkCharacter = GetComponent<SharkCharacter>(); }
    void PhysicsStep() override;

    void RollUpright();

    Ref<SharkCharacter> sharkCharacter;
};

}  // namespace reef
