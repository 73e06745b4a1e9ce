/*
 * Plays short scripts through a playtest::Runner against a small scene and compares what they
 * print, or the reason why they stopped. The fixture writes the scene into a scratch folder, and
 * its Play builds a new Runner for each script, so every script starts with the scene as written.
 * ScriptedCounter gives the scripts fields to read and set, and operations to call by name.
 */
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "app/playtest/runner.h"
#include "engine/base/scratch_folder.h"
#include "engine/scene/component.h"
#include "engine/services/preferences.h"

namespace reef {

/// Something for scripts to look at.
class ScriptedCounter : public Component {
public:
    enum class Mood { Calm, Wild };

    int clicks = 0;
    int launches = 0;
    float rate = 0.1f;
    Mood mood = Mood::Calm;
    std::vector<Vector3> spots;
    // Filled in by the scene through the object's name. The second counter has none, which a
    // script checks as "none".
    Ref<ScriptedCounter> other;

    void Add(int amount) { clicks += amount; }
    void Complain(const std::string& text) { Log::Error("{}", text); }
    void Quit() { World::Current().RequestQuit(); }
    // The count is kept in the preferences and only copied to the field. After a restart the field
    // is back at 0 while the next count goes on from the stored one.
    void CountLaunch() {
        launches = Service<Preferences>().GetInt("launches") + 1;
        Service<Preferences>().SetInt("launches", launches);
    }

    DESCRIBE(ScriptedCounter, FIELDS(clicks, launches, rate, mood, spots, other),
             OPERATIONS(Add, Complain, Quit, CountLaunch))
};

REGISTER(ScriptedCounter)

namespace {

// "Second One" and "Veil" start inactive, so scripts can test what is gone, hidden or switched on
// later. Veil comes last in the form, and once active it covers the button.
constexpr const char* kScene = R"(
- {name: First, components: {ScriptedCounter: {other: Second One}, InputController: {debugMode: true}}}
- {name: Second One, active: false, components: {ScriptedCounter: {clicks: 40}}}
- name: Form
  components: {Canvas: }
  children:
    - name: Add Button
      components:
        RectTransform: {anchor: Center, size: [200, 60]}
        Image:
        Button: {onClick: [{call: ScriptedCounter.Add, target: First, with: 1}]}
    - name: Name Input
      components:
        RectTransform: {anchor: Top, size: [200, 60]}
        Image:
        InputField: {text: old, textComponent: Line}
      children: [{name: Line, components: {Text: }}]
    - name: Stick
      components: {RectTransform: {anchor: BottomLeft, size: [200, 200]}, Image: , OnScreenStick: {knob: Knob}}
      children: [{name: Knob, components: {RectTransform: {anchor: Center, size: [50, 50]}}}]
    - {name: Veil, active: false, components: {Image: }}
)";

class PlaytestTest : public testing::Test {
protected:
    PlaytestTest() {
        options.game.scene = folder.path() / "scene.yaml";
        options.game.world.dataFolder = options.shotsFolder = folder.path();
        // The stream is a temporary that closes at the end of the statement, so the whole scene is
        // on disk before a runner reads it.
        std::ofstream(options.game.scene) << kScene;
    }

    /// What the script printed, followed by why it failed if it did.
    std::string Play(std::string_view script) {
        std::ostringstream output;
        // Quit is inside the block too, so a failure that only comes up at the end is reported
        // like one from a command. The text printed before the failure is kept in front of it.
        try {
            playtest::Runner runner(options, output);
            runner.Play(script);
            runner.Quit();
        } catch (const std::exception& failure) {
            output << failure.what();
        }
        return output.str();
    }

