/*
 * Tracks the mouse and each finger as a `Pointer` and turns its changes into enter, exit, down,
 * up, click and drag events. Every frame `Move` first finds the graphic under the pointer; `Press`
 * and `Release` then rely on that target. Events go to the nearest object, from the target
 * upwards, that has an active listener of the right kind.
 */
#include "engine/widgets/system/pointer_router.h"

#include <algorithm>

#include "engine/input/display.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/widgets/system/display_list.h"
#include "engine/widgets/system/keyboard_focus.h"

namespace reef {
namespace {

/// How far a press may wander before a list takes it for a drag, as a fraction of the screen's height.
constexpr float kDragThreshold = 0.015f;

template <class Listener>
bool Listens(const Component& component) {
    return component.isActiveAndEnabled() && dynamic_cast<const Listener*>(&component);
}

template <class Listener>
Ref<GameObject> NearestWith(Ref<GameObject> start) {
    if (!start) return nullptr;
    for (Ref<Transform> at = start->transform(); at; at = at->parent()) {
        const auto listens = [](const auto& component) { return Listens<Listener>(*component); };
        if (std::ranges::any_of(at->gameObject().components(), listens)) return at->gameObject();
    }
    return nullptr;
}

template <class Listener, class Parameter, class Argument>
void Tell(Ref<GameObject> object, void (Listener::*handler)(Parameter), const Argument& argument) {
    if (!object) return;
    object->Notify<Listener>([&](Listener& listener) {
        // An object can carry several listeners, and the disabled ones among them are passed over.
        if (dynamic_cast<Component&>(listener).isActiveAndEnabled()) (listener.*handler)(argument);
    });
}

}  // namespace

void PointerRouter::Update(bool isOn) {
    FollowMouse(isOn);
    for (const Touch& touch : Service<Input>().touches()) Follow(touch, isOn);
}

bool PointerRouter::isOverInterface() const {
    return mouse.target || std::ranges::any_of(fingers, [](const Pointer& finger) { return finger.target != nullptr; });
}

void PointerRouter::FollowMouse(bool isOn) {
    const Input& input = Service<Input>();
    const ButtonState button = input.mouseButton(MouseButton::Left);
    // Has to precede `Press`, which takes its position and target from here.
    Move(mouse, input.mousePosition(), isOn && input.isMouseInside() && !Service<Display>().isCursorLocked);
    if (button.wentDown()) Press(mouse);
    // Runs in every frame with the button up and then finds nothing to let go. A press and release
    // within one frame still make a click.
    if (!button.held() || !isOn) Release(mouse, isOn);
    if (input.wheel().y != 0) Tell(NearestWith<WheelListener>(mouse.target), &WheelListener::OnWheel, input.wheel().y);
}

void PointerRouter::Follow(const Touch& touch, bool isOn) {
    const int id = static_cast<int>(touch.fingerId);
    auto finger = std::ranges::find(fingers, id, [](const Pointer& each) { return each.event.pointerId; });
    if (finger == fingers.end()) finger = fingers.insert(finger, {.event = {.pointerId = id}});

    Move(*finger, touch.position, isOn);
    if (touch.phase == TouchPhase::Began) Press(*finger);
    if (!touch.isOver() && isOn) return;
    // A finger that was cancelled, or cut off by turning the router off, does not click. The
    // release needs the target, so the hover is cleared after it.
    Release(*finger, touch.phase == TouchPhase::Ended);
    Hover(*finger, nullptr);
    fingers.erase(finger);
}

void PointerRouter::Move(Pointer& pointer, Vector2 position, bool isPresent) {
    const bool hasMoved = std::exchange(pointer.event.position, position) != position;
    const DisplayItem* hit = isPresent ? screen.Hit(position) : nullptr;
    Hover(pointer, hit ? &hit->graphic->gameObject() : nullptr);
    if (hasMoved && pointer.dragged) Drag(pointer);
}

void PointerRouter::Hover(Pointer& pointer, Ref<GameObject> target) {
    // A null target with objects still in `hovered` goes on, so that those get their exit.
    if (target == pointer.target && (target || pointer.hovered.empty())) return;
    pointer.target = target;

    // Going from one button to another in the same panel, the first gets an exit, the panel hears
    // nothing, and the second gets an enter.
    std::erase_if(pointer.hovered, [&](Ref<GameObject> object) {
        if (object && target && target->transform().IsChildOf(object->transform())) return false;
        Tell(object, &PointerListener::OnPointerExit, pointer.event);
        return true;
    });
    // `at` is tested again after the event, since a handler may have destroyed the object.
    for (Ref<Transform> at = target ? &target->transform() : nullptr; at; at = at ? at->parent() : nullptr) {
        const Ref<GameObject> object = at->gameObject();
        if (std::ranges::count(pointer.hovered, object) > 0) continue;
        pointer.hovered.push_back(object);
        Tell(object, &PointerListener::OnPointerEnter, pointer.event);
    }
}

void PointerRouter::Press(Pointer& pointer) {
    pointer.event.pressPosition = pointer.event.position;
    // The two are sought separately: on a button in a list, the button can be pressed while the
    // list stands ready to be dragged.
    pointer.pressed = NearestWith<PointerListener>(pointer.target);
    pointer.dragged = NearestWith<DragListener>(pointer.target);
    // Done before the down event, so a field that a handler gives the keyboard to does not lose it
    // at once.
    keyboard.NotePress(pointer.pressed);
    Tell(pointer.pressed, &PointerListener::OnPointerDown, pointer.event);
}

void PointerRouter::Drag(Pointer& pointer) {
    if (!pointer.isDragging) {
        // An object that takes both presses and drags, such as a slider, starts at once and can
        // still be clicked.
        if (pointer.dragged != pointer.pressed) {
            const float travel = Distance(pointer.event.position, pointer.event.pressPosition);
            // On a screen 1000 pixels high the press must travel 15.
            if (travel < kDragThreshold * Service<Screen>().size().y) return;
            // Emptying `pressed` means that no click follows once the list has taken over.
            Tell(std::exchange(pointer.pressed, nullptr), &PointerListener::OnPointerUp, pointer.event);
        }
        pointer.isDragging = true;
        Tell(pointer.dragged, &DragListener::OnBeginDrag, pointer.event);
    }
    Tell(pointer.dragged, &DragListener::OnDrag, pointer.event);
}

void PointerRouter::Release(Pointer& pointer, bool mayClick) {
    // Both are emptied before any event is sent, so a repeated release sends nothing.
    const Ref<GameObject> pressed = std::exchange(pointer.pressed, nullptr);
    const Ref<GameObject> dragged = std::exchange(pointer.dragged, nullptr);
    Tell(pressed, &PointerListener::OnPointerUp, pointer.event);
    // The pointer may leave and return, as long as it ends over the same listener.
    if (mayClick && pressed && NearestWith<PointerListener>(pointer.target) == pressed) {
        Tell(pressed, &PointerListener::OnPointerClick, pointer.event);
    }
    if (std::exchange(pointer.isDragging, false)) Tell(dragged, &DragListener::OnEndDrag, pointer.event);
}

}  // namespace reef
