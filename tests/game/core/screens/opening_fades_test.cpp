/*
 * Runs the two opening screens from scene descriptions and samples their images at chosen times.
 * The splash chains its phases through its own callbacks: fade in, a delayed fade out, then its
 * own removal. The curtain waits for a sound, clears, holds and then loads the next scene, all
 * with the game's clock stopped.
 */
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "game/core/screens/screen_fade_in_out.h"
#include "game/core/screens/splash_screen.h"
#include "support/world_test.h"

namespace reef {
namespace {

using OpeningFadesTest = WorldTest;

TEST_F(OpeningFadesTest, TheSplashReadsItsGradientAtOneLessTheSecondsLeft) {
    const Ref<GameObject> splash = Build(R"(
- name: Splash
  components:
    Image: {color: red}
    SplashScreen:
      fadeObjects: [.]
      startupCalls: [{targetBehavior: ".:SplashScreen", callbackMethod: FadeIn}]
      fadeInTime: 2
      fadeInGradient: [[0, black], [1, white]]
      fadeInCompleteCalls: [{targetBehavior: ".:SplashScreen", callbackMethod: FadeOutDelay, floatParameter: "1"}]
      fadeOutTime: 0
      fadeOutCompleteCalls: [{targetBehavior: ".:SplashScreen", callbackMethod: SelfDestruct}]
)");
    // The gradient is read at 1 minus the seconds left. After 0.9 of 2 seconds that is 1 - 1.1,
    // below the first key, so black; after 1.5 it is 1 - 0.5 = 0.5, mid grey.
    RunFor(0.9f);
    EXPECT_EQ(On<Image>("Splash").color, Color::black);
    RunFor(0.6f);
    EXPECT_NEAR(On<Image>("Splash").color.r, 0.5f, 0.03f);
    // The fade ends at 2 seconds and the delay adds 1, so the splash lives at 2.9 and is gone by
    // 3.1.
    RunFor(1.4f);
    EXPECT_TRUE(splash);
    RunFor(0.2f);
    EXPECT_FALSE(splash);
}

TEST_F(OpeningFadesTest, TheIntroWaitsForItsSoundClearsHoldsAndLoadsTheNextScene) {
    ProvideDataFile("scenes/sign_in", "objects: []");
    Build(R"(
- name: Curtain
  components:
    Image: {color: black}
    AudioSource: {clip: sounds/interface#SplashSting}
    ScreenFadeInOut: {m_waitForAudioSource: true, m_audioSource: ., m_preloadCanvas: Preload, NextScene: SignIn}
- name: Preload
)");
    const Ref<Image> curtain = On<Image>("Curtain");
    Clock::SetTimeScale(0);
    // Nothing has played the sound yet, so the curtain must stay opaque however long this lasts.
    RunFor(3);
    EXPECT_EQ(curtain->color.a, 1);

    On<AudioSource>("Curtain").Play();
    ASSERT_TRUE(RunUntil([&] { return !curtain->enabled(); }, 2));
    EXPECT_FALSE(FindObjectNamed("Preload"));
    RunFor(2.9f);
    EXPECT_FALSE(curtain->enabled());
    EXPECT_TRUE(RunUntil([] { return Service<Scenes>().activeScene().name == "SignIn"; }, 3));
}

}  // namespace
}  // namespace reef
