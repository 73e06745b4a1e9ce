/*
 * Sends a gesture as touches on a phone or as mouse events elsewhere, and finds where a widget can
 * be pressed.
 */
#include "app/playtest/pointer.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/widgets/pointer_queries.h"

namespace reef::playtest {

void Pointer::Press() const {
    // The mouse button event is given no position, so the mouse must move there first; a touch
    // brings its own.
    if (!IsMobile()) Service<Input>().Push(MouseMoveEvent{position});
    Report(TouchPhase::Began, MouseButtonEvent{MouseButton::Left, true});
}

void Pointer::MoveBy(Vector2 movement) {
    position += movement;
    Report(TouchPhase::Moved, MouseMoveEvent{position, movement});
}

void Pointer::Lift() const { Report(TouchPhase::Ended, MouseButtonEvent{MouseButton::Left, false}); }

void Pointer::Report(TouchPhase phase, const InputEvent& asMouse) const {
    const InputEvent asFinger = TouchEvent{finger, phase, position};
    Service<Input>().Push(IsMobile() ? asFinger : asMouse);
}

std::optional<Vector2> ExposedCenter(const GameObject& widget) {
    const std::optional<Rect> area = ScreenRectOf(widget);
    const Ref<GameObject> topmost = area ? TopmostWidgetAt(area->center()) : nullptr;
    // The center may show a part of the widget, such as its label, and that counts as well.
    if (!topmost || !topmost->transform().IsChildOf(widget.transform())) return std::nullopt;
    return area->center();
}

}  // namespace reef::playtest
