#pragma once

#include "engine/scene/component.h"

namespace reef {

class AudioClipPlaylist;
class AudioSource;

/// Plays one clip of a playlist each time it is enabled.
class OneShotAudio : public Component {
public:
    /// Lends the sound its routing and reach. The one on the same object, unless set.
    Ref<AudioSource> audioSource;
    AssetRef<AudioClipPlaylist> audioClipPlaylist;
    /// Removes the object when `audioSource` itself, not the one-shot, has played to the end.
    bool destroyOnFinish = false;

    DESCRIBE(OneShotAudio, FIELDS(audioSource, audioClipPlaylist, destroyOnFinish))

private:
    void Created() override;
    void Enabled() override;

    Routine DestroyWhenFinished();
};

}  // namespace reef
