/*
 * Edits one line of UTF-8 text and draws its caret and selection. Keystrokes enter through `Edit`,
 * and those that change the text end in `Replace`, which moves the caret and raises the event;
 * pointer events only move the caret. Offsets count bytes of `text`, while the text component may
 * show bullets instead, so positions are converted by counting characters. `ShowValue` brings the
 * visible parts in line with this state.
 */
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

// Refuses line breaks and tabs too, which keeps pasted text on one line.
bool IsControlCharacter(char32_t code) { return code < U' ' || code == 0x7F; }

std::size_t OffsetOfCharacter(std::string_view text, std::size_t index) {
    std::size_t offset = 0;
    while (index-- > 0) offset = NextCharacter(text, offset);
    return offset;
}

/// Where a byte offset of the text falls in what is shown of it, which for a password is bullets.
std::size_t ShownOffset(std::string_view text, std::string_view shown, std::size_t offset) {
    // With "é1" as a password, offset 2 lies after one character, and so maps to 3, the byte
    // length of one bullet.
    return OffsetOfCharacter(shown, CountCharacters(text.substr(0, offset)));
}

}  // namespace

REGISTER(InputField)

void InputField::SetText(std::string value) {
    if (value == text) return;
    text = value;
    caretOffset = anchorOffset = text.size();
    // Passes the parameter, not the field, so a listener that writes `text` does not change the
    // argument under the others.
    onValueChanged.Invoke(value);
}

bool InputField::isFocused() const { return Keyboard().field() == this; }

void InputField::Focus() {
    // A refusal is silent, so a caller that depends on the focus has to check `isFocused`
    // afterwards.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    MoveCaret(text.size());
    Keyboard().GiveTo(this);
}

void InputField::Unfocus() {
    // Without the check, disabling this field would take the keyboard from another one.
    if (isFocused()) Keyboard().GiveTo(nullptr);
}

std::string InputField::selectedText() const {
    // `text` can be written directly, which may leave the offsets beyond its end. With 3 bytes
    // left, a selection from 5 to 8 becomes empty instead of making `substr` throw.
    const std::size_t end = std::min(selectionEnd(), text.size());
    return text.substr(std::min(selectionStart(), end), end - std::min(selectionStart(), end));
}

void InputField::SelectAll() {
    anchorOffset = 0;
    MoveCaret(text.size(), true);
}

void InputField::Disabled() {
    Selectable::Disabled();
    Unfocus();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // Read before `Focus` changes it. Shift extends a selection only in a field that already had
    // the focus; otherwise the first press would select from the end of the text, where `Focus`
    // puts the caret.
    const bool wasFocused = isFocused();
    if (!wasFocused) Focus();
    if (!isFocused() || !textComponent) return;
    MoveCaret(OffsetAt(event), wasFocused && Service<Input>().isShiftHeld());
}

void InputField::OnDrag(const PointerEvent& event) {
    if (isFocused() && textComponent) MoveCaret(OffsetAt(event), true);
}

// The reverse of `ShownOffset`: from a byte of the shown text, by way of a character count, to a
// byte of `text`. Callers must have checked `textComponent`.
std::size_t InputField::OffsetAt(const PointerEvent& event) {
    const Vector2 point = event.PositionIn(*textComponent) - textComponent->rectTransform().rect().min();
    const std::string_view shown = textComponent->text;
    return OffsetOfCharacter(text, CountCharacters(shown.substr(0, textComponent->layout().OffsetAt(point))));
}

void InputField::Edit(const Keystroke& stroke) {
    // Brings both offsets back into the text in case it was shortened from outside; the `substr`
    // calls further down rely on this.
    caretOffset = std::min(caretOffset, text.size());
    anchorOffset = std::min(anchorOffset, text.size());
    switch (stroke.key) {
        case Key::None: return Insert(stroke.text);
        case Key::Backspace: return Erase(stroke.control ? 0 : PreviousCharacter(text, caretOffset), caretOffset);
        case Key::Delete: return Erase(caretOffset, NextCharacter(text, caretOffset));
        case Key::LeftArrow:
            return Step(hasSelection() ? selectionStart() : PreviousCharacter(text, caretOffset), stroke);
        case Key::RightArrow: return Step(hasSelection() ? selectionEnd() : NextCharacter(text, caretOffset), stroke);
        case Key::Home: return MoveCaret(0, stroke.shift);
        case Key::End: return MoveCaret(text.size(), stroke.shift);
        case Key::Escape: return Unfocus();
        case Key::A:
        case Key::C:
        case Key::X:
        // The letter itself arrives as text with `Key::None`, so without Control these keys have
        // nothing to do.
        case Key::V: return stroke.control ? EditWithControl(stroke.key) : void();
        case Key::Return:
        // The focus goes first, so that a listener can focus the field again and keep it. The copy
        // stays intact if a listener clears `text`.
        case Key::KeypadEnter: Unfocus(); return onSubmit.Invoke(std::string(text));
        default: return;
    }
}

void InputField::EditWithControl(Key key) {
    switch (key) {
        case Key::A: return SelectAll();
        case Key::C: return Copy();
        case Key::X:
            // Nothing may be erased here, since `Copy` refuses passwords and the text would be
            // lost.
            if (contentType == ContentType::Password) return;
            Copy();
            // Two equal offsets: only a selection is removed, and without one the text stays the
            // same.
            return Erase(caretOffset, caretOffset);
        case Key::V: return Insert(Service<Clipboard>().text());
        default: return;
    }
}

