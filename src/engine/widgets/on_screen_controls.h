#pragma once

#include <string>

#include "engine/widgets/selectable.h"

namespace reef {

class RectTransform;

/// A stick for a thumb or the mouse, which feeds two named axes of the input.
class OnScreenStick : public Component, public PointerListener, public DragListener {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    Ref<RectTransform> knob;
    /// How far from the centre the knob goes, in layout units.
    float reach = 60;
    /// The fraction of the reach that counts as the centre.
    float deadZone = 0.1f;

    /// At most 1 long.
    Vector2 value() const { return value_; }

    DESCRIBE(OnScreenStick, FIELDS(horizontalAxis, verticalAxis, knob, reach, deadZone), PROPERTIES(value))

private:
    void Disabled() override { LetGo(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void Tilt(Vector2 tilt);
    void LetGo();

    std::optional<int> holder;
    Vector2 value_;
};

/// Holds a named button of the input down for as long as it is pressed.
class OnScreenButton : public Selectable {
public:
    std::string buttonName;

    DESCRIBE(OnScreenButton, FIELDS(buttonName))

private:
    void Disabled() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void Hold(bool held);

    bool isHeld = false;
};

}  // namespace reef
