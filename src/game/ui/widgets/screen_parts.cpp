/*
 * Reads and writes labels and inputs that may be unwired, and clears lists of rows.
 */
#include "game/ui/widgets/screen_parts.h"

#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"

namespace reef {

void ShowText(Ref<Text> label, std::string text) {
    if (label) label->text = std::move(text);
}

void ShowLiterally(Ref<Text> label, std::string text) {
    if (!label) return;
    // Stays off afterwards, so a later ShowText on this label shows markup as plain characters
    // too.
    label->richText = false;
    label->text = std::move(text);
}

std::string TextOf(Ref<InputField> input) { return input ? input->text : ""; }

void Fill(Ref<InputField> input, std::string text) {
    if (input) input->SetText(std::move(text));
}

void DestroyRows(const GameObject& container) {
    for (const Transform* row : container.transform().children()) {
        // Asks for the row's own switch, so rows are also cleared while a parent hides them.
        if (row->gameObject().activeSelf()) Destroy(row->gameObject());
    }
}

}  // namespace reef
