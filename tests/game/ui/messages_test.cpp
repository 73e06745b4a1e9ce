/*
 * Follows on-screen messages from request to removal, and checks the flying damage text, the
 * credits counter, the random placer and the target button. Requests go through the static
 * OSMMachine::NewOSM or an event into a static queue, and the machine on the object called Screen
 * spawns them one by one from a template. Since the queue is static, it matters whether a machine
 * exists, and is enabled, when a request is made.
 */
#include "engine/widgets/graphic_effects.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/core/events/game_events.h"
#include "game/core/state/game_manager.h"
#include "game/ui/messages/credits_monitor.h"
#include "game/ui/messages/fly_text.h"
#include "game/ui/messages/next_target_button.h"
#include "game/ui/messages/notification_events.h"
#include "game/ui/messages/on_screen_message.h"
#include "game/ui/messages/osm_creator.h"
#include "game/ui/messages/osm_machine.h"
#include "support/world_test.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MessagesTest : public WorldTest {
protected:
    // Provides the message template as data, so that the tests can name it as a prefab. Its clip
    // lasts one second on unscaled time, and its alpha of 0.75 differs from the alpha that any
    // test asks for.
    MessagesTest() {
        ProvideDataFile("templates/test_message", R"(
          name: Message
          components:
            Text: {color: [1, 1, 1, 0.75]}
            Animation: {useUnscaledTime: true, clip: {length: 1}}
            OnScreenMessage:)");
    }

    OSMMachine& BuildMachine() {
        Build(
            "[{name: Screen, components: {Canvas: , OSMMachine: {targetCanvas: ., OSMPrefab: "
            "templates/test_message}}}]");
        return On<OSMMachine>("Screen");
    }

    // Collects every text below Screen in child order, so for queued messages the result also
    // gives the order in which they appeared. It needs an object of that name.
    std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (const auto& label : Object("Screen").GetComponentsInChildren<Text>()) texts.push_back(label->text);
        return texts;
    }
};

