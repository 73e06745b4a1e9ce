#pragma once

#include "engine/scene/component.h"

namespace reef {

/// What the mouse or one finger has done. Positions are pixels from the window's lower left corner.
struct PointerEvent {
    static constexpr int kMouse = -1;

    int pointerId = kMouse;
    Vector2 position;
    Vector2 pressPosition;

    /// The position in the space of a widget.
    Vector2 PositionIn(const SceneEntity& widget) const;
};

/// For enabled components that hear the pointer. A press goes to the nearest object that has one, from the graphic
/// that was hit upward, and stays with it until the release. Enter and exit go to all such objects.
class PointerListener {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After a release over the object that was pressed.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerListener() = default;
};

/// Follows a held pointer. One that lies above the pressed object takes the press from it once the pointer has
/// moved some way, so that a list of buttons can be scrolled.
class DragListener {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragListener() = default;
};

class WheelListener {
public:
    /// Positive away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelListener() = default;
};

/// Hands the pointer's events on its object to listeners in data.
class PointerTrigger : public Component, public PointerListener {
public:
    Event<> onEnter;
    Event<> onExit;
    Event<> onDown;
    Event<> onUp;
    Event<> onClick;

    DESCRIBE(PointerTrigger, FIELDS(onEnter, onExit, onDown, onUp, onClick))

private:
    void OnPointerEnter(const PointerEvent&) override { onEnter.Invoke(); }
    void OnPointerExit(const PointerEvent&) override { onExit.Invoke(); }
    void OnPointerDown(const PointerEvent&) override { onDown.Invoke(); }
    void OnPointerUp(const PointerEvent&) override { onUp.Invoke(); }
    void OnPointerClick(const PointerEvent&) override { onClick.Invoke(); }
};

/// A switch for the whole interface: while one is disabled, no widget hears the pointer. A scene needs none.
class EventSystem : public Component {
public:
    DESCRIBE(EventSystem)

private:
    void Created() override;
};

}  // namespace reef
