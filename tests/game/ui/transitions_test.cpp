/*
 * Checks fades, colour loops, blinking and billboards by running the clock and reading the result.
 * All tests but the one for billboards build a single object through the fixture's Screen and read
 * its components with Get. Where a scene gives no duration, the expected values rest on the
 * component's defaults, so a changed default shows up here.
 */
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/ui/transitions/blink_component.h"
#include "game/ui/transitions/canvas_group_transition.h"
#include "game/ui/transitions/graphic_color_transition.h"
#include "game/ui/transitions/text_fades.h"
#include "support/world_test.h"

namespace reef {
namespace {

class TransitionTest : public WorldTest {
protected:
    template <class T>
    T& Get() {
        return On<T>("Screen");
    }

    void Screen(std::string_view components) {
        // Doubled braces print as one, so "Text: {}" becomes "[{name: Screen, components: {Text:
        // {}}}]".
        Build(fmt::format("[{{name: Screen, components: {{{}}}}}]", components));
    }
};

TEST_F(TransitionTest, AFadeShowsItsCanvasAndRunsWhileTheGameIsPaused) {
    Screen("Canvas: {enabled: false}, CanvasGroup: {}, CanvasGroupTransition: {transitionDelay: 0.5}");
    const EventCounter ends(Get<CanvasGroupTransition>().onTransitionCompelte);
    Clock::SetTimeScale(0);
    EXPECT_EQ(Get<CanvasGroup>().alpha, 0) << "it could be drawn before it starts";
    EXPECT_FALSE(Get<Canvas>().enabled());

    RunFor(0.4f);
    // The canvas comes on during the delay but stays transparent until the 0.5 s are over.
    EXPECT_TRUE(Get<Canvas>().enabled());
    EXPECT_EQ(Get<CanvasGroup>().alpha, 0);
    RunFor(0.35f);
    EXPECT_NEAR(Get<CanvasGroup>().alpha, 0.5f, 0.1f);
    RunFor(1);
    EXPECT_EQ(Get<CanvasGroup>().alpha, 1);
    EXPECT_EQ(ends.count, 1);
}

TEST_F(TransitionTest, AFadeStopsWhenDisabledStartsOverWhenEnabledAndCanBeSkipped) {
    Screen("CanvasGroup: {}, CanvasGroupTransition: {alphaCurve: [[0, 1], [1, 0]], transitionTime: 2}");
    auto& fade = Get<CanvasGroupTransition>();
    const EventCounter ends(fade.onTransitionCompelte);
    RunFor(1);
    fade.SetEnabled(false);
    RunFor(2);
    // The two seconds spent disabled do not count: one second of the fade's two has run, so the
    // alpha rests halfway.
    EXPECT_NEAR(Get<CanvasGroup>().alpha, 0.5f, 0.05f);

    fade.SetEnabled(true);
    // Read before a frame has run: enabling puts the fade back to the start of its curve at once.
    EXPECT_EQ(Get<CanvasGroup>().alpha, 1);
    Step(3);
    fade.SetEval(1);
    Step();
    EXPECT_EQ(Get<CanvasGroup>().alpha, 0);
    EXPECT_EQ(ends.count, 1);
}

TEST_F(TransitionTest, AColourLoopRaisesItsEventForEachPassAndOnceMoreWhenStopped) {
    Screen("Image: {}, GraphicColorTransition: {colorOverTime: [[0, red], [1, blue]]}");
    const EventCounter passes(Get<GraphicColorTransition>().eventTransitionComplete);
    EXPECT_EQ(Get<Image>().color, Color::red);

    RunFor(2.5f);
    // At one second a pass, 2.5 s make two passes and half of a third, which is halfway to blue.
    EXPECT_EQ(passes.count, 2);
    EXPECT_NEAR(Get<Image>().color.b, 0.5f, 0.1f);

    Get<GraphicColorTransition>().Stop();
    RunFor(2);
    // A loop still running would have added two events in these two seconds; Stop allows one and
    // leaves the last colour.
    EXPECT_EQ(passes.count, 3);
    EXPECT_EQ(Get<Image>().color, Color::blue);
}

TEST_F(TransitionTest, ATextHoldsItsColourThenFadesAndCanBeReset) {
    Screen("Text: {}, TextColorFade: {}");
    RunFor(0.9f);
    EXPECT_EQ(Get<Text>().color, Color::white);
    RunFor(1.1f);
    // The colour holds for one second and then decays exponentially, so after one more second
    // exp(-1), about 0.37, is left.
    EXPECT_NEAR(Get<Text>().color.a, std::exp(-1.0f), 0.03f);

    Get<TextColorFade>().ResetColor();
    RunFor(0.5f);
    EXPECT_EQ(Get<Text>().color, Color::white);
}

TEST_F(TransitionTest, ATextCyclesThroughItsGradientAgainAndAgain) {
    Screen("Text: {}, FadeCycleRichText: {startDelay: 0.25, colorCycle: [[0, black], [1, white]]}");
    RunFor(2.75f);
    // Less the delay of 0.25 s, 2.5 s have run: two cycles and half of a third.
    EXPECT_NEAR(Get<Text>().color.r, 0.5f, 0.08f);
}

TEST_F(TransitionTest, BlinkingKeepsItsRhythmHoweverOftenItIsEnabledAndWaitsForItsCanvas) {
    Screen("Canvas: {}, Image: {}, BlinkComponent: {target: '.:Image'}");
    Get<BlinkComponent>().Enable();
    RunFor(0.2f);
    // Enabling again must not start a second rhythm beside the first, which could switch the image
    // back on before it is looked at.
    Get<BlinkComponent>().Enable();
    RunFor(1.1f);
    EXPECT_FALSE(Get<Image>().enabled());

    Get<Canvas>().SetEnabled(false);
    RunFor(1.5f);
    EXPECT_TRUE(Get<Image>().enabled());

    Get<Canvas>().SetEnabled(true);
    RunFor(0.5f);
    Get<BlinkComponent>().Disable();
    // RunUntil gives false when the three seconds pass without the image going off.
    EXPECT_FALSE(RunUntil([this] { return !Get<Image>().enabled(); }, 3));
}

TEST_F(TransitionTest, ABillboardLooksAwayFromTheCameraAndCanStayUpright) {
    Build(R"(
      - {name: Camera, tag: MainCamera, components: {Camera: {}}}
      - {name: Free, position: [3, 4, 0], components: {FaceCamera: {}}}
      - {name: Upright, position: [3, 4, 0], components: {FaceCamera: {lockXRotation: true}}})");
    Step();

    // The camera stands at the origin, so the direction away from it is (3, 4, 0) / 5. With the
    // tilt locked, only the x part is left.
    EXPECT_THAT(Object("Free").transform().forward(), IsNear(Vector3(0.6f, 0.8f, 0), 1e-3f));
    EXPECT_THAT(Object("Upright").transform().forward(), IsNear(kRight, 1e-3f));
}

TEST_F(TransitionTest, ARelayRunsTheFadeOfAnotherObject) {
    Screen("CanvasGroup: {}, CanvasGroupTransition: {enabled: false, alphaCurve: [[0, 1], [1, 0]]}");
    auto& relay = Make<EnableCanvasGroupTransition>();
    relay.canvasGroupObject = Object("Screen");
    RunFor(1);
    EXPECT_EQ(Get<CanvasGroup>().alpha, 1);
    relay.EnableCanvasGroup();
    RunFor(1);
    EXPECT_EQ(Get<CanvasGroup>().alpha, 0);
}

}  // namespace
}  // namespace reef
