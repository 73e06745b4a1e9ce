#pragma once

#include <algorithm>
#include <string>

#include "engine/input/keys.h"
#include "engine/widgets/selectable.h"

namespace reef {

class Text;
struct Keystroke;
struct TextLayout;

/// One line of text that the player edits. Its background is its `targetGraphic`. A press puts the caret where it
/// lands, and a drag, Shift with the arrows, Home and End, or Control+A select; what is typed or pasted replaces the
/// selection, and Control+C and Control+X copy and cut it (not from a password).
class InputField : public Selectable, public DragListener {
public:
    enum class ContentType { Standard, Password, Integer, Decimal };

    /// Writing it tells nobody.
    std::string text;
    ContentType contentType = ContentType::Standard;
    /// 0 for none.
    int characterLimit = 0;
    /// Both lie in a masked parent, which the text fills and slides within to keep the caret in view.
    Ref<Text> textComponent;
    Ref<Graphic> caret;
    /// Behind the selected characters, in the same parent as the text.
    Ref<Graphic> selection;
    /// Shown while the text is empty.
    Ref<Graphic> placeholder;
    /// Shown while it is not: what the field holds, once the placeholder no longer says it.
    Ref<Graphic> label;
    Event<const std::string&> onValueChanged;
    /// On Enter.
    Event<const std::string&> onSubmit;
    /// Whenever it loses the focus.
    Event<const std::string&> onEndEdit;

    /// Raises `onValueChanged` on a change.
    void SetText(std::string value);
    bool isFocused() const;
    /// Takes the keyboard, with the caret at the end.
    void Focus();
    void Unfocus();
    /// Empty when nothing is selected.
    std::string selectedText() const;
    void SelectAll();

    DESCRIBE(InputField,
             FIELDS(text, contentType, characterLimit, textComponent, caret, selection, placeholder, label,
                    onValueChanged, onSubmit, onEndEdit),
             AT_LEAST(characterLimit, 0), PROPERTIES(isFocused, selectedText),
             OPERATIONS(SetText, Focus, Unfocus, SelectAll))

private:
    friend class KeyboardFocus;

    void ShowValue() override;
    void Disabled() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    void Edit(const Keystroke& stroke);
    void EditWithControl(Key key);
    /// To the offset, or with Shift, the selection to it; without Shift an arrow first ends a selection.
    void Step(std::size_t offset, const Keystroke& stroke);
    void Insert(std::string_view typed);
    /// The selection, or else the characters between the two offsets.
    void Erase(std::size_t from, std::size_t to);
    void Copy() const;
    void Replace(const std::string& edited, std::size_t caretAt);
    void MoveCaret(std::size_t offset, bool extendsSelection = false);
    std::size_t OffsetAt(const PointerEvent& event);
    bool hasSelection() const { return anchorOffset != caretOffset; }
    std::size_t selectionStart() const { return std::min(anchorOffset, caretOffset); }
    std::size_t selectionEnd() const { return std::max(anchorOffset, caretOffset); }
    bool Accepts(char32_t code, std::string_view before, std::string_view after) const;
    void ShowText();
    void ShowCaret();
    void ShowSelection(const TextLayout& layout, float slide);

    /// In bytes. The caret is the end of the selection that moves; the anchor, the end that stays.
    std::size_t caretOffset = 0;
    std::size_t anchorOffset = 0;
    float caretMovedAt = 0;
};

}  // namespace reef
