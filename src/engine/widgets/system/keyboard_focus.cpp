/*
 * Keeps one text field as the receiver of keystrokes. Changes of that field go through `GiveTo`,
 * which tells the one that loses it; `Update` feeds the frame's strokes to the current field, with
 * Tab moving on in drawing order.
 */
#include "engine/widgets/system/keyboard_focus.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/pointer_queries.h"
#include "engine/widgets/system/display_list.h"

namespace reef {
namespace {

/// The fields that the player could click, in the order in which they are drawn.
std::vector<Ref<InputField>> ReachableFields(const DisplayList& screen) {
    std::vector<Ref<InputField>> fields;
    for (const DisplayItem& item : screen.items()) {
        const Ref<InputField> field = item.graphic ? item.graphic->GetComponent<InputField>() : nullptr;
        if (!field || !field->isActiveAndEnabled() || !field->IsInteractable()) continue;
        if (IsInReach(field->gameObject())) fields.push_back(field);
    }
    return fields;
}

}  // namespace

void KeyboardFocus::GiveTo(Ref<InputField> field) {
    // The new field is in place before the event, so a handler that asks `field()` sees it.
    const Ref<InputField> last = std::exchange(field_, field);
    if (last && last != field) last->onEndEdit.Invoke(std::string(last->text));
}

void KeyboardFocus::NotePress(Ref<GameObject> pressed) {
    // A press that found no listener arrives as null and ends the editing too.
    if (field_ && pressed != &field_->gameObject()) GiveTo(nullptr);
}

void KeyboardFocus::Update() {
    if (field_ && !field_->IsInteractable()) GiveTo(nullptr);
    // The field is looked up again for each stroke, as an earlier one may have moved the focus.
    for (const Keystroke& stroke : Service<Input>().keystrokes()) {
        if (stroke.key == Key::Tab) {
            Cycle(stroke.shift ? -1 : 1);
        } else if (InputField* field = field_.Get()) {
            Guarded(*field, [&] { field->Edit(stroke); });
        }
    }
}

void KeyboardFocus::Cycle(int step) {
    const std::vector<Ref<InputField>> fields = ReachableFields(screen);
    if (fields.empty()) return;
    const auto count = std::ssize(fields);
    const auto current = std::ranges::find(fields, field_) - fields.begin();
    // Adding `count` keeps the remainder positive: stepping back from 0 of 3 gives (0 - 1 + 3) % 3
    // = 2. Without a current field, either direction starts at the first.
    fields[current == count ? 0 : (current + step + count) % count]->Focus();
}

}  // namespace reef
