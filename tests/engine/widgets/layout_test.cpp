/*
 * Builds canvases with anchors, layout groups and fitted text and compares the resulting pixel
 * rectangles with ones worked out by hand. Y grows upward from the bottom of the screen. Canvas
 * positions are settled during a step, so a test that changes a size, parent or text steps before
 * it measures.
 */
#include "engine/render/screen.h"
#include "engine/services/localization.h"
#include "engine/widgets/layout_groups.h"
#include "engine/widgets/text.h"
#include "support/widget_test.h"

namespace reef {
namespace {

using LayoutTest = WidgetTest;

// Compares the lower left and upper right corners, which checks place and size together, with a
// tenth of a pixel for rounding. The message gives the actual rectangle, as the matcher has no
// description of its own.
MATCHER_P(Covers, expected, "") {
    *result_listener << fmt::format("is {} {} {} {}", arg.x, arg.y, arg.width, arg.height);
    return Distance(arg.min(), expected.min()) < 0.1f && Distance(arg.max(), expected.max()) < 0.1f;
}

TEST_F(LayoutTest, AnchorsPlaceWidgetsOnEveryScreen) {
    BuildCanvas(R"(
- {name: Design, components: {RectTransform: {size: [1280, 720]}}}
- {name: Corner, components: {RectTransform: {anchor: TopRight, position: [-20, -10], size: [100, 50]}}}
- {name: Strip, components: {RectTransform: {anchor: StretchBottom, margin: [10, 30, 99, 99], size: [0, 40]}}})");
    // The canvas scales by the smaller of width / 1280 and height / 720. For 1024 by 768 that is
    // 0.8, so the design becomes 1024 by 576 and is centered 96 up. For 2400 by 1080 it is 1.5,
    // which leaves 240 on each side.
    const struct {
        int width, height;
        Rect design, corner, strip;
    } screens[] = {
        {1280, 720, {0, 0, 1280, 720}, {1160, 660, 100, 50}, {10, 0, 1240, 40}},
        {1024, 768, {0, 96, 1024, 576}, {928, 720, 80, 40}, {8, 0, 992, 32}},
        {2400, 1080, {240, 0, 1920, 1080}, {2220, 990, 150, 75}, {15, 0, 2340, 60}},
    };
    for (const auto& screen : screens) {
        Service<Screen>().Resize(screen.width, screen.height);
        Step();
        EXPECT_THAT(PixelsOf("Design"), Covers(screen.design));
        EXPECT_THAT(PixelsOf("Corner"), Covers(screen.corner));
        EXPECT_THAT(PixelsOf("Strip"), Covers(screen.strip));
    }
}

TEST_F(LayoutTest, TransformAndAnchoredPositionFollowEachOther) {
    BuildCanvas(R"(
- {name: Coin, components: {RectTransform: {anchor: TopLeft, position: [10, -10], size: 20}}}
- {name: Purse, components: {RectTransform: {position: [300, 0], size: 200}}})");
    RectTransform& coin = On<RectTransform>("Coin");

    coin.SetAnchoredPosition({50, -20});
    // The anchor is the top left corner of a canvas 720 high, so 20 below it is 700.
    EXPECT_THAT(coin.transform().position(), IsNear(Vector3(50, 700, 0), 0.01f));
    coin.transform().SetPosition({200, 600, 0});
    EXPECT_THAT(coin.anchoredPosition(), IsNear(Vector2(200, -120), 0.01f));

    coin.transform().SetParent(Object("Purse").transform());
    Step();
    // A new parent changes what the anchor refers to but must not move the coin on the screen.
    EXPECT_THAT(coin.transform().position(), IsNear(Vector3(200, 600, 0), 0.01f));

    // Without a position the copy keeps the anchored position, now measured from the canvas
    // instead of the purse. A position that is given is one in the world and goes before it.
    const Ref<RectTransform> copy = Instantiate(Ref<RectTransform>(coin), {.parent = Object("Canvas").transform()});
    const Ref<RectTransform> placed =
        Instantiate(Ref<RectTransform>(coin), {.parent = Object("Canvas").transform(), .position = Vector3(5, 6, 0)});
    Step();
    EXPECT_EQ(copy->anchoredPosition(), coin.anchoredPosition());
    EXPECT_THAT(placed->transform().position(), IsNear(Vector3(5, 6, 0), 0.01f));
}

TEST_F(LayoutTest, RowSharesItsSpareRoomAndSkipsWhatIsNotInIt) {
    BuildCanvas(R"(
- name: Row
  components:
    RectTransform: {anchor: BottomLeft, size: [400, 100]}
    HorizontalLayoutGroup: {padding: 10, spacing: 20, childAlignment: MiddleLeft}
  children:
    - {name: Fixed, components: {RectTransform: {size: [60, 40]}}}
    - {name: Hidden, active: false, components: {RectTransform: {size: 50}}}
    - {name: Badge, components: {RectTransform: {size: 10}, LayoutElement: {ignoreLayout: true}}}
    - {name: Rest, components: {Image: {}, LayoutElement: {flexibleWidth: 1}}})");

    // Fixed begins after the padding of 10 and is centered in the height: (100 - 40) / 2 is 30.
    EXPECT_THAT(PixelsOf("Fixed"), Covers(Rect{10, 30, 60, 40}));
    // Badge takes no part in the row and stays in its center.
    EXPECT_THAT(PixelsOf("Badge"), Covers(Rect{195, 45, 10, 10}));
    // Rest starts at 10 + 60 + 20 and takes the width up to the right padding, 390 - 90. Hidden
    // uses neither room nor spacing while it is inactive.
    EXPECT_THAT(PixelsOf("Rest"), Covers(Rect{90, 10, 300, 80}));

    Object("Hidden").SetActive(true);
    Step();
    // Hidden now takes 50 and another spacing of 20, so Rest begins 70 later and is 70 narrower.
    EXPECT_THAT(PixelsOf("Rest"), Covers(Rect{160, 10, 230, 80}));
}

TEST_F(LayoutTest, ColumnGrowsAroundWrappedTextAndAGrid) {
    BuildCanvas(R"(
- name: Column
  components:
    RectTransform: {anchor: TopLeft, size: [220, 0]}
    VerticalLayoutGroup:
    ContentSizeFitter:
  children:
    - {name: Story, components: {Text: {text: Short}}}
    - name: Grid
      components: {GridLayoutGroup: {cellSize: [100, 30], spacing: 20}}
      children:
        - {name: A, components: {Image: {}}}
        - {name: B, components: {Image: {}}}
        - {name: C, components: {Image: {}}})");
    const float line = PixelsOf("Story").height;
    // Two cells and their spacing fill the width of 220 exactly, so C starts a second row. The
    // grid is then 30 + 20 + 30 high, and C lies at its bottom.
    EXPECT_THAT(PixelsOf("C"), Covers(Rect{0, 720 - line - 80, 100, 30}));
    EXPECT_FLOAT_EQ(PixelsOf("B").x, 120);

    On<Text>("Story").text = "A tale that is much too long for a single line of this column";
    Step();
    // The text wraps because the column fixes its width, and the height must then pass up through
    // the column.
    EXPECT_GT(PixelsOf("Story").height, 2 * line);
    EXPECT_FLOAT_EQ(PixelsOf("Column").height, PixelsOf("Story").height + 80);
}

TEST_F(LayoutTest, TextWithATermFollowsTheLanguage) {
    BuildCanvas("- {name: Label, components: {Text: {term: ui_on}}}");
    EXPECT_EQ(On<Text>("Label").text, "On");
    Service<Localization>().SetLanguage("Spanish");
    // The new language shows at once, without a step.
    EXPECT_EQ(On<Text>("Label").text, "Sí");
}

}  // namespace
}  // namespace reef
