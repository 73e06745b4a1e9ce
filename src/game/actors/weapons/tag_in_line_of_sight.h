#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Tells, in every physics step, whether what the main camera sees at a point of the screen has a tag.
/// It says nothing while nothing is there.
class TagInLineOfSight : public Component {
public:
    std::string tag;
    LayerMask layerMask = LayerMask::All();
    /// A widget, such as a crosshair. Without one, the middle of the screen.
    Ref<Transform> source;
    Event<> onSuccess;
    Event<> onFail;

    DESCRIBE(TagInLineOfSight, FIELDS(tag, layerMask, source, onSuccess, onFail))

private:
    void PhysicsStep() override;
};

}  // namespace reef
