#include "engine/render/screen.h"
#include "engine/services/browser.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout_groups.h"
#include "engine/widgets/scrollbar.h"
#include "engine/widgets/text.h"
#include "game/ui/widgets/event_triggers.h"
#include "game/ui/widgets/request_buttons.h"
#include "game/ui/widgets/scrollbar_incrementer.h"
#include "game/ui/widgets/shop_item_manager.h"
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
    RunFor(0.5f);
    stepper.OnPointerUp();
    RunFor(1);
    EXPECT_NEAR(On<Scrollbar>("Bar").value, 0.5f, 0.03f);
    EXPECT_TRUE(On<Button>("Down").interactable);

    stepper.OnPointerDown(true);
    RunFor(1);
    EXPECT_EQ(On<Scrollbar>("Bar").value, 1);
    EXPECT_FALSE(On<Button>("Up").interactable);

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
            if (item->gameObject().activeSelf()) places += fmt::format("{}@{} ", item->gameObject().name, item->position().x);
        }
        return places;
    };
    Step();
    for (int click = 0; click < 3; ++click) carousel.OnRight();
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
        Restart({.mobile = mobile});
        Build(R"(
- {name: Desktop Only, components: {StandaloneOnly: {destroyInsteadOfDeactivate: true}}}
- {name: Phone Only, components: {RemoveOnPlatform: {removeOnStandalone: true}}}
- {name: Link, components: {Button: , URLClick: {URL: "https://reef.example", androidOverride: "https://m.reef.example"}}}
)");
        Step();
        On<Button>("Link").Press();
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
    EXPECT_EQ(On<Text>("Label").text, "10 of 20 {2} 10");

    On<Button>("Tab").Press();
    EXPECT_TRUE(!Object("One").activeSelf() && Object("Two").activeSelf());
    for (const bool shown : {true, false, true}) {
        On<SetActive>("Tab").ActivateObject();
        EXPECT_EQ(Object("One").activeSelf(), shown);
    }

    for (const bool enabled : {false, true}) {
        On<Canvas>("Outer").SetEnabled(enabled);
        Step();
        EXPECT_FALSE(On<Canvas>("Inner").enabled());
    }
}

}  // namespace
}  // namespace reef
