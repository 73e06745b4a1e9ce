#pragma once

#include "engine/scene/component.h"

namespace reef {

class Slider;
class Text;

/// Says where on the action screen the running buffs are listed.
class ActionHUD : public Component {
public:
    Ref<Transform> buffList;

    DESCRIBE(ActionHUD, FIELDS(buffList))
};

/// The parts of the widget that shows a running buff.
class BuffUIElement : public Component {
public:
    Ref<Text> buffLabel;
    Ref<Slider> progressSlider;
    Ref<Text> progressLabel;
    /// Its text is a pattern, which the buff fills in.
    Ref<Text> bonusText;

    DESCRIBE(BuffUIElement, FIELDS(buffLabel, progressSlider, progressLabel, bonusText))
};

/// A buff that shows a widget on the action screen for as long as it runs.
class IBuff : public Component {
public:
    /// A template with a `BuffUIElement`.
    Ref<GameObject> buffUIPrefab;
    Ref<BuffUIElement> buffElement;
    Ref<GameObject> uiPrefabInstance;

    virtual bool AreConditionsMet() const = 0;
    /// Puts a new widget in the list of buffs, in place of any that it had.
    Ref<BuffUIElement> InstantiateBuffPrefab();
    /// Drives the widget to the buff's end.
    virtual Routine ProcessBuffEfect() = 0;

    DESCRIBE(IBuff, FIELDS(buffUIPrefab), STATE(buffElement, uiPrefabInstance), PROPERTIES(AreConditionsMet))

protected:
    void Destroyed() override { Destroy(uiPrefabInstance); }

    void RemoveWidget();

    /// The pattern that the widget's `bonusText` came with.
    std::string bonusString;
};

}  // namespace reef
