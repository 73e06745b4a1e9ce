#pragma once

#include "engine/scene/component.h"

// Components without behaviour, by which scene data marks objects.

namespace reef {

/// Not worth drawing from afar.
class DistanceCull : public Component {
public:
    DESCRIBE(DistanceCull)
};

/// A camera whose effects suit a phone.
class MobileCameraEffects : public Component {
public:
    DESCRIBE(MobileCameraEffects)
};

/// An effect whose particles hurt.
class ParticleDamage : public Component {
public:
    DESCRIBE(ParticleDamage)
};

/// A place for the player to appear.
class PlayerSpawner : public Component {
public:
    DESCRIBE(PlayerSpawner)
};

/// A body that wants tuning.
class AdjustRigidbodySettings : public Component {
public:
    DESCRIBE(AdjustRigidbodySettings)
};

}  // namespace reef
