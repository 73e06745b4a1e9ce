#pragma once

#include "engine/scene/component.h"

namespace reef {

class AudioMixer;

/// Applies the older music preferences, "musicVolume" (0 to 100) and "EnableMusic", where a device still has them.
class Music_Volume_AudioManger : public Component {
public:
    AssetRef<AudioMixer> Mixer;

    DESCRIBE(Music_Volume_AudioManger, FIELDS(Mixer))

private:
    void Started() override;
};

}  // namespace reef
