#pragma once

#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace reef {

class PlayerController;
class TarvoActor;

namespace playtest {

/// Plays the shark as a good player would: it looks at the world, and touches nothing but the stick and the buttons.
class Hunter {
public:
    /// Sets the controls for the next frame. Without a living shark it lets go of them.
    void Play();
    void LetGo();

private:
    void ChoosePrey(const PlayerController& shark);

    Ref<TarvoActor> prey;
    /// The game time at which it looks around again.
    float nextLook = 0;
};

}  // namespace playtest
}  // namespace reef