void InputField::Step(std::size_t offset, const Keystroke& stroke) {
    if (!stroke.shift) return MoveCaret(offset);
    // Starts from the caret, because `offset` may be an end of the selection. With 2 to 5 selected
    // in ASCII text and the caret at 5, Left goes to 2, but Shift+Left moves the caret to 4.
    const std::size_t next =
        stroke.key == Key::LeftArrow ? PreviousCharacter(text, caretOffset) : NextCharacter(text, caretOffset);
    MoveCaret(next, true);
}

void InputField::Insert(std::string_view typed) {
    const std::string after = text.substr(selectionEnd());
    const std::string kept = text.substr(0, selectionStart());
    std::string before = kept;
    // The selected characters don't count, as they are about to go. With a limit of 5 and "cd"
    // selected in "abcde", pasting "xyz" gives "abxye".
    std::size_t length = CountCharacters(kept) + CountCharacters(after);
    for (std::size_t offset = 0; offset < typed.size();) {
        const char32_t code = DecodeUtf8(typed, offset);
        if (characterLimit > 0 && std::cmp_greater_equal(length, characterLimit)) break;
        // Drops just this character and goes on, so "1a2" pasted into an integer field becomes
        // "12". `before` grows along the way, so each character is judged against those accepted
        // ahead of it.
        if (!Accepts(code, before, after)) continue;
        AppendUtf8(before, code);
        ++length;
    }
    // What is refused leaves the selection as it was.
    if (before.size() == kept.size() && !typed.empty()) return;
    Replace(before + after, before.size());
}

void InputField::Erase(std::size_t from, std::size_t to) {
    if (hasSelection()) std::tie(from, to) = std::pair(selectionStart(), selectionEnd());
    Replace(text.substr(0, from) + text.substr(to), from);
}

void InputField::Copy() const {
    if (contentType != ContentType::Password && hasSelection()) Service<Clipboard>().SetText(selectedText());
}

void InputField::Replace(const std::string& edited, std::size_t caretAt) {
    // The caret moves before the event, so that a listener that calls `SetText` has the last word
    // on where it stands.
    MoveCaret(caretAt);
    if (std::exchange(text, edited) != edited) onValueChanged.Invoke(edited);
}

void InputField::MoveCaret(std::size_t offset, bool extendsSelection) {
    caretOffset = offset;
    if (!extendsSelection) anchorOffset = offset;
    // Restarts the blink, so the caret is lit right after a move.
    caretMovedAt = Clock::realTime();
}

bool InputField::Accepts(char32_t code, std::string_view before, std::string_view after) const {
    if (contentType == ContentType::Standard || contentType == ContentType::Password) return !IsControlCharacter(code);
    // Nothing goes in front of a minus sign, neither a digit nor a second minus.
    if (after.starts_with('-')) return false;
    if (code == U'-') return before.empty();
    const bool hasPoint = before.find('.') != before.npos || after.find('.') != after.npos;
    if (code == U'.') return contentType == ContentType::Decimal && !hasPoint;
    return code >= U'0' && code <= U'9';
}

void InputField::ShowValue() {
    if (placeholder) placeholder->SetEnabled(text.empty());
    if (label) label->SetEnabled(!text.empty());
    if (!textComponent) return;
    // Must come before `ShowCaret`, which measures the layout of the text set here.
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
    caret->SetEnabled(isFocused() && isLit && !hasSelection());
    if (selection) selection->SetEnabled(isFocused() && hasSelection());
    // Without the focus the text slides back to its beginning. Caret and selection have been
    // hidden by now.
    if (!isFocused()) return line.SetAnchoredPosition({});

    const TextLayout& layout = textComponent->layout();
    const Caret place = layout.CaretAt(ShownOffset(text, textComponent->text, caretOffset));
    const float room = line.width() - kCaretWidth;
    // Moves the line no further than needed to bring the caret between 0 and `room`. With a room
    // of 100, a caret at 130 and the line at 0, the slide becomes -30.
    const float keptInView = Clamp(line.anchoredPosition().x, -place.bottom.x, room - place.bottom.x);
    // Then leaves no gap at the right end of a long text, and keeps a text that fits at 0.
    const float slide = Clamp(keptInView, std::min(0.0f, room - layout.size.x), 0);
    line.SetAnchoredPosition({slide, 0});

    RectTransform& bar = caret->rectTransform();
    bar.anchor = {Vector2(0), Vector2(0)};
    bar.size = {kCaretWidth, place.height};
    // The bar lies beside the text in the parent, not within it, so it has to follow the slide
    // itself.
    bar.SetAnchoredPosition(place.bottom + Vector2(slide, 0));
    if (selection && hasSelection()) ShowSelection(layout, slide);
}

void InputField::ShowSelection(const TextLayout& layout, float slide) {
    const Caret start = layout.CaretAt(ShownOffset(text, textComponent->text, selectionStart()));
    const Caret end = layout.CaretAt(ShownOffset(text, textComponent->text, selectionEnd()));
    RectTransform& band = selection->rectTransform();
    band.anchor = {Vector2(0), Vector2(0)};
    band.size = {end.bottom.x - start.bottom.x, start.height};
    band.SetAnchoredPosition(start.bottom + Vector2(slide, 0));
}

}  // namespace reef
