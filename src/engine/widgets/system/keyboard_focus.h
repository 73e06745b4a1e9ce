#pragma once

#include "engine/scene/component.h"

namespace reef {

class DisplayList;
class InputField;

/// Knows which text field has the keyboard, and hands it what is typed.
class KeyboardFocus {
public:
    explicit KeyboardFocus(const DisplayList& screen) : screen(screen) {}

    Ref<InputField> field() const { return field_; }
    void GiveTo(Ref<InputField> field);
    /// A press on anything but the field that has the keyboard ends its editing.
    void NotePress(Ref<GameObject> pressed);
    void Update();

private:
    void Cycle(int step);

    const DisplayList& screen;
    Ref<InputField> field_;
};

}  // namespace reef
