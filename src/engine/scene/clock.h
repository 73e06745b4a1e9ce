#pragma once

#include <cstdint>

#include "engine/base/date_time.h"

namespace reef {

/// The only source of time, in seconds. It stands still within a frame. Scaled time is the game's, which
/// a pause stops; real time is the player's.
class Clock {
public:
    static constexpr float kPhysicsStep = 0.02f;
    static constexpr float kLongestFrame = 1.0f / 3;

    /// Of this frame; during a physics step, of that step. 0 while the game is paused.
    static float deltaTime() { return state.deltaTime; }
    static float realDeltaTime() { return state.realDeltaTime; }
    /// Since the world began.
    static float time() { return static_cast<float>(state.time); }
    static float realTime() { return static_cast<float>(state.realTime); }
    static std::int64_t frameCount() { return state.frameCount; }
    /// The local date and time.
    static DateTime now();
    /// How far the frame is past the last physics step, as a fraction of a step.
    static float physicsStepFraction() { return static_cast<float>(state.physicsBacklog / kPhysicsStep); }

    static float timeScale() { return state.timeScale; }
    /// Takes effect with the next frame.
    static void SetTimeScale(float scale) { state.timeScale = scale > 0 ? scale : 0; }

private:
    friend class Scheduler;
    friend class World;

    struct State {
        double time = 0;
        double realTime = 0;
        double physicsBacklog = 0;
        float deltaTime = 0;
        float realDeltaTime = 0;
        float timeScale = 1;
        std::int64_t frameCount = 0;
    };

    static State state;
};

}  // namespace reef
