#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Takes its object out of the game on a phone or on the desktop.
class RemoveOnPlatform : public Component {
public:
    /// Stands for every phone.
    bool removeOnAndroid = false;
    bool removeOnIOS = false;
    bool removeOnStandalone = false;
    bool destroyInsteadOfDeactivate = false;

    DESCRIBE(RemoveOnPlatform, FIELDS(removeOnAndroid, removeOnIOS, removeOnStandalone, destroyInsteadOfDeactivate))

private:
    void Created() override;
};

/// Takes its object out of the game on a phone.
class StandaloneOnly : public Component {
public:
    bool destroyInsteadOfDeactivate = false;

    DESCRIBE(StandaloneOnly, FIELDS(destroyInsteadOfDeactivate))

private:
    void Created() override;
};

}  // namespace reef
