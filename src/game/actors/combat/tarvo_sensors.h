#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace reef {

class TarvoActor;

/// A creature's eyes.
class TarvoSensors : public Component {
public:
    Color lineOfSightAreaColor{1, 0.25f, 0.25f, 0.0625f};
    Color blindSpotAreaColor{1, 0.85f, 0.25f, 0.0625f};
    float lineCastOverlap = 0.01f;
    bool showDebugInfo = false;
    LayerMask actorLayers;
    /// Where it looks from, and which way. The object itself, when left empty.
    Ref<Transform> visualMidpoint;
    /// It sees up to four fifths of this to either side.
    int viewAngle = 110;
    int viewRadius = 25;
    Ref<TarvoActor> actor;
    int defaultLayer = 0;

    /// The living actors in sight. A creature that is dead, or has a target already, sees none.
    std::vector<Ref<TarvoActor>> ScanForVisibleActors() const;
    /// Whether the first thing in the target's direction bears the target's tag. What lies on the layer "Default"
    /// always blocks the view.
    bool HasLineOfSight(Ref<Transform> target, LayerMask layerMask, bool excludeOwnLayer) const;
    static Vector3 DirectionFromAngle(const Transform& transform, float angleInDegrees, bool angleIsGlobal);

    DESCRIBE(TarvoSensors,
             FIELDS(lineOfSightAreaColor, blindSpotAreaColor, lineCastOverlap, showDebugInfo, actorLayers,
                    visualMidpoint, viewAngle, viewRadius),
             BETWEEN(viewAngle, 0, 360), AT_LEAST(viewRadius, 0), AT_LEAST(lineCastOverlap, 0))

private:
    void Created() override;
};

}  // namespace reef
