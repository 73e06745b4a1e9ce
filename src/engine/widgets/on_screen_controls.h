#pragma once

#include <string>

#include "engine/widgets/selectable.h"

namespace reef {

class CanvasGroup;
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
    bool isHeld() const { return holder.has_value(); }

    DESCRIBE(OnScreenStick, FIELDS(horizontalAxis, verticalAxis, knob, reach, deadZone), AT_LEAST(reach, 0),
             BETWEEN(deadZone, 0, 1), PROPERTIES(value, isHeld))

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

    bool isHeld() const { return isHeld_; }

    DESCRIBE(OnScreenButton, FIELDS(buttonName), PROPERTIES(isHeld))

private:
    void Disabled() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void Hold(bool held);

    bool isHeld_ = false;
};

/// Keeps the on-screen controls below it faint where keys and a mouse do their work, so that they do not crowd
/// the view, until one of them is held. On a phone they are the controls, and stay clear. Needs a `CanvasGroup`.
class FadeUntilTouched : public Component {
public:
    float restingAlpha = 0.3f;
    /// How long they stay clear after the last touch, in seconds of real time.
    float lingerSeconds = 2;
    /// From clear to faint.
    float fadeSeconds = 0.6f;

    DESCRIBE(FadeUntilTouched, FIELDS(restingAlpha, lingerSeconds, fadeSeconds), BETWEEN(restingAlpha, 0, 1),
             AT_LEAST(lingerSeconds, 0), AT_LEAST(fadeSeconds, 0))

private:
    void Started() override;
    void Update() override;

    bool IsAnyHeld() const;

    Ref<CanvasGroup> group;
    std::vector<Ref<OnScreenStick>> sticks;
    std::vector<Ref<OnScreenButton>> buttons;
    float lastHeldAt = -1e9f;
};

}  // namespace reef
