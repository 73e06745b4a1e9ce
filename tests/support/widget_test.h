#pragma once

#include "engine/input/input.h"
#include "support/world_test.h"

namespace reef {

/// Works the interface as a player does, through the devices.
class WidgetTest : public WorldTest {
protected:
    using WorldTest::WorldTest;

    /// A screen canvas named "Canvas" with these objects below it, laid out.
    GameObject& BuildCanvas(std::string_view children);

    /// In pixels, whether it is shown or not.
    Rect PixelsOf(std::string_view name);
    Vector2 CenterOf(std::string_view name) { return PixelsOf(name).center(); }

    /// Each runs frames until the devices have reported it.
    void Send(InputEvent event);
    void MoveMouse(Vector2 to) { Send(MouseMoveEvent{to, {}}); }
    void HoldMouse(bool down) { Send(MouseButtonEvent{MouseButton::Left, down}); }
    void ClickAt(Vector2 point);
    void Click(std::string_view name) { ClickAt(CenterOf(name)); }
    void Drag(Vector2 from, Vector2 to);
    void Type(std::string text) { Send(TextEvent{std::move(text)}); }
    void PressKey(Key key);
};

}  // namespace reef
