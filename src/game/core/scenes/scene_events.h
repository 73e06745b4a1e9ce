#pragma once

#include "engine/scene/event.h"

namespace reef {

/// The scene loader's own hub. The rest of the game asks for scenes through `GameEvents`.
struct SceneEvents {
    /// With a build index.
    static inline Event<int> eventLoadNextScene;
    static inline Event<> eventShowLoadingScreen;
    static inline Event<> eventSceneLoadComplete;
    static inline Event<bool> eventGameplaySceneLoaded;
};

}  // namespace reef
