#pragma once

#include <string>

#include "engine/widgets/selectable.h"

namespace reef {

class Text;
struct Keystroke;

/// One line of text that the player edits. Its background is its `targetGraphic`.
class InputField : public Selectable {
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
    /// Shown while the text is empty.
    Ref<Graphic> placeholder;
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

    DESCRIBE(InputField,
             FIELDS(text, contentType, characterLimit, textComponent, caret, placeholder, onValueChanged, onSubmit,
                    onEndEdit),
             PROPERTIES(isFocused), OPERATIONS(SetText, Focus, Unfocus))

private:
    friend class KeyboardFocus;

    void ShowValue() override;
    void Disabled() override;
    void OnPointerDown(const PointerEvent& event) override;

    void Edit(const Keystroke& stroke);
    void Insert(std::string_view typed);
    void Erase(std::size_t from, std::size_t to);
    void Replace(const std::string& edited, std::size_t caretAt);
    void MoveCaret(std::size_t offset);
    bool Accepts(char32_t code, std::string_view before, std::string_view after) const;
    void ShowText();
    void ShowCaret();

    /// In bytes.
    std::size_t caretOffset = 0;
    float caretMovedAt = 0;
};

}  // namespace reef
