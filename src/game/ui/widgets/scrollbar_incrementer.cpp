/*
 * Moves a scrollbar in steps while a button is held. Pressing starts a routine that waits one tick
 * before each step, and releasing stops it, so a press shorter than m_ScrollTick moves nothing.
 * StepTowards also keeps the two buttons' interactable state in line with the value.
 */
#include "game/ui/widgets/scrollbar_incrementer.h"

#include <stdexcept>

#include "engine/widgets/button.h"
#include "engine/widgets/scrollbar.h"

namespace reef {

REGISTER(ScrollbarIncrementer)

void ScrollbarIncrementer::Created() {
    if (!m_thisButton) m_thisButton = GetComponent<Button>();
}

void ScrollbarIncrementer::OnPointerDown(bool increment) {
    StartRoutine(KeepStepping(increment));
    Log::Info("ScrollbarIncrementer(increment = {})::OnPointerDown()", increment ? "True" : "False");
}

void ScrollbarIncrementer::OnPointerUp() {
    StopAllRoutines();
    Log::Info("ScrollbarIncrementer::OnPointerUp()");
}

Routine ScrollbarIncrementer::KeepStepping(bool increment) {
    while (true) {
        // Real time, so that scrolling goes on while the game's clock is paused.
        co_await RealSeconds(m_ScrollTick);
        increment ? Increment() : Decrement();
    }
}

void ScrollbarIncrementer::StepTowards(float end) {
    if (!m_Scrollbar || !m_OtherButton) throw std::logic_error("Setup ScrollbarIncrementer first!");
    // MoveTowards lands on end exactly, which the comparison below relies on: from 0.95, a step of
    // 0.1 toward 1 gives 1, and this button goes off.
    m_Scrollbar->SetValue(MoveTowards(m_Scrollbar->value, end, m_ScrollAmount * Clock::realDeltaTime()));
    if (m_thisButton) m_thisButton->interactable = m_Scrollbar->value != end;
    m_OtherButton->interactable = true;
}

}  // namespace reef
