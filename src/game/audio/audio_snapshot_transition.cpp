/*
 * Waits, starts the mixer's transition, waits it out and runs the callbacks, about two seconds
 * after the start by default.
 */
#include "game/audio/audio_snapshot_transition.h"

#include "engine/audio/audio_mixer.h"

namespace reef {

REGISTER(AudioSnapshotTransition)

Routine AudioSnapshotTransition::Transition() {
    co_await Seconds(startDelay);
    fadeSnapshot->TransitionTo(transitionTime);
    co_await Seconds(transitionTime);
    CallbackTrigger::ProcessCallbacks(postTransitionActions);
}

}  // namespace reef
