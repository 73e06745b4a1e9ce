#pragma once

#include <vector>

#include "engine/widgets/pointer_events.h"

namespace reef {

class DisplayList;
class KeyboardFocus;
struct Touch;

/// Turns the mouse and the fingers into the events of the widgets under them.
class PointerRouter {
public:
    PointerRouter(const DisplayList& screen, KeyboardFocus& keyboard) : screen(screen), keyboard(keyboard) {}

    /// While it is not on, the pointers are over nothing and hold nothing.
    void Update(bool isOn);
    bool isOverInterface() const;

private:
    struct Pointer {
        PointerEvent event;
        Ref<GameObject> target;
        /// The target and all above it.
        std::vector<Ref<GameObject>> hovered;
        Ref<GameObject> pressed;
        Ref<GameObject> dragged;
        bool isDragging = false;
    };

    void FollowMouse(bool isOn);
    void Follow(const Touch& touch, bool isOn);
    void Move(Pointer& pointer, Vector2 position, bool isPresent);
    void Hover(Pointer& pointer, Ref<GameObject> target);
    void Press(Pointer& pointer);
    void Drag(Pointer& pointer);
    void Release(Pointer& pointer, bool mayClick);

    const DisplayList& screen;
    KeyboardFocus& keyboard;
    Pointer mouse;
    std::vector<Pointer> fingers;
};

}  // namespace reef
