#pragma once

#include "engine/scene/component.h"

namespace reef {

class Dropdown;

/// Fills the dropdown on its object with the game's languages, each under its own name, and applies the choice.
class LanguageSelector : public Component {
public:
    DESCRIBE(LanguageSelector)

private:
    void Created() override;

    void ShowLanguage();

    Ref<Dropdown> dropdown;
};

}  // namespace reef
