#pragma once

#include "engine/scene/component.h"

namespace reef {

class KeyboardFocus;
class Selectable;

/// Works the controls of the `FocusScope`s for a player without a pointer. No control has the focus until a
/// direction is pressed, so a screen that opens in mid-play is not worked by a button that was meant for the game.
class FocusNavigator {
public:
    explicit FocusNavigator(KeyboardFocus& keyboard) : keyboard(keyboard) {}

    /// `wasTyping`: this frame's keys went to a text field.
    void Update(bool wasTyping);

private:
    /// Zero, unless a direction was just pressed or has been held long enough to repeat.
    Vector2 TakeDirection();
    Ref<Selectable> Focused() const;
    void Move(Vector2 direction);
    void ShowRing();

    KeyboardFocus& keyboard;
    /// The focus is on the last of these that can be reached, so it comes back when a dialog closes.
    std::vector<Ref<Selectable>> trail;
    Ref<GameObject> ring;
    Vector2 heldDirection;
    float repeatTime = 0;
};

}  // namespace reef