TEST_F(MessagesTest, MessagesAppearOneByOneEvenWhilePausedAndRemoveThemselves) {
    BuildMachine();
    // Scaled time stands still from here on, so both the spawning and the removal below have to
    // run on unscaled time.
    Clock::SetTimeScale(0);
    OSMMachine::NewOSM("first", Color::red.WithAlpha(0.5f));
    NotificationEvents::eventSpawnOSM.Invoke("second", Color::green, nullptr);
    OSMMachine::NewOSM("third", Color::blue);

    RunFor(0.5f);
    EXPECT_THAT(Shown(), ElementsAre("first", "second"));
    // Only the hue of the request is used: the asked alpha of 0.5 gives way to the template's
    // 0.75.
    EXPECT_EQ(Object("Screen").GetComponentInChildren<Text>()->color, Color::red.WithAlpha(0.75f));
    // At 1.35 seconds the first message has outlived its one-second clip and the third has come
    // in; by 1.85 none is left.
    RunFor(0.85f);
    EXPECT_THAT(Shown(), ElementsAre("second", "third"));
    RunFor(0.5f);
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(MessagesTest, TheQueueWaitsForADisabledMachineButNotForANewOne) {
    // With no machine in the world a request is not kept for later.
    OSMMachine::NewOSM("too early", Color::red);
    EXPECT_THAT(OSMMachine::OSMQueue(), IsEmpty());

    auto& machine = BuildMachine();
    machine.SetEnabled(false);
    // Both requests wait out the disabled second. The 0.3 seconds after enabling suffice for one
    // message, which leaves "dropped" in the queue when the machine is destroyed; the new machine
    // must not show it.
    for (const char* text : {"kept", "dropped"}) OSMMachine::NewOSM(text, Color::red);
    RunFor(1);
    machine.SetEnabled(true);
    RunFor(0.3f);
    EXPECT_THAT(Shown(), ElementsAre("kept"));

    DestroyNow(machine.gameObject());
    BuildMachine();
    RunFor(0.3f);
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(MessagesTest, AFlyTextRisesInItsColourFacingAwayFromTheCameraAndIsGone) {
    Build(R"(
      - {name: Camera, tag: MainCamera, position: [-100, 0, 0], components: {Camera: }}
      - name: Damage
        components:
          Text: {fontSize: 8}
          FlyText: {textMesh: ., colorOverTime: [[0, white], [1, "#ffffff00"]]})");
    const Ref<FlyText> fly = On<FlyText>("Damage");
    EXPECT_THAT(fly->transform().forward(), IsNear(kRight, 0.01f)) << "it could be drawn before it starts";
    // The second argument enlarges the text by half: 8 stays 8 with false and becomes 12 with
    // true.
    fly->SetText("12", false);
    EXPECT_EQ(fly->textMesh->fontSize, 8);
    fly->SetText("40", true);
    EXPECT_EQ(fly->textMesh->fontSize, 12);
    fly->SetColor(Color::red);

    // The text climbs 0.45 in 0.9 seconds, or half a unit per second. The gradient fades its alpha
    // from 1 to 0 over one second, so about 0.1 is left, while the colour set above supplies the
    // hue. At 1.05 seconds the object is gone.
    RunFor(0.9f);
    EXPECT_THAT(fly->transform().position(), IsNear(Vector3(0, 0.45f, 0), 0.02f));
    EXPECT_THAT(fly->transform().forward(), IsNear(kRight, 0.01f));
    EXPECT_EQ(fly->textMesh->color.WithAlpha(1), Color::red);
    EXPECT_NEAR(fly->textMesh->color.a, 0.1f, 0.03f);
    RunFor(0.15f);
    EXPECT_FALSE(fly);
}

TEST_F(MessagesTest, TheCreditsCounterPopsUpGainsCountedFromItsHighestMark) {
    BuildMachine();
    Make<GameManager>();
    Build("[{name: Credits, components: {Text: , CreditsMonitor: {gainsFlyTextPrefab: templates/test_message}}}]");
    // Sends the state before the values, so each value is judged under the state it is listed
    // with.
    const auto show = [&](GameState state, std::initializer_list<int> values) {
        GameEvents::eventChangeGameState.Invoke(state);
        for (const int value : values) On<CreditsMonitor>("Credits").UpdateDisplay(value);
    };

    show(GameState::RUNNING, {90, 100});
    EXPECT_THAT(Shown(), IsEmpty());
    show(GameState::PAUSED, {100, 100});
    // The dip to 80 does not lower the mark of 100, so 150 pops up +50, and 2,150 then pops up
    // +2,000. The 5,000 at game over pops up nothing, yet the counter itself still shows it.
    show(GameState::RUNNING, {80, 150, 2150});
    show(GameState::GAMEOVER, {5000});
    EXPECT_THAT(Shown(), ElementsAre("+100", "+50", "+2,000"));
    EXPECT_EQ(On<Text>("Credits").text, "5,000");
}

TEST_F(MessagesTest, TheCreatorPlacesOutlinedMessagesWithinItsArea) {
    Build("[{name: Screen, components: {Canvas: }, children: [{name: Panel, components: {RectTransform: }}]}]");
    auto& creator = Make<OSMCreator>("UsePath: true, PathToPanel: Screen/Panel, MessageText: Chomp");
    Step();
    // The places are random, so twenty messages are made and each is checked against the area. All
    // of them must still be there after three seconds.
    for (int i = 0; i < 20; ++i) creator.RandomLocationMessage();
    RunFor(3);

    EXPECT_THAT(Shown(), testing::AllOf(testing::SizeIs(20), testing::Each("Chomp")));
    for (const Transform* message : Object("Panel").transform().children()) {
        EXPECT_LE(std::abs(message->localPosition().x), 160);
        EXPECT_EQ(message->GetComponent<RectTransform>()->height(), 64);
        EXPECT_TRUE(message->GetComponent<Outline>());
    }
}

TEST_F(MessagesTest, TheTargetButtonIsHeldMagentaAndGivesUpWithoutItsButton) {
    Build(R"(
      - {name: Whole, components: {Image: , Button: , NextTargetButton: {targetButton: .}}}
      - {name: Bare, components: {Image: , NextTargetButton: }})");
    Step();
    // White is set after a first frame, so the magenta has to be put back by a later one and
    // cannot come from the start alone. Bare has no button to hold, so it disables itself and
    // leaves its image alone.
    On<Image>("Whole").color = Color::white;
    Step();
    EXPECT_EQ(On<Image>("Whole").color, Color::magenta);
    EXPECT_EQ(On<Image>("Bare").color, Color::white);
    EXPECT_FALSE(On<NextTargetButton>("Bare").enabled());
}

}  // namespace
}  // namespace reef
