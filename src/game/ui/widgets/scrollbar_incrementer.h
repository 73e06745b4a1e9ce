#pragma once

#include "engine/scene/component.h"

namespace reef {

class Button;
class Scrollbar;

/// On a button at the end of a scrollbar: moves the bar for as long as it is held.
class ScrollbarIncrementer : public Component {
public:
    Ref<Scrollbar> m_Scrollbar;
    /// The button that steps the other way.
    Ref<Button> m_OtherButton;
    /// Real seconds between two steps.
    float m_ScrollTick = 0.005f;
    /// Lengths of the bar a second.
    float m_ScrollAmount = 1;
    /// That of its own object, when empty.
    Ref<Button> m_thisButton;

    void OnPointerDown(bool increment);
    void OnPointerUp();
    void Increment() { StepTowards(1); }
    void Decrement() { StepTowards(0); }

    DESCRIBE(ScrollbarIncrementer, FIELDS(m_Scrollbar, m_OtherButton, m_ScrollTick, m_ScrollAmount, m_thisButton),
             AT_LEAST(m_ScrollTick, 0), AT_LEAST(m_ScrollAmount, 0),
             OPERATIONS(OnPointerDown, OnPointerUp, Increment, Decrement))

private:
    void Created() override;

    Routine KeepStepping(bool increment);
    void StepTowards(float end);
};

}  // namespace reef
