#pragma once

#include "engine/scene/component.h"

namespace reef {

/// The player's ears; the one enabled last is used. Without any, no sound has a direction or a distance.
class AudioListener : public Component {
public:
    float volume = 1;
    /// Holds every source where it is.
    bool pause = false;

    DESCRIBE(AudioListener, FIELDS(volume, pause), BETWEEN(volume, 0, 1))

private:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace reef
