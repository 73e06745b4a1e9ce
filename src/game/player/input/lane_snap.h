#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Moves a transform sideways between four fixed lanes.
class LaneSnap : public Component {
public:
    float laneChangeSpeed = 1;
    float snapDistance = 0.01f;
    /// The x of each lane.
    std::vector<float> laneValues;
    Ref<Transform> playerTransform;
    int currentLane = 0;

    void CurrentLaneIncrease();
    void CurrentLaneDecrease();

    DESCRIBE(LaneSnap, FIELDS(laneChangeSpeed, snapDistance, laneValues, playerTransform), AT_LEAST(laneChangeSpeed, 0),
             AT_LEAST(snapDistance, 0), STATE(currentLane), OPERATIONS(CurrentLaneIncrease, CurrentLaneDecrease))

private:
    void Started() override;

    void ChangeToCurrentLane();
    Routine MoveTo(float laneX);

    Task laneChange;
};

}  // namespace reef
