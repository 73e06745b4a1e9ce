#pragma once

#include "engine/scene/component.h"

namespace reef {

// These only mark a part of a screen as what it is.

class MobileButtons : public Component {
public:
    DESCRIBE(MobileButtons)
};

class MoreCreditsDialog : public Component {
public:
    DESCRIBE(MoreCreditsDialog)
};

class IntegerFormat : public Component {
public:
    DESCRIBE(IntegerFormat)
};

class HotbarButton : public Component {
public:
    DESCRIBE(HotbarButton)
};

class MenuManager : public Component {
public:
    DESCRIBE(MenuManager)
};

class IncomeTextColorChanger : public Component {
public:
    DESCRIBE(IncomeTextColorChanger)
};

/// Takes a slider's changes and ignores them: the shark's turning speed is not a setting.
class TurnSpeed_Normal : public Component {
public:
    void OnSliderChange() {}

    DESCRIBE(TurnSpeed_Normal, OPERATIONS(OnSliderChange))
};

/// The same, for the speed while aiming.
class TurnSpeed_Aim : public TurnSpeed_Normal {
public:
    DESCRIBE(TurnSpeed_Aim)
};

}  // namespace reef
