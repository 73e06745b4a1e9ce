#pragma once

#include "engine/base/color.h"
#include "engine/scene/asset.h"
#include "engine/scene/event.h"

namespace reef {

class Material;

/// The hub for notices to the player.
struct NotificationEvents {
    using EventSpawnOSM = Event<const std::string&, Color, AssetRef<Material>>;

    /// Queues an on-screen message.
    static inline EventSpawnOSM eventSpawnOSM;
};

}  // namespace reef
