#pragma once

#include <string>

#include "engine/scene/component.h"

namespace reef {

class Toggle;

/// Keeps a toggle's state in a preference. While none is stored it is on, whatever `defaultValue` says.
class PlayerPrefsToggle : public Component {
public:
    Ref<Toggle> toggleField;
    std::string prefsKeyName;
    bool defaultValue = true;

    DESCRIBE(PlayerPrefsToggle, FIELDS(toggleField, prefsKeyName, defaultValue))

private:
    void Created() override;
};

}  // namespace reef
