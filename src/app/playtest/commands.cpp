/*
 * Implements the commands of a playtest script and the table that finds them by name. CommandFor
 * checks the number of words before a command gets them, so the functions index their arguments
 * without checking again. Conditions share Check, which throws NotYet when something does not hold
 * at the moment and StepFailure when the step itself is wrong. Commands that take time pass the
 * runner a function to play or to test, and leave the frames to it.
 */
#include "app/playtest/commands.h"

#include <algorithm>
#include <ostream>

#include "app/playtest/hunter.h"
#include "app/playtest/input_commands.h"
#include "app/playtest/lookup.h"
#include "app/playtest/monkey.h"
#include "app/playtest/runner.h"
#include "engine/base/format.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/data_files.h"
#include "engine/scene/inspect.h"
#include "engine/scene/scenes.h"

namespace reef::playtest {
namespace {

constexpr double kUsualWait = 30;

std::string Joined(Words words) { return Join({words.begin(), words.end()}, " "); }

void Require(bool holds, const std::string& otherwise) {
    if (!holds) throw NotYet(otherwise);
}

void CheckScene(const std::string& name) {
    const Scenes& scenes = Service<Scenes>();
    // A name that is not in the list is a mistake in the script and cannot come true by waiting,
    // so it is no NotYet.
    if (std::ranges::count(scenes.names(), name) == 0) throw StepFailure("there is no scene called " + name);
    Require(scenes.activeScene().name == name, "the scene is " + scenes.activeScene().name);
}

/// Throws `NotYet` while the condition of an `until` or an `expect` does not hold.
void Check(const Runner& runner, Words condition) {
    if (condition.empty()) throw StepFailure("there is no condition");
    const std::string& kind = condition[0];
    // The number of words is tested along with the kind, so whatever fits none of these forms
    // falls through to the comparison at the end.
    if (condition.size() == 1 && kind == "quit") return Require(World::Current().isQuitRequested(), "the game goes on");
    if (condition.size() == 2) {
        const std::string name = Unquote(condition[1]);
        if (kind == "scene") return CheckScene(name);
        if (kind == "object") return Require(IsActiveObject(name), "no such object is active");
        if (kind == "gone") return Require(!IsActiveObject(name), "it is still there");
        // Called only for what it throws; the condition holds when it returns, and the point is
        // dropped.
        if (kind == "clickable") return void(ClickPoint(name));
        if (kind == "logged") return Require(runner.TimesLogged(name) > 0, "the log does not say so");
        if (kind == "logged-once") {
            const int times = runner.TimesLogged(name);
            // Fails for 0 and for 2 alike.
            return Require(times == 1, fmt::format("the log says so {} times", times));
        }
    }
    CheckComparison(condition, runner.memory);
}

void Until(Runner& runner, Words arguments) {
    // Must come first, since it cuts the time limit off the words that Check then reads. `until
    // scene Menu within 5` waits 5 seconds for `scene Menu`.
    const double seconds = TakeTimeLimit(arguments, kUsualWait);
    runner.RunUntil([&] { Check(runner, arguments); }, seconds);
}

void Expect(Runner& runner, Words arguments) { Check(runner, arguments); }

void Always(Runner& runner, Words arguments) {
    // The words are copied, because the arguments are only a view and the watch is kept after this
    // call.
    runner.Watch([&runner, condition = std::vector(arguments.begin(), arguments.end())] {
        try {
            Check(runner, condition);
        } catch (const NotYet& reason) {
            // A watched condition gets no time to come true, so NotYet becomes a failure here.
            throw StepFailure(fmt::format("`always {}` is broken: {}", Joined(condition), reason.what()));
        }
    });
}

void Wait(Runner& runner, Words arguments) { runner.RunFor(NumberFrom(arguments[0])); }

void Hunt(Runner& runner, Words arguments) {
    Hunter hunter;
    runner.RunFor(NumberFrom(arguments[0]), [&] { hunter.Play(); });
    // The release is only input until it is delivered, so the delivery follows at once; otherwise
    // the next step would begin with the hunter's input still held.
    hunter.LetGo();
    runner.DeliverInput();
}

void Print(Runner& runner, Words arguments) {
    const Operand value = Evaluate(arguments, runner.memory);
    if (value.isName) throw StepFailure(value.text + " is not remembered");
    // A single quoted text is printed bare, as a remark. With `score` remembered as 40, `print
    // score` gives "score = 40".
    const bool isRemark = arguments.size() == 1 && arguments[0].starts_with('"');
    runner.output << (isRemark ? "" : Joined(arguments) + " = ") << value.text << std::endl;
}

void Remember(Runner& runner, Words arguments) {
    // The right side is evaluated before the entry is looked up, so an expression may use the old
    // value of the name it replaces, and one that throws leaves the memory as it was.
    runner.memory[arguments[0]] = Evaluate(arguments.subspan(1), runner.memory);
}

void Set(Runner&, Words arguments) {
    const Value field = FieldPath::Parse(arguments[0]).Find();
    // A getter hands out a copy.
    if (field.storage) throw StepFailure("that can only be read; `call` its setter");
    // The words are joined again by single spaces, so a value of several words is read as one
    // text.
    ReadText(Joined(arguments.subspan(1)), field);
}

// Follows a reference or an asset to what it points at. An empty one, or a value of another kind,
// leaves the pointer null and fails the step.
Described& TargetOf(const Value& value) {
    Described* target = nullptr;
    if (value.type->kind == ValueType::Kind::Reference) target = value.As<AnyRef>().entity();
    if (value.type->kind == ValueType::Kind::Asset) target = value.As<AnyAssetRef>().asset().get();
    if (!target) throw StepFailure("the path leads to no component, object or asset");
    return *target;
}

void Call(Runner&, Words arguments) {
    FieldPath path = FieldPath::Parse(arguments[0]);
    if (path.fields.empty()) throw StepFailure("no operation is named");
    const std::string operation = path.fields.back();
    // The last name is the operation and the rest leads to its target: `Type.field.Operation`
    // looks up `Type.field` and calls `Operation` on what it refers to.
    path.fields.pop_back();
    CallOperationWithText(TargetOf(path.Find()), operation, arguments.subspan(1));
}

void Allow(Runner& runner, Words arguments) { runner.Allow(Unquote(arguments[0])); }

void StartIn(Runner& runner, Words arguments) { runner.StartIn(Unquote(arguments[0])); }

void Shot(Runner& runner, Words arguments) {
    const std::filesystem::path file = runner.options().shotsFolder / (Unquote(arguments[0]) + ".png");
    // The name may hold folders: `shot menu/open` writes menu/open.png below the shots folder, and
    // menu is made when it is not there.
    std::filesystem::create_directories(file.parent_path());
    Service<Graphics>().TakePicture().SavePng(file);
}

void Restart(Runner& runner, Words) {
    runner.Quit();
    runner.Launch();
}

/// Those who click at random find the Quit button too.
void RestartIfQuit(Runner& runner) {
    if (World::Current().isQuitRequested()) Restart(runner, {});
}

void LooseMonkey(Runner& runner, Words arguments) {
    // Read before the run, so LetGo gets the size from the start, even if the game was restarted
    // in between.
    const Vector2 screenSize = Service<Screen>().size();
    Monkey monkey(Random::source.Next());
    runner.RunFor(NumberFrom(arguments[0]), [&] {
        // Comes before the play, so that a quit asked for in an earlier frame does not leave the
        // monkey playing a game that is ending.
        RestartIfQuit(runner);
        monkey.Play();
    });
    // The last play may have quit the game with no further call to notice it, and letting go may
    // do so again; hence a test before and after.
    RestartIfQuit(runner);
    monkey.LetGo(screenSize);
    runner.DeliverInput();
    RestartIfQuit(runner);
}

void Explore(Runner& runner, Words arguments) {
    const double seconds = TakeTimeLimit(arguments, kUsualWait);
    Explorer explorer;
    const auto explore = [&] {
        RestartIfQuit(runner);
        explorer.Play();
    };
    // Like `until`, but with the explorer playing while the condition is awaited.
    runner.RunUntil([&] { Check(runner, arguments); }, seconds, explore);
}

// As an upper limit it cannot be exceeded, so the check in CommandFor passes however many words
// there are.
constexpr size_t kAny = SIZE_MAX;

// A row holds the name, the usage shown in complaints, the fewest and most words, the function,
// and for some when it may run. The limits must match what the function reads: `set` needs 2,
// since it takes the first word as the path and the rest as the value. `click` allows 3 for an
// object, `within` and a number.
constexpr Command kCommands[] = {
    {"until", "CONDITION [within SECONDS]", 1, kAny, Until},
    {"expect", "CONDITION", 1, kAny, Expect},
    {"always", "CONDITION", 1, kAny, Always},
    {"wait", "SECONDS", 1, 1, Wait},
    {"print", "EXPRESSION", 1, kAny, Print},
    {"remember", "NAME EXPRESSION", 2, kAny, Remember},
    {"set", "Type.field VALUE", 2, kAny, Set},
    {"call", "Type.Operation [ARGUMENTS]", 1, kAny, Call},
    {"allow", "\"TEXT\"", 1, 1, Allow, Command::When::BeforeLaunch},
    {"start", "SCENE", 1, 1, StartIn, Command::When::BeforeLaunch},
    {"shot", "NAME", 1, 1, Shot},
    {"restart", "", 0, 0, Restart},
    {"click", "\"OBJECT\" [within SECONDS]", 1, 3, Click},
    {"type", "[\"OBJECT\"] \"TEXT\"", 1, 2, Type},
    {"drag", "\"OBJECT\" RIGHT UP [SECONDS]", 3, 4, Drag},
    {"scroll", "\"OBJECT\" NOTCHES", 2, 2, Scroll},
    {"hold", "BUTTON", 1, 1, Hold},
    {"release", "BUTTON", 1, 1, Release},
    {"key", "KEY[+KEY]", 1, 1, Tap},
    {"axis", "AXIS VALUE", 2, 2, Axis},
    {"hunt", "SECONDS", 1, 1, Hunt},
    {"monkey", "SECONDS", 1, 1, LooseMonkey},
    {"explore", "CONDITION [within SECONDS]", 1, kAny, Explore},
};

}  // namespace

// The reference points into the constant table, so it stays valid. `wait` without a number fails
// with "expected wait SECONDS".
const Command& CommandFor(const Step& step) {
    const auto command = std::ranges::find(kCommands, step.command, &Command::name);
    if (command == std::end(kCommands)) throw StepFailure("there is no such command");
    if (step.arguments.size() < command->fewestArguments || step.arguments.size() > command->mostArguments) {
        throw StepFailure(fmt::format("expected {} {}", command->name, command->usage));
    }
    return *command;
}

double TakeTimeLimit(Words& arguments, double usualSeconds) {
    if (arguments.size() < 2 || arguments[arguments.size() - 2] != "within") return usualSeconds;
    const double seconds = NumberFrom(arguments.back());
    // Shortens only the caller's view; the words of the step stay as they are. `within 5` alone
    // leaves no words, which Check refuses as no condition.
    arguments = arguments.first(arguments.size() - 2);
    return seconds;
}

}  // namespace reef::playtest
