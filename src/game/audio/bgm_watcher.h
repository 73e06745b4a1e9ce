#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Lets a scene end the music that an earlier one has left playing.
class BGMWatcher : public Component {
public:
    Ref<GameObject> BGMObject;

    void KillBGM() { Destroy(BGMObject); }

    DESCRIBE(BGMWatcher, STATE(BGMObject), OPERATIONS(KillBGM))

private:
    void Started() override;
};

}  // namespace reef
