#include "game/player/input/lane_snap.h"

namespace reef {

REGISTER(LaneSnap)

void LaneSnap::Started() {
    laneValues.insert(laneValues.end(), {-5.25f, -1.95f, 1.95f, 5.25f});
    currentLane = 1;
}

void LaneSnap::CurrentLaneIncrease() {
    if (currentLane < std::ssize(laneValues) - 1) ++currentLane;
    ChangeToCurrentLane();
}

void LaneSnap::CurrentLaneDecrease() {
    if (currentLane > 0) --currentLane;
    ChangeToCurrentLane();
}

void LaneSnap::ChangeToCurrentLane() {
    // Two changes under way would pull against each other for ever.
    laneChange.Stop();
    laneChange = StartRoutine(MoveTo(laneValues.at(currentLane)));
}

Routine LaneSnap::MoveTo(float laneX) {
    while (playerTransform->position().x != laneX) {
        Vector3 position = playerTransform->position();
        // Only a move toward the middle glides; one across it or outward is made at once.
        const bool snaps = std::abs(position.x) - std::abs(laneX) <= snapDistance;
        position.x = snaps ? laneX : Lerp(position.x, laneX, Clock::deltaTime() * laneChangeSpeed);
        playerTransform->SetPosition(position);
        if (snaps) break;
        co_await NextFrame();
    }
}

}  // namespace reef
