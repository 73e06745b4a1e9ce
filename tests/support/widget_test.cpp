/*
 * Drives the interface by pushed input events: each gesture is a row of sends, and a send steps
 * frames until none is pending, so a press has been taken in before its release is pushed.
 */
#include "support/widget_test.h"

#include "engine/base/format.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/system/screen_space.h"

namespace reef {

// Indents the children's lines by four more blanks, so that a list written from the margin nests
// under the canvas.
GameObject& WidgetTest::BuildCanvas(std::string_view children) {
    GameObject& canvas =
        Build("- name: Canvas\n  components: {Canvas: {}}\n  children:\n    " + ReplaceAll(children, "\n", "\n    "));
    Step();
    return canvas;
}

Rect WidgetTest::PixelsOf(std::string_view name) {
    const RectTransform& widget = On<RectTransform>(name);
    return ScreenBounds(widget.transform(), widget.rect());
}

void WidgetTest::Send(InputEvent event) {
    Service<Input>().Push(std::move(event));
    while (Service<Input>().hasPendingEvents()) Step();
}

void WidgetTest::ClickAt(Vector2 point) {
    MoveMouse(point);
    HoldMouse(true);
    HoldMouse(false);
}

void WidgetTest::Drag(Vector2 from, Vector2 to) {
    MoveMouse(from);
    HoldMouse(true);
    MoveMouse(to);
    // Comes to rest first, so that nothing glides on.
    Step(20);
    HoldMouse(false);
}

void WidgetTest::PressKey(Key key) {
    Send(KeyEvent{key, true});
    Send(KeyEvent{key, false});
}

}  // namespace reef
