/*
 * Checks the slide, count and credits animations by running the clock and reading positions, texts
 * and sounds. The slide tests share a canvas of three objects: First slides when told to, Second
 * waits for First, and Prize both slides and counts. Their time scale is 0, so they also show that
 * these animations run on unscaled time. The credits tests build their own canvas and watch for
 * its removal.
 */
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/ui/slides/count_animation.h"
#include "game/ui/slides/credit_scroll.h"
#include "game/ui/slides/slide_animation.h"
#include "support/world_test.h"

namespace reef {
namespace {

class SlideTest : public WorldTest {
protected:
    SlideTest() {
        Clock::SetTimeScale(0);
        Build(R"(
          - name: Canvas
            components: {Canvas: {}}
            children:
              - name: First
                components: {RectTransform: {position: [10, 20], size: [400, 300]}, ButtonSlideAnimation: {}}
              - name: Second
                components:
                  RectTransform: {size: [200, 50]}
                  PanelSlideAnimation: {actWhenEnabled: true, slideInFrom: Top, chainAnimation: First}
              - name: Prize
                components:
                  RectTransform: {size: [100, 50]}
                  Text: {text: "1,234"}
                  CountAnimation: {}
                  ButtonSlideAnimation: {})");
    }

    Vector2 PositionOf(std::string_view name) { return On<RectTransform>(name).anchoredPosition(); }
};

TEST_F(SlideTest, ASlideComesInAndCanThenBeSentOutToTheMirroredSide) {
    auto& slide = On<SlideAnimation>("First");
    const EventCounter ins(slide.onSlideInComplete);
    const EventCounter outs(slide.onSlideOutComplete);
    slide.Animate();
    // Animate puts the object at its starting place at once, before a frame has run: x becomes its
    // own width, 400, and y stays at 20.
    EXPECT_THAT(PositionOf("First"), IsNear(Vector2(400, 20), 0.01f));
    RunFor(0.2f);
    EXPECT_THAT(PositionOf("First"), IsNear(Vector2(10, 20), 0.01f));
    EXPECT_FALSE(slide.enabled());

    slide.SetTypeToSlideOut();
    slide.SetSlideToRight();
    slide.Animate();
    RunFor(0.2f);
    EXPECT_THAT(PositionOf("First"), IsNear(Vector2(-400, 20), 0.01f));
    EXPECT_EQ(ins.count, 1);
    EXPECT_EQ(outs.count, 1);
}

TEST_F(SlideTest, ASlideAndThenItsCountAreHeardWhileTheyMove) {
    // The clips last longer than the test, so a source falls silent only when it is stopped.
    Build(R"(
      - {name: Swish, components: {AudioSource: {clip: {length: 9}}}}
      - {name: Rattle, components: {AudioSource: {clip: {length: 9}}}})");
    const auto heard = [&] {
        return std::pair(On<AudioSource>("Swish").isPlaying(), On<AudioSource>("Rattle").isPlaying());
    };
    auto& slide = On<SlideAnimation>("Prize");
    auto& count = On<CountAnimation>("Prize");
    slide.slidingAudioSource = On<AudioSource>("Swish");
    // Prize is 100 wide, so at 200 a second it slides for half a second: still sliding at 0.3 s,
    // counting at 0.8 s.
    slide.animationSpeed = 200;
    count.countingAudioSource = On<AudioSource>("Rattle");
    count.GetNumber();
    slide.Animate();

    RunFor(0.3f);
    EXPECT_EQ(heard(), std::pair(true, false));
    RunFor(0.5f);
    EXPECT_EQ(heard(), std::pair(false, true));
    RunFor(1.5f);
    EXPECT_EQ(heard(), std::pair(false, false));
}

TEST_F(SlideTest, AChainedSlideWaitsForTheOneBeforeIt) {
    RunFor(0.5f);
    // Nothing has started First, so Second still waits its own height, 50, above its place.
    EXPECT_THAT(PositionOf("Second"), IsNear(Vector2(0, 50), 0.01f));

    On<SlideAnimation>("First").Animate();
    RunFor(0.5f);
    EXPECT_THAT(PositionOf("Second"), IsNear(Vector2(0), 0.01f));
    EXPECT_TRUE(On<SlideAnimation>("Second").enabled());
}

TEST_F(SlideTest, ASlideEndsWhenItsCountDoesAndALaterOneNeedNotWait) {
    auto& slide = On<SlideAnimation>("Prize");
    On<CountAnimation>("Prize").GetNumber();
    // GetNumber keeps the figure to count to and sets the text back to 0.
    EXPECT_EQ(On<Text>("Prize").text, "0");
    slide.Animate();
    RunFor(1);
    EXPECT_NEAR(std::stoi(On<Text>("Prize").text), 970, 30);
    // The slide does not report its end while the count on the same object still runs.
    EXPECT_FALSE(slide.endedAnimation);
    RunFor(0.4f);
    EXPECT_EQ(On<Text>("Prize").text, "1234");
    EXPECT_TRUE(slide.endedAnimation);

    // The count is over and GetNumber is not called again, so the slide's own short time is
    // enough.
    slide.Animate();
    RunFor(0.2f);
    EXPECT_TRUE(slide.endedAnimation);
}

TEST_F(SlideTest, ACountReadsItsFigureInTheLanguagesMarks) {
    SetNumberMarks({.group = ".", .decimal = ","});
    On<Text>("Prize").text = "12.345";
    On<CountAnimation>("Prize").GetNumber();
    EXPECT_EQ(On<CountAnimation>("Prize").originalValue, 12345);
    SetNumberMarks({});
}

class CreditsTest : public WorldTest {
protected:
    Ref<GameObject> canvas = Build(R"(
      - name: _ProductionCreditsCanvas
        components:
          Canvas: {}
          CreditScroll: {ProductionCreditsCanvas: ., ScrollPanel: Panel, ScrollSpeed: 1000}
        children:
          - name: Panel
            components: {RectTransform: {anchor: StretchMiddle}, CreditScrollResizer: {m_heightMultiplier: 2}}
          - {name: FadeScreenPanel, components: {Image: {}}})");
};

TEST_F(CreditsTest, TheyWaitBelowTheScreenForTheFadeThenRollAndRemoveThemselves) {
    RunFor(1);
    // The panel is 2560 high with its centre at -1280, so its top edge just touches the bottom of
    // the screen.
    EXPECT_EQ(On<RectTransform>("Panel").height(), 2560);
    EXPECT_THAT(Object("Panel").transform().position(), IsNear(Vector3(640, -1280, 0), 0.1f));

    On<Image>("FadeScreenPanel").SetEnabled(false);
    // At 1000 a second the panel has between 3100 and 3300 units to go: its own 2560 and the rest
    // for the screen.
    RunFor(3.1f);
    ASSERT_TRUE(canvas);
    RunFor(0.2f);
    EXPECT_FALSE(canvas);
}

TEST_F(CreditsTest, TheExitButtonRemovesThemAfterItsDelay) {
    // The fade panel is still enabled, so the roll has not begun and the removal has to come from
    // the button.
    canvas->SendMessage("ExitCreditsButtonClick", 0.5f);
    RunFor(0.4f);
    ASSERT_TRUE(canvas);
    RunFor(0.2f);
    EXPECT_FALSE(canvas);
}

}  // namespace
}  // namespace reef
