#include "engine/widgets/input_field.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/widgets/system/widget_system.h"
#include "engine/widgets/text.h"

namespace reef {
namespace {

constexpr std::string_view kBullet = "•";
/// Of one blink, on and off.
constexpr float kBlinkSeconds = 1;
constexpr float kCaretWidth = 2;

KeyboardFocus& Keyboard() { return Service<WidgetSystem>().keyboard; }

bool IsControlCharacter(char32_t code) { return code < U' ' || code == 0x7F; }

std::size_t OffsetOfCharacter(std::string_view text, std::size_t index) {
    std::size_t offset = 0;
    while (index-- > 0) offset = NextCharacter(text, offset);
    return offset;
}

}  // namespace

REGISTER(InputField)

void InputField::SetText(std::string value) {
    if (value == text) return;
    text = value;
    caretOffset = text.size();
    onValueChanged.Invoke(value);
}

bool InputField::isFocused() const { return Keyboard().field() == this; }

void InputField::Focus() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    MoveCaret(text.size());
    Keyboard().GiveTo(this);
}

void InputField::Unfocus() {
    if (isFocused()) Keyboard().GiveTo(nullptr);
}

void InputField::Disabled() {
    Selectable::Disabled();
    Unfocus();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // The first click goes to the end, where a thumb usually wants to be.
    if (!isFocused() || !textComponent) return Focus();
    const Vector2 point = event.PositionIn(*textComponent) - textComponent->rectTransform().rect().min();
    const std::string_view shown = textComponent->text;
    MoveCaret(OffsetOfCharacter(text, CountCharacters(shown.substr(0, textComponent->layout().OffsetAt(point)))));
}

void InputField::Edit(const Keystroke& stroke) {
    caretOffset = std::min(caretOffset, text.size());
    switch (stroke.key) {
        case Key::None: return Insert(stroke.text);
        case Key::Backspace: return Erase(stroke.control ? 0 : PreviousCharacter(text, caretOffset), caretOffset);
        case Key::Delete: return Erase(caretOffset, NextCharacter(text, caretOffset));
        case Key::LeftArrow: return MoveCaret(PreviousCharacter(text, caretOffset));
        case Key::RightArrow: return MoveCaret(NextCharacter(text, caretOffset));
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(text.size());
        case Key::Escape: return Unfocus();
        case Key::V:
            if (stroke.control) Insert(Service<Clipboard>().text());
            return;
        case Key::Return:
        case Key::KeypadEnter: Unfocus(); return onSubmit.Invoke(std::string(text));
        default: return;
    }
}

void InputField::Insert(std::string_view typed) {
    const std::string after = text.substr(caretOffset);
    std::string before = text.substr(0, caretOffset);
    std::size_t length = CountCharacters(text);
    for (std::size_t offset = 0; offset < typed.size();) {
        const char32_t code = DecodeUtf8(typed, offset);
        if (characterLimit > 0 && std::cmp_greater_equal(length, characterLimit)) break;
        if (!Accepts(code, before, after)) continue;
        AppendUtf8(before, code);
        ++length;
    }
    Replace(before + after, before.size());
}

void InputField::Erase(std::size_t from, std::size_t to) { Replace(text.substr(0, from) + text.substr(to), from); }

void InputField::Replace(const std::string& edited, std::size_t caretAt) {
    MoveCaret(caretAt);
    if (std::exchange(text, edited) != edited) onValueChanged.Invoke(edited);
}

void InputField::MoveCaret(std::size_t offset) {
    caretOffset = offset;
    caretMovedAt = Clock::realTime();
}

bool InputField::Accepts(char32_t code, std::string_view before, std::string_view after) const {
    if (contentType == ContentType::Standard || contentType == ContentType::Password) return !IsControlCharacter(code);
    if (after.starts_with('-')) return false;
    if (code == U'-') return before.empty();
    const bool hasPoint = before.find('.') != before.npos || after.find('.') != after.npos;
    if (code == U'.') return contentType == ContentType::Decimal && !hasPoint;
    return code >= U'0' && code <= U'9';
}

void InputField::ShowValue() {
    if (placeholder) placeholder->SetEnabled(text.empty());
    if (!textComponent) return;
    ShowText();
    if (caret) ShowCaret();
}

void InputField::ShowText() {
    textComponent->richText = false;
    textComponent->wrap = false;
    std::string& shown = textComponent->text;
    if (contentType != ContentType::Password) {
        shown = text;
        return;
    }
    shown.clear();
    for (std::size_t left = CountCharacters(text); left > 0; --left) shown += kBullet;
}

void InputField::ShowCaret() {
    RectTransform& line = textComponent->rectTransform();
    const bool isLit = Repeat(Clock::realTime() - caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
    caret->SetEnabled(isFocused() && isLit);
    if (!isFocused()) return line.SetAnchoredPosition({});

    const std::size_t index = CountCharacters(std::string_view(text).substr(0, caretOffset));
    const TextLayout& layout = textComponent->layout();
    const Caret place = layout.CaretAt(OffsetOfCharacter(textComponent->text, index));
    const float room = line.width() - kCaretWidth;
    const float keptInView = Clamp(line.anchoredPosition().x, -place.bottom.x, room - place.bottom.x);
    const float slide = Clamp(keptInView, std::min(0.0f, room - layout.size.x), 0);
    line.SetAnchoredPosition({slide, 0});

    RectTransform& bar = caret->rectTransform();
    bar.anchor = {Vector2(0), Vector2(0)};
    bar.size = {kCaretWidth, place.height};
    bar.SetAnchoredPosition(place.bottom + Vector2(slide, 0));
}

}  // namespace reef
