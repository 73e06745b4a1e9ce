/*
 * Builds a small scene from text for nearly every widget, then presses its buttons or calls its
 * handlers and reads what became of the objects. The objects in a scene refer to one another by
 * name, as in "m_Scrollbar: Bar". Widgets that act by themselves are given a few frames first. Two
 * tests change the surroundings instead: the size of the screen and the platform.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/screen.h"
#include "engine/services/browser.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_groups.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scrollbar.h"
#include "engine/widgets/text.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/core/events/game_events.h"
#include "game/core/player_data/player_manager.h"
#include "game/ui/shop/shop_item_manager.h"
#include "game/ui/widgets/event_triggers.h"
#include "game/ui/widgets/request_buttons.h"
#include "game/ui/widgets/scrollbar_incrementer.h"
#include "game/ui/widgets/visibility_switches.h"
#include "support/widget_test.h"

namespace reef {
namespace {

using SmallWidgetsTest = WidgetTest;

TEST_F(SmallWidgetsTest, AHeldStepButtonMovesItsScrollbarToTheEnd) {
    Build(R"(
- {name: Bar, components: {Scrollbar: }}
- {name: Down, components: {Button: {interactable: false}}}
- {name: Up, components: {Button: , ScrollbarIncrementer: {m_Scrollbar: Bar, m_OtherButton: Down}}}
)");
    auto& stepper = On<ScrollbarIncrementer>("Up");
    stepper.OnPointerDown(true);
    // The bar moves by 1 a second while the button is held, so this takes it from 0 to 0.5, and
    // the second after the release must add nothing.
    RunFor(0.5f);
    stepper.OnPointerUp();
    RunFor(1);
    EXPECT_NEAR(On<Scrollbar>("Bar").value, 0.5f, 0.03f);
    EXPECT_TRUE(On<Button>("Down").interactable);

    stepper.OnPointerDown(true);
    // Half a second would already reach the end; the value must stop at 1, where Up switches
    // itself off.
    RunFor(1);
    EXPECT_EQ(On<Scrollbar>("Bar").value, 1);
    EXPECT_FALSE(On<Button>("Up").interactable);

    // The stepper made here has no scrollbar. Held for a second, it must report that once and not
    // on every frame.
    AllowErrors("Setup ScrollbarIncrementer first!");
    Make<ScrollbarIncrementer>().OnPointerDown(false);
    RunFor(1);
    EXPECT_EQ(Logged("Setup ScrollbarIncrementer first!"), 1);
}

TEST_F(SmallWidgetsTest, TheCarouselPagesThroughItsChildrenAndStopsAtBothEnds) {
    auto& carousel = Make<ShopItemManager>("maxVisibleItems: 2");
    for (const int index : {0, 1, 2, 3})
        GameObject::Create(std::to_string(index), carousel.transform()).transform().SetPosition({index * 10, 0, 0});
    const auto shown = [&] {
        std::string places;
        for (const Transform* item : carousel.transform().children()) {
            if (item->gameObject().activeSelf())
                places += fmt::format("{}@{} ", item->gameObject().name, item->position().x);
        }
        return places;
    };
    Step();
    // Four items, two of them shown at a time, leave two steps to go, so the third click must
    // change nothing.
    for (int click = 0; click < 3; ++click) carousel.OnRight();
    // The items themselves move: 2 and 3 now stand at 0 and 10, where 0 and 1 began.
    EXPECT_EQ(shown(), "2@0 3@10 ");
    for (int click = 0; click < 3; ++click) carousel.OnLeft();
    EXPECT_EQ(shown(), "0@0 1@10 ");
}

TEST_F(SmallWidgetsTest, CellsAndDepthFollowTheShapeOfTheScreen) {
    Build(R"(
- {name: Camera, tag: MainCamera, components: {Camera: }}
- {name: Prop, components: {AspectRatio43Mover: }}
- {name: Grid, components: {GridLayoutGroup: , GridItemScale: }}
)");
    // At a height of 1000 the widths give ratios of 1.333, 1.5, 1.6 and 2. The scene is built
    // once, before the loop, so the components have to follow a resize while they run and not only
    // read the shape when they start.
    for (const auto& [width, cell, depth] :
         {std::tuple(1333, 256.0f, -15.0f), {1500, 256, -13.85f}, {1600, 215, -13.85f}, {2000, 256, -16}}) {
        Service<Screen>().Resize(width, 1000);
        Step();
        EXPECT_EQ(On<GridLayoutGroup>("Grid").cellSize.x, cell) << width;
        EXPECT_EQ(Object("Prop").transform().position().z, depth) << width;
    }
}

TEST_F(SmallWidgetsTest, ObjectsAndLinksDependOnThePlatform) {
    for (const bool mobile : {false, true}) {
        // The platform is chosen at the restart, so the scene has to be built again in each pass.
        Restart({.mobile = mobile});
        Build(R"(
- {name: Desktop Only, components: {StandaloneOnly: {destroyInsteadOfDeactivate: true}}}
- {name: Phone Only, components: {RemoveOnPlatform: {removeOnStandalone: true}}}
- {name: Link, components: {Button: , URLClick: {URL: "https://reef.example", androidOverride: "https://m.reef.example"}}}
)");
        Step();
        On<Button>("Link").Press();
        // The first object is destroyed and can no longer be found; the second is only
        // deactivated, so Object still finds it.
        EXPECT_EQ(static_cast<bool>(FindObjectNamed("Desktop Only")), !mobile);
        EXPECT_EQ(Object("Phone Only").activeSelf(), mobile);
        EXPECT_EQ(Service<Browser>().lastOpened(), mobile ? "https://m.reef.example" : "https://reef.example");
    }
}

TEST_F(SmallWidgetsTest, TextsTabsAndCanvasesAreSwitched) {
    Build(R"(
- {name: Label, components: {Text: {text: "{0} of {1} {2} {0}"}, ReplaceTextInRichText: {replacements: ["10", "20"]}}}
- {name: One}
- {name: Two, active: false}
- {name: Tab, components: {Button: , SelectedTabHighlight: {myTab: Two, tabs: [One, Two]}, SetActive: {obj: One}}}
- {name: Outer, components: {Canvas: , CanvasWatcher: }, children: [{name: Inner, components: {Canvas: }}]}
)");
    Step();
    // There is no third replacement, so {2} stays as written, while {0} is filled in at both
    // places.
    EXPECT_EQ(On<Text>("Label").text, "10 of 20 {2} 10");

    On<Button>("Tab").Press();
    EXPECT_TRUE(!Object("One").activeSelf() && Object("Two").activeSelf());
    // The press has hidden One, so the first call shows it and each further call flips it.
    for (const bool shown : {true, false, true}) {
        On<SetActive>("Tab").ActivateObject();
        EXPECT_EQ(Object("One").activeSelf(), shown);
    }

    // Inner is off while Outer is off and stays off when Outer comes back.
    for (const bool enabled : {false, true}) {
        On<Canvas>("Outer").SetEnabled(enabled);
        Step();
        EXPECT_FALSE(On<Canvas>("Inner").enabled());
    }
}

TEST_F(SmallWidgetsTest, RowsAreSizedByTheirOwnHeight) {
    BuildCanvas(R"(
- {name: Cell, components: {RectTransform: {size: [10, 200]}, LayoutElement: , LayoutElementAutosize: }}
- {name: Row, scale: 2, components: {RectTransform: {size: [300, 50]}, PurchaseItemToggle: }}
)");
    Step(3);
    // The minimum width follows the cell's height of 200 and not its width of 10.
    EXPECT_FLOAT_EQ(On<LayoutElement>("Cell").minWidth, 170);
    EXPECT_FLOAT_EQ(On<LayoutElement>("Cell").minHeight, 200);
    EXPECT_THAT(On<RectTransform>("Row").size, IsNear(Vector2(300, 40), 0.01f));
    EXPECT_EQ(Object("Row").transform().localScale(), Vector3(1));

    // A cell that is left out of the layout shrinks to nothing.
    On<LayoutElement>("Cell").ignoreLayout = true;
    Step();
    EXPECT_EQ(On<RectTransform>("Cell").size, Vector2(0));
}

TEST_F(SmallWidgetsTest, ButtonsAskTheHubAndABackButtonLetsItsSoundEndFirst) {
    const EventCounter pauses(GameEvents::eventPauseGame);
    const EventCounter closings(GameEvents::eventDespawnPrivacyPolicy);
    Build(R"(
- {name: Policy, active: false}
- name: Button
  components:
    Button:
    AudioSource: {clip: sounds/interface#Start}
    PauseButton:
    TarvonaQuitGameButton:
    PrivacyPolicyButton: {buttonAudio: ., guiPrefab: Policy}
)");
    // The components share one Button, so a single press has to reach both the pause and the quit
    // request.
    On<Button>("Button").Press();
    EXPECT_EQ(pauses.count, 1);
    EXPECT_TRUE(world().isQuitRequested());

    auto& privacy = On<PrivacyPolicyButton>("Button");
    privacy.OnButtonClicked();
    EXPECT_TRUE(privacy.guiInstance);
    privacy.OnBackButtonClicked();
    Step(2);
    // Closing waits for the button's sound, so two frames are too few; RunUntil then allows up to
    // five seconds.
    EXPECT_EQ(closings.count, 0);
    EXPECT_TRUE(RunUntil([&] { return closings.count == 1; }, 5));
}

TEST_F(SmallWidgetsTest, ThePlayButtonSoundsAndTheHelpButtonWobblesUntilItIsUsed) {
    Build(R"(
- {name: Manager, components: {PlayerInfo: , PlayerManager: }}
- {name: Shark, components: {TarvoActor: {enabled: false}}}
- name: Button
  components:
    Button:
    AudioSource: {clip: sounds/interface#Start}
    Animator: {enabled: false, controller: {bools: {Wobble: false}, states: [{name: Still}]}}
    MainMenuPlayButton:
    HowToPlayButtonAnimator:
)");
    Animator& animator = On<Animator>("Button");
    Step();
    // The player manager has no actor yet, and until it has one the help button keeps still.
    EXPECT_FALSE(animator.GetBool("Wobble"));

    On<TarvoActor>("Shark").character = MakeAsset<ActorCharacterData>();
    On<PlayerManager>("Manager").actor = On<TarvoActor>("Shark");
    Step();
    EXPECT_TRUE(animator.GetBool("Wobble"));

    On<Button>("Button").Press();
    Step();
    EXPECT_FALSE(animator.GetBool("Wobble"));
    // The animator was built disabled, so it must have been switched on, and the end of the wobble
    // leaves it on.
    EXPECT_TRUE(animator.enabled());
    EXPECT_TRUE(On<AudioSource>("Button").isPlaying());
}

}  // namespace
}  // namespace reef
