#pragma once

#include "game/core/timers/callback_trigger.h"

namespace reef {

class AudioMixerSnapshot;

/// Moves the mixer to a snapshot a while after it has started, and then runs its calls.
class AudioSnapshotTransition : public Component {
public:
    AssetRef<AudioMixerSnapshot> fadeSnapshot;
    float startDelay = 1;
    float transitionTime = 1;
    std::vector<CallbackTrigger> postTransitionActions;

    DESCRIBE(AudioSnapshotTransition, FIELDS(fadeSnapshot, startDelay, transitionTime, postTransitionActions),
             AT_LEAST(startDelay, 0), AT_LEAST(transitionTime, 0))

private:
    void Started() override { StartRoutine(Transition()); }

    Routine Transition();
};

}  // namespace reef