    ScratchFolder folder;
    PlaytestOptions options;
};

// The counter goes from 0 to 5 and the second from 40 to 42. The sum is 0 + 9 - 4 = 5 only if the
// product is worked out first. List entries count from 0, so spots.1 is [4, 5, 6] and its y is 5.
// The # in "Failed to get #1" is inside quotes and starts no comment.
TEST_F(PlaytestTest, ReadsWritesAndComparesFields) {
    EXPECT_EQ(Play(R"(
        remember before ScriptedCounter.clicks   # a comment with a " in it
        call ScriptedCounter.Add 5
        call ScriptedCounter.other.Add 2
        expect ScriptedCounter.clicks == before + 9 - 2 * 2
        expect ScriptedCounter@"Second One".clicks > ScriptedCounter.clicks
        expect ScriptedCounter.rate <= 0.1
        expect ScriptedCounter.other.other == none
        set ScriptedCounter.mood Wild
        expect ScriptedCounter.mood != Calm
        set ScriptedCounter.spots [[1, 2, 3], [4, 5, 6]]
        expect gone "Second One"
        call GameObject@"Second One".SetActive true
        until object "Second One"
        expect count(ScriptedCounter) == 2
        until Clock.time > 2 within 3
        print ScriptedCounter.spots.1.y
        print ScriptedCounter.other.clicks
        call ScriptedCounter.Complain "Failed to get #1"
        allow "Failed to get"
        call ScriptedCounter.Quit
        expect quit
    )"),
              "ScriptedCounter.spots.1.y = 5\nScriptedCounter.other.clicks = 42\n");
}

TEST_F(PlaytestTest, ActsThroughRealInputWithTheMouseAndWithAFinger) {
    // The same script has to print nothing, and so not fail, with either kind of input. Each round
    // has a fresh scene, so the two clicks make 2 both times.
    for (const bool mobile : {false, true}) {
        options.game.world.mobile = mobile;
        EXPECT_EQ(Play(R"(
            click "Add Button"
            click "Form/Add Button"
            expect ScriptedCounter.clicks == 2
            key Button2
            hold Space
            expect logged "Button2 down"
            expect logged "Button1 down"
            type "Name Input" "marlin \"the\" 1st"
            key Backspace
            expect InputField.text == "marlin \"the\" 1s"
            drag "Stick" 100 0 0.5
            expect OnScreenStick.value.x == 0
        )"),
                  "");
    }
}

// The first launch stores 1. After the restart the field reads 0, and the next count makes 2,
// which it can only do if the stored 1 is still there.
TEST_F(PlaytestTest, RestartKeepsTheDataFolderAndShotWritesAPicture) {
    EXPECT_EQ(Play(R"(
        call ScriptedCounter.CountLaunch
        restart
        expect ScriptedCounter.launches == 0
        call ScriptedCounter.CountLaunch
        expect ScriptedCounter.launches == 2
        shot form
    )"),
              "");
    // The size shows that there is a picture in the file, not just that a file was created.
    EXPECT_GT(std::filesystem::file_size(folder.path() / "form.png"), 1000);
}

TEST_F(PlaytestTest, AFailureNamesItsLineAndItsReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "no such command"},
        {"wait", "expected wait SECONDS"},
        {"wait soon", "soon is not a number"},
        {"click \"Add", "quote is not closed"},
        {"expect ScriptedCounter.clicks >= 5", "0 >= 5 does not hold"},
        {"until ScriptedCounter.clicks within 2", "after 2 s, it is 0"},
        {"until Nonsense.clicks == 1", "no type called Nonsense"},
        {"until ScriptedCounter.clocks == 1", "clocks"},
        {"expect ScriptedCounter.mood != Wlid", "Wlid is neither"},
        {"until scene Nowhere", "no scene called Nowhere"},
        {"set Transform.position [1, 2, 3]", "can only be read"},
        {"call ScriptedCounter.Complain boom", "logged an error: boom"},
        {"click \"Veil\"", "is hidden"},
        {"call GameObject@\"Veil\".SetActive true\nclick \"Add Button\"", "is covered by"},
        {"call ScriptedCounter.Quit\nwait 1", "the game has quit"},
        {"hold Button99", "no button or key called Button99"},
    };
    for (const auto& [script, reason] : cases) {
        const auto line = 2 + std::ranges::count(std::string_view(script), '\n');
        EXPECT_THAT(Play(std::string("# A comment.\n") + script),
                    testing::AllOf(testing::StartsWith(fmt::format("line {}: ", line)), testing::HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace reef
