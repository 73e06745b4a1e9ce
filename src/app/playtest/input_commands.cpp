/*
 * Turns the words of a script line into input events. A command that names a widget first gets its
 * place from AwaitClickPoint, which has RunUntil try ClickPoint within a time limit. The command
 * then pushes its events or sets virtual controls, and ends with DeliverInput, which separates one
 * batch of input from the next.
 */
#include "app/playtest/input_commands.h"

#include <algorithm>

#include "app/playtest/commands.h"
#include "app/playtest/lookup.h"
#include "app/playtest/pointer.h"
#include "app/playtest/runner.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/pointer_queries.h"

namespace reef::playtest {
namespace {

/// How long a player would wait for a button that is still fading or sliding in, in seconds.
constexpr double kPatience = 3;
constexpr int kDragFrames = 10;

Vector2 AwaitClickPoint(Runner& runner, const std::string& word, double seconds = kPatience) {
    // What the last step has shown or hidden is laid out only by a frame.
    runner.RunFrame();
    Vector2 point;
    runner.RunUntil([&] { point = ClickPoint(Unquote(word)); }, seconds);
    return point;
}

// Press and lift go out in one delivery, unlike in Drag, which delivers after the press and after
// each step.
void ClickAt(Runner& runner, Vector2 point) {
    const Pointer pointer(0, point);
    pointer.Press();
    pointer.Lift();
    runner.DeliverInput();
}

std::optional<Key> KeyNamed(std::string_view name) {
    const std::vector<Enumerator>& keys = EnumeratorsOf<Key>();
    const auto found = std::ranges::find(keys, name, &Enumerator::name);
    return found == keys.end() ? std::nullopt : std::optional(static_cast<Key>(found->value));
}

/// A named button is worked by its first key or, when it has none, as by an on-screen control.
void SetHeld(const std::string& name, bool held) {
    Input& input = Service<Input>();
    if (const InputButton* button = input.FindButton(name)) {
        if (button->keys.empty()) return input.SetVirtualButton(name, held);
        return input.Push(KeyEvent{button->keys.front(), held});
    }
    const std::optional<Key> key = KeyNamed(name);
    if (!key) throw StepFailure("there is no button or key called " + name);
    input.Push(KeyEvent{*key, held});
}

/// Goes to the end of the field's text and holds Backspace until that is gone.
void Erase(const InputField& field) {
    Input& input = Service<Input>();
    if (field.text.empty()) return;
    input.Push(KeyEvent{Key::End, true});
    // One press for each unit of the text's size and a single release after them, as a held key
    // repeats.
    for (size_t i = 0; i < field.text.size(); ++i) input.Push(KeyEvent{Key::Backspace, true});
    input.Push(KeyEvent{Key::End, false});
    input.Push(KeyEvent{Key::Backspace, false});
}

}  // namespace

// Objects are tried in the order of ObjectsNamed, active ones first, and the first exposed one
// wins. If none is, the message gives the reason of the last one that has a screen area, or `is
// hidden` when none has.
Vector2 ClickPoint(const std::string& name) {
    std::string obstacle = "does not exist";
    const std::vector<Ref<GameObject>> candidates = ObjectsNamed(name);
    if (!candidates.empty()) obstacle = "is hidden";
    for (const Ref<GameObject>& object : candidates) {
        if (const std::optional<Vector2> point = ExposedCenter(*object)) return *point;
        const std::optional<Rect> area = ScreenRectOf(*object);
        if (!area) continue;
        const Ref<GameObject> topmost = TopmostWidgetAt(area->center());
        obstacle = topmost ? fmt::format("is covered by {}", topmost->label()) : "does not take the pointer";
    }
    throw NotYet(fmt::format("\"{}\" {}", name, obstacle));
}

void Click(Runner& runner, Words arguments) {
    // Has to come before the count: `Play within 5` is three words until the limit is taken off.
    const double seconds = TakeTimeLimit(arguments, kPatience);
    if (arguments.size() != 1) throw StepFailure("expected one name, in quotes if it has spaces");
    ClickAt(runner, AwaitClickPoint(runner, arguments[0], seconds));
}

// With two arguments the first names a field, which is clicked and emptied; with one, the text
// goes out without a click before it.
void Type(Runner& runner, Words arguments) {
    if (arguments.size() == 2) {
        const Vector2 point = AwaitClickPoint(runner, arguments[0]);
        // The topmost widget may be a part inside the field, so the field is looked for among its
        // parents.
        const Ref<InputField> field = TopmostWidgetAt(point)->GetComponentInParent<InputField>();
        if (!field) throw StepFailure(arguments[0] + " is no text field");
        ClickAt(runner, point);
        Erase(*field);
    }
    Service<Input>().Push(TextEvent{Unquote(arguments.back())});
    runner.DeliverInput();
}

// The arguments are a name, the two parts of the way, and optionally the seconds to stay at the
// end before lifting. A way of 300 takes ten steps of 30, each delivered on its own.
void Drag(Runner& runner, Words arguments) {
    const Vector2 way(NumberFrom(arguments[1]), NumberFrom(arguments[2]));
    Pointer pointer(0, AwaitClickPoint(runner, arguments[0]));
    pointer.Press();
    runner.DeliverInput();
    for (int i = 0; i < kDragFrames; ++i) {
        pointer.MoveBy(way / float{kDragFrames});
        runner.DeliverInput();
    }
    if (arguments.size() == 4) runner.RunFor(NumberFrom(arguments[3]));
    pointer.Lift();
    runner.DeliverInput();
}

void Scroll(Runner& runner, Words arguments) {
    const Vector2 point = AwaitClickPoint(runner, arguments[0]);
    // The wheel event is given no position, so the mouse has to be over the widget first.
    Service<Input>().Push(MouseMoveEvent{point});
    Service<Input>().Push(WheelEvent{Vector2(0, NumberFrom(arguments[1]))});
    runner.DeliverInput();
}

void Hold(Runner& runner, Words arguments) {
    SetHeld(Unquote(arguments[0]), true);
    runner.DeliverInput();
}

void Release(Runner& runner, Words arguments) {
    SetHeld(Unquote(arguments[0]), false);
    runner.DeliverInput();
}

void Tap(Runner& runner, Words arguments) {
    // All names go down before the first comes up, so `LeftShift+A` has both held at once.
    const std::vector<std::string> chord = Split(Unquote(arguments[0]), '+');
    for (const std::string& name : chord) SetHeld(name, true);
    for (const std::string& name : chord) SetHeld(name, false);
    runner.DeliverInput();
}

void Axis(Runner& runner, Words arguments) {
    const std::string name = Unquote(arguments[0]);
    // A misspelt name fails the step here, before a virtual axis is set.
    if (!Service<Input>().FindAxis(name)) throw StepFailure("there is no axis called " + name);
    Service<Input>().SetVirtualAxis(name, static_cast<float>(NumberFrom(arguments[1])));
    runner.DeliverInput();
}

}  // namespace reef::playtest
