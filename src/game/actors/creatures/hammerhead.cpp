/*
 * Turns held number keys into animator flags by way of a table. Each frame Update() walks the
 * table, applies the pose of each key that is held and, for turns, attack and death, restarts a
 * timer that later applies a closing pose. The timers sit in `reverts`, one slot for each kind of
 * closing pose.
 */
#include "game/actors/creatures/hammerhead.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"

namespace reef {

REGISTER(Hammerhead)

/// One of the animator's flags to set, and those to clear.
struct Hammerhead::Pose {
    const char* set;
    std::vector<const char*> cleared;
};

/// The pose that follows a move, so long after its key was last held.
struct Hammerhead::Revert {
    int slot;
    float seconds;
    Pose pose;
};

struct Hammerhead::Move {
    Key key;
    Pose pose;
    const Revert* revert = nullptr;
};

void Hammerhead::Started() { hammerhead = GetComponent<Animator>(); }

void Hammerhead::Update() {
    // Static, because RevertLater() keeps a pointer to its `Revert` across the wait, long after
    // this call has returned.
    static const Pose kCruise{"swim", {"turnright", "turnleft", "swimfast", "attack"}};
    static const Revert kAfterTurn{0, 1.4f, kCruise};
    static const Revert kAfterAttack{1, 1.2f, kCruise};
    static const Revert kAfterDeath{2, 2.1f, {"idle2", {"die", "idle"}}};
    static const Move kMoves[] = {
        {Key::Alpha1, {"idle", {"swim"}}},
        {Key::Alpha2, {"swim", {"idle", "turnright", "turnleft", "swimfast"}}},
        {Key::Alpha3, {"turnright", {"swim", "swimfast"}}, &kAfterTurn},
        {Key::Alpha4, {"turnleft", {"swim", "swimfast"}}, &kAfterTurn},
        {Key::Alpha5, {"swimfast", {"swim", "turnright", "turnleft"}}},
        {Key::Alpha6, {"attack", {"swim", "swimfast"}}, &kAfterAttack},
        {Key::Alpha7, {"die", {"swim", "idle"}}, &kAfterDeath},
    };

    // Held keys are applied in table order, so later ones win: with 1 and 2 both down, "idle" is
    // set and then cleared by "swim".
    for (const Move& move : kMoves) {
        if (!Service<Input>().key(move.key).held()) continue;
        Take(move.pose);
        if (!move.revert) continue;
        // Both turns use slot 0, so a left turn replaces the pending end of a right turn.
        Task& pending = reverts[move.revert->slot];
        // Restarted in each frame that the key is held, so the 1.4 seconds of a turn count from
        // its release.
        pending.Stop();
        pending = StartRoutine(RevertLater(move.revert));
    }
}

void Hammerhead::Take(const Pose& pose) {
    hammerhead->SetBool(pose.set, true);
    // Flags that the pose does not name keep their value.
    for (const char* flag : pose.cleared) hammerhead->SetBool(flag, false);
}

Routine Hammerhead::RevertLater(const Revert* revert) {
    co_await Seconds(revert->seconds);
    Take(revert->pose);
}

}  // namespace reef
