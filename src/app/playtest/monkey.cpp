/*
 * Plays without a script by pushing input events. Monkey::Play waits out its idle frames and then
 * lets Act draw one or more random actions; `fingers` carries the pointers that are down from one
 * action to the next, until LetGo lifts them. Explorer::Play clicks one control at a time instead,
 * at a steady pace. Both take their controls from Targets, which looks at the scene anew at each
 * call.
 */
#include "app/playtest/monkey.h"

#include <algorithm>

#include "app/playtest/pointer.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/widgets/selectable.h"

namespace reef::playtest {
namespace {

// Held fingers are numbered 0 to 2, and Monkey::Click uses 3, so that a click cannot lift a finger
// that is down.
constexpr int kFingers = 3;
/// Seconds that an explorer gives a screen to answer.
constexpr float kClickInterval = 0.4f;

constexpr Key kTellingKeys[] = {Key::Escape,    Key::Return, Key::Tab,       Key::Space,      Key::Backspace,
                                Key::Delete,    Key::Home,   Key::LeftArrow, Key::RightArrow, Key::LeftControl,
                                Key::LeftShift, Key::A,      Key::V,         Key::W,          Key::E};
constexpr Vector2 kScreenSizes[] = {{1280, 720}, {1024, 768}, {2400, 1080}, {720, 1280}, {3840, 2160},
                                    {320, 200},  {2000, 40},  {40, 2000},   {1, 1}};
constexpr std::string_view kTexts[] = {"marlin",
                                       "tide-pool",
                                       "marlin@reef.example",
                                       "guest",
                                       "1",
                                       "-2147483649",
                                       " ",
                                       "a,b",
                                       "{0} %s {}",
                                       "' OR 1=1 --",
                                       "<b><color=red><size=99999>",
                                       "\"\\\n\t",
                                       "ñandú",
                                       "鮫のスロット",
                                       "سمك القرش",
                                       "🦈👩‍👩‍👧",
                                       "e\u0301\u202e",
                                       "\xff\xc3"};

/// A control that would answer a click, and where.
struct Target {
    Ref<Selectable> control;
    Vector2 point;
};

std::vector<Target> Targets() {
    std::vector<Target> targets;
    for (const Ref<Selectable>& control : FindComponents<Selectable>()) {
        if (!control->enabled() || !control->IsInteractable()) continue;
        if (const auto point = ExposedCenter(control->gameObject())) targets.push_back({control, *point});
    }
    return targets;
}

void Push(const InputEvent& event) { Service<Input>().Push(event); }

}  // namespace

void Monkey::Play() {
    if (idleFrames-- > 0) return;
    // Mostly faster than any screen expects, and now and then slowly enough for one to settle.
    idleFrames = chance.Range(0, OneIn(10) ? 40 : 4);
    do {
        Act();
    } while (OneIn(5));
}

void Monkey::LetGo(Vector2 screenSize) {
    // `exchange` empties the map, so a second call lifts nothing twice. Keys left down are
    // recorded nowhere; losing the focus stands in for their release.
    for (const auto& [id, position] : std::exchange(fingers, {})) Pointer(id, position).Lift();
    for (int axis = 0; axis < kPadAxisCount; ++axis) Push(PadAxisEvent{static_cast<PadAxis>(axis), 0});
    Push(FocusLostEvent());
    Service<Screen>().Resize(ToInt(screenSize.x), ToInt(screenSize.y));
}

void Monkey::Act() {
    // Each limit includes the ones before it, so an action's share is the difference: 57 falls
    // between 50 and 60, a pointer press or lift, which has 10 percent.
    const int percent = chance.Range(0, 100);
    if (percent < 35) return Click();
    if (percent < 50) return MovePointer();
    if (percent < 60) return PressOrLiftPointer();
    if (percent < 80) return PressKey();
    if (percent < 88) return TypeText();
    if (percent < 92) return UsePad();
    if (percent < 95) return Push(WheelEvent{Vector2(0, chance.Range(-20, 21))});
    if (percent < 99) return Resize();
    LeaveWindow();
}

// Three times in four a control, if there is one; otherwise a point that may lie up to a tenth of
// the screen outside it.
Vector2 Monkey::Somewhere() {
    const std::vector<Target> targets = Targets();
    if (!targets.empty() && !OneIn(4)) return AnyOf(targets).point;
    // Drawn on its own because C++ leaves the order in which arguments are evaluated open, and a
    // seed should give the same x and y.
    const float x = chance.Range(-0.1f, 1.1f);
    return Vector2(x, chance.Range(-0.1f, 1.1f)) * Service<Screen>().size();
}

void Monkey::Click() {
    const Pointer pointer(kFingers, Somewhere());
    do {
        pointer.Press();
        pointer.Lift();
    } while (OneIn(6));
}

void Monkey::MovePointer() {
    const Vector2 goal = Somewhere();
    if (!IsMobile()) return Push(MouseMoveEvent{goal, chance.InsideUnitCircle() * 50.0f});
    const auto finger = fingers.find(chance.Range(0, kFingers));
    if (finger == fingers.end()) return;
    // This Pointer is a copy, so the map gets the new position itself, after the old one has
    // served to work out the movement.
    Pointer(finger->first, finger->second).MoveBy(goal - finger->second);
    finger->second = goal;
}

void Monkey::PressOrLiftPointer() {
    if (!IsMobile() && OneIn(4)) return Push(MouseButtonEvent{static_cast<MouseButton>(chance.Range(1, 3)), OneIn(2)});
    // Acts as a switch: a finger that was up is added and pressed, one that was down is lifted
    // where it was recorded. Off a phone there is only number 0, the mouse.
    const auto [finger, isNew] = fingers.try_emplace(chance.Range(0, IsMobile() ? kFingers : 1), Somewhere());
    // Copied, since the entry is erased before its values are used.
    const auto [id, position] = *finger;
    if (isNew) return Pointer(id, position).Press();
    fingers.erase(finger);
    if (IsMobile() && OneIn(4)) return Push(TouchEvent{id, TouchPhase::Cancelled, position});
    Pointer(id, position).Lift();
}

void Monkey::PressKey() {
    const Key key = OneIn(2) ? AnyOf(kTellingKeys) : static_cast<Key>(chance.Range(1, kKeyCount));
    Push(KeyEvent{key, true});
    if (!OneIn(4)) Push(KeyEvent{key, false});
}

void Monkey::TypeText() {
    std::string text;
    const std::string_view word = AnyOf(kTexts);
    // One text in ten is 100 copies long: `guest` becomes 500 characters.
    for (int times = OneIn(10) ? 100 : 1; times > 0; --times) text += word;
    if (OneIn(5)) return Service<Clipboard>().SetText(text);
    Push(TextEvent{text});
}

void Monkey::UsePad() {
    if (OneIn(2)) return Push(PadButtonEvent{static_cast<PadButton>(chance.Range(0, kPadButtonCount)), OneIn(2)});
    Push(PadAxisEvent{static_cast<PadAxis>(chance.Range(0, kPadAxisCount)), chance.Range(-1.0f, 1.0f)});
}

void Monkey::Resize() {
    const Vector2 size = OneIn(2) ? kScreenSizes[0] : AnyOf(kScreenSizes);
    Service<Screen>().Resize(ToInt(size.x), ToInt(size.y));
}

void Monkey::LeaveWindow() {
    // Forgets the fingers without lifting them, so the next press of one begins anew.
    fingers.clear();
    Push(MouseLeaveEvent());
    Push(FocusLostEvent());
    if (OneIn(2)) return;
    World::Current().SetPaused(true);
    World::Current().SetPaused(false);
}

void Explorer::Play() {
    idleSeconds += Clock::realDeltaTime();
    if (idleSeconds < kClickInterval) return;
    idleSeconds = 0;
    const std::vector<Target> targets = Targets();
    if (targets.empty()) return;

    // A label not seen before starts at 0, and controls with the same label share a count. Of
    // counts 2, 0 and 0 the second wins, as min_element takes the first of equals.
    const auto clicks = [&](const Target& target) -> int& { return timesClicked[target.control->label()]; };
    const Target& freshest = *std::ranges::min_element(targets, {}, clicks);
    ++clicks(freshest);
    const Pointer pointer(0, freshest.point);
    pointer.Press();
    pointer.Lift();
}

}  // namespace reef::playtest
