#pragma once

#include "engine/scene/describe.h"

namespace reef {

class TarvoActor;
class Transform;

/// Whom or what an actor goes for. A place has a transform and no actor.
struct TargetInfo {
    Ref<TarvoActor> actor;
    Ref<Transform> transform;

    DESCRIBE(TargetInfo, FIELDS(actor, transform))
};

}  // namespace reef
