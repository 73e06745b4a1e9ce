/*
 * Moves a focus among controls by keys or gamepad. Each frame `Update` turns what is held into at
 * most one step, then either moves the focus or clicks the focused control, and last puts the ring
 * where the focus ended up. The focus is not stored: `Focused` derives it from the keyboard's
 * field and the trail, so both must be brought up to date before the ring is shown.
 */
#include "engine/widgets/system/focus_navigator.h"

#include <algorithm>
#include <limits>

#include "engine/input/input.h"
#include "engine/widgets/focus_scope.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/pointer_queries.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/scrollbar.h"
#include "engine/widgets/system/keyboard_focus.h"
#include "engine/widgets/system/screen_space.h"

namespace reef {
namespace {

constexpr float kSmallestTilt = 0.6f;
// In seconds.
constexpr float kFirstRepeat = 0.4f;
constexpr float kNextRepeat = 0.12f;

Vector2 HeldDirection(const Input& input) {
    const auto held = [&](Key key, PadButton button) {
        return input.key(key).held() || input.padButton(button).held();
    };
    // Opposite keys cancel out, and keys add to the stick. A stick at (0.5, 0.4) has length 0.64,
    // which passes the threshold and gives right; an exact diagonal gives up or down.
    const Vector2 tilt(
        input.padAxis(PadAxis::LeftX) + held(Key::RightArrow, PadButton::Right) - held(Key::LeftArrow, PadButton::Left),
        input.padAxis(PadAxis::LeftY) + held(Key::UpArrow, PadButton::Up) - held(Key::DownArrow, PadButton::Down));
    if (Length(tilt) < kSmallestTilt) return {};
    return std::abs(tilt.x) > std::abs(tilt.y) ? Vector2(Sign(tilt.x), 0) : Vector2(0, Sign(tilt.y));
}

/// The list that scrolls a control, which its scrollbar is no part of.
Ref<ScrollView> ListOf(const Selectable& control) {
    const Ref<ScrollView> list = control.GetComponentInParent<ScrollView>();
    return list && list->content && control.transform().IsChildOf(list->content->transform()) ? list : nullptr;
}

/// Whether the player could click it, if need be after scrolling.
bool CanBeReached(const Ref<Selectable>& control) {
    if (!control || !control->isActiveAndEnabled() || !control->IsInteractable()) return false;
    const Ref<FocusScope> scope = control->GetComponentInParent<FocusScope>();
    if (!scope || !scope->enabled()) return false;
    const Ref<ScrollView> list = ListOf(*control);
    // For a control in a list the list itself is tested, as the control may be scrolled out of
    // view.
    return IsInReach(list ? list->gameObject() : control->gameObject());
}

Rect PixelsOf(const Selectable& control) {
    return ScreenBounds(control.transform(), RectTransform::Of(control).rect());
}

/// How far it is from one rectangle to another, where leaving the line counts more. Infinite unless it lies that way.
float Remoteness(const Rect& from, const Rect& to, Vector2 direction) {
    const int along = direction.y != 0;
    const int across = 1 - along;
    const Vector2 way = to.center() - from.center();
    // The centre must lie further that way than half the larger of the two sizes. This also rules
    // out the control that is being left, whose distance to itself is 0.
    if (way[along] * direction[along] <= std::max(from.size()[along], to.size()[along]) / 2) {
        return std::numeric_limits<float>::infinity();
    }
    // From a 100 by 40 button to one 60 lower, the gap is 20 and so is the result. Shifted 150
    // sideways as well, it is 20 + 2 * 50 + 0.1 * 150 = 135. The last term decides between
    // candidates that overlap sideways.
    const Vector2 gap = glm::max(glm::abs(way) - (from.size() + to.size()) / 2.0f, 0.0f);
    return gap[along] + 2 * gap[across] + 0.1f * std::abs(way[across]);
}

/// The oldest in reach; a scrollbar only when there is nothing else.
Ref<Selectable> FirstControl() {
    std::vector<Ref<Selectable>> controls = FindComponents<Selectable>();
    std::ranges::stable_partition(controls, [](Ref<Selectable> control) { return !control.As<Scrollbar>(); });
    const auto first = std::ranges::find_if(controls, CanBeReached);
    return first == controls.end() ? nullptr : *first;
}

Ref<Selectable> Neighbour(const Selectable& from, Vector2 direction) {
    Ref<Selectable> nearest;
    float least = std::numeric_limits<float>::infinity();
    for (const Ref<Selectable>& control : FindComponents<Selectable>()) {
        if (!CanBeReached(control)) continue;
        const float remoteness = Remoteness(PixelsOf(from), PixelsOf(*control), direction);
        // Infinity is not less than infinity, so a control that lies another way is not taken; on
        // a tie the first one found stays.
        if (remoteness < least) std::tie(nearest, least) = std::pair(control, remoteness);
    }
    return nearest;
}

void Click(const Selectable& control) {
    if (const Ref<InputField> field = control.GetComponent<InputField>()) return field->Focus();
    const Vector2 center = PixelsOf(control).center();
    // Sends the click alone, without the down and up that come before it with a pointer.
    control.gameObject().Notify<PointerListener>([&](PointerListener& listener) {
        if (dynamic_cast<Component&>(listener).enabled()) listener.OnPointerClick({.position = center});
    });
}

}  // namespace

void FocusNavigator::Update(bool wasTyping) {
    Input& input = Service<Input>();
    // Using the mouse or a finger gives up the focus, and with it the ring; a text field keeps the
    // keyboard.
    if (input.mouseMovement() != Vector2() || input.mouseButton(MouseButton::Left).held() || !input.touches().empty()) {
        trail.clear();
    }
    // Left and right belong to the caret.
    if (const Vector2 direction = TakeDirection(); direction.y != 0 || (direction.x != 0 && !wasTyping)) {
        Move(direction);
    } else if (const Ref<Selectable> control = Focused(); control && !wasTyping && input.button("Submit").wentDown()) {
        Click(*control);
    }
    ShowRing();
}

Vector2 FocusNavigator::TakeDirection() {
    const Vector2 direction = HeldDirection(Service<Input>());
    const bool isNew = std::exchange(heldDirection, direction) != direction;
    // A direction held from second 10 acts at 10, at 10.4 and then every 0.12 seconds, each
    // rounded up to a frame. With nothing focused it does not repeat, so taking up the focus needs
    // a fresh press.
    if (!isNew && (Clock::realTime() < repeatTime || !Focused())) return {};
    repeatTime = Clock::realTime() + (isNew ? kFirstRepeat : kNextRepeat);
    return direction;
}

Ref<Selectable> FocusNavigator::Focused() const {
    if (CanBeReached(keyboard.field())) return keyboard.field();
    const auto last = std::find_if(trail.rbegin(), trail.rend(), CanBeReached);
    return last == trail.rend() ? nullptr : *last;
}

void FocusNavigator::Move(Vector2 direction) {
    const Ref<Selectable> from = Focused();
    // The control gets the direction first, as a slider uses it to change its value; the focus
    // moves when it declines.
    if (const auto nudged = from.As<NudgeListener>(); nudged && nudged->OnNudge(direction)) return;
    const Ref<Selectable> to = from ? Neighbour(*from, direction) : FirstControl();
    if (!to) return;
    // Dropping `from` keeps one entry per group of controls. If a dialog covers A and the focus
    // goes to D and then E, the trail is A, E, and closing the dialog brings back A.
    std::erase_if(trail, [&](Ref<Selectable> control) { return !control || control == from || control == to; });
    trail.push_back(to);
    if (const Ref<ScrollView> list = ListOf(*to)) list->Reveal(RectTransform::Of(*to));
    // The keyboard's field takes precedence in `Focused`, so the old one must let go or the focus
    // would stay there.
    keyboard.GiveTo(nullptr);
    if (const Ref<InputField> field = to.As<InputField>()) field->Focus();
}

void FocusNavigator::ShowRing() {
    const Ref<Selectable> control = trail.empty() ? nullptr : Focused();
    if (ring && control && ring->transform().parent() == &control->transform()) return;
    DestroyNow(ring);
    // The scope exists, since `Focused` returns only controls that passed `CanBeReached`.
    const Ref<GameObject> original = control ? control->GetComponentInParent<FocusScope>()->ring : nullptr;
    if (original) ring = Instantiate(original, {.parent = control->transform()});
}

}  // namespace reef
