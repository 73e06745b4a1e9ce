/*
 * Checks small components one at a time: timed removal, leaving a parent, mouse look, sweeping,
 * facing, effects, one-shot sounds, texture scrolling, fog and displays. Each test builds its
 * objects in code or from scene text, lets time pass with Step or RunFor, and then reads
 * transforms, components or services. Several tests hold a Ref to an object and use the fact that
 * it turns false once the object is destroyed. Where the time scale is halved, RunFor still counts
 * real seconds, which tells game time from real time.
 */
#include "engine/audio/audio_source.h"
#include "engine/input/display.h"
#include "engine/input/input.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "game/core/behaviours/auto_sweep.h"
#include "game/core/behaviours/destroy_on_timer.h"
#include "game/core/behaviours/disable_fog_on_render.h"
#include "game/core/behaviours/mouse_look_hose.h"
#include "game/core/behaviours/move_to_root.h"
#include "game/core/behaviours/multi_display.h"
#include "game/core/behaviours/particle_system_destuctor.h"
#include "game/core/behaviours/scroll_uv_hose.h"
#include "support/world_test.h"

namespace reef {
namespace {

class BehavioursTest : public WorldTest {};

TEST_F(BehavioursTest, ABodyLiesStillForTheDelaySetAfterAddingThenSinksAndIsGone) {
    Ref<GameObject> body = GameObject::Create("Body");
    auto& timer = body->AddComponent<DestroyOnTimer>();
    // The fields are set after AddComponent has returned, so the timer must not fix its schedule
    // while it is being added.
    timer.delayTime = 30;
    timer.transitionVector = {0, -2, 0};
    timer.transitionTime = 5;

    RunFor(29.9f);
    EXPECT_EQ(body->transform().position(), Vector3());
    RunFor(5);
    // At 34.9 s the sinking has lasted 4.9 of its 5 seconds. The body nears its offset
    // exponentially, with transitionTime as the time constant, so it has covered about 1 - 1/e of
    // the 2 units, or 1.26, and not the whole way.
    EXPECT_NEAR(body->transform().position().y, -2 * (1 - 1 / std::numbers::e), 0.03);
    RunFor(0.2f);
    // 35.1 s have passed, just over the 30 of delay plus the 5 of transition.
    EXPECT_FALSE(body);
}

TEST_F(BehavioursTest, WithoutATransitionRemovalFollowsTheDelayInGameTime) {
    // The first timer has a duration but no vector, the second a vector but no duration. Neither
    // makes a transition, so both go right after the delay, as the plain LifeTime does.
    const Ref<Component> timers[] = {Make<DestroyOnTimer>("delayTime: 1, transitionTime: 5"),
                                     Make<DestroyOnTimer>("delayTime: 1, transitionVector: [0, 1, 0]"),
                                     Make<LifeTime>("Lifetime: 1")};
    Clock::SetTimeScale(0.5f);
    // At half speed 1.9 real seconds are 0.95 game seconds, just short of the delay of 1. The
    // further 0.2 brings the total to 1.05.
    RunFor(1.9f);
    for (const auto& timer : timers) EXPECT_TRUE(timer);
    RunFor(0.2f);
    for (const auto& timer : timers) EXPECT_FALSE(timer);
}

TEST_F(BehavioursTest, AnObjectLeavesItsParentInPlaceAndIsPutBack) {
    Build(
        "[{name: School, position: [5, 0, 0], children: [{name: Fish, position: [0, 1, 0], components: {MoveToRoot: "
        "}}]}]");
    Transform& fish = Object("Fish").transform();
    Step();
    EXPECT_FALSE(fish.parent());
    EXPECT_EQ(fish.position(), Vector3(5, 1, 0));

    const EventCounter resets(On<MoveToRoot>("Fish").onReset);
    // The school moves while the fish is detached. Reset therefore has to restore the local offset
    // (0, 1, 0) under the parent's present place, giving (9, 1, 0) and not the (5, 1, 0) where the
    // fish was.
    Object("School").transform().SetPosition({9, 0, 0});
    On<MoveToRoot>("Fish").Reset();
    EXPECT_EQ(fish.position(), Vector3(9, 1, 0));
    EXPECT_EQ(resets.count, 1);
}

TEST_F(BehavioursTest, MouseLookKeepsToItsAxesAndItsTiltLimit) {
    // Six steps with the axis held at 1 turn the view by 90 degrees, or 15 a step, while the tilt
    // ends at its limit of 60 upward. The single-axis cases show that the other axis stays at
    // zero.
    const std::pair<const char*, Vector3> cases[] = {
        {"MouseXAndY", {-60, 90, 0}}, {"MouseX", {0, 90, 0}}, {"MouseY", {-60, 0, 0}}};
    Service<Input>().SetVirtualAxis("Mouse X", 1);
    Service<Input>().SetVirtualAxis("Mouse Y", 1);
    Step();
    for (const auto& [axes, angles] : cases) {
        auto& look = Make<MouseLook_Hose>(fmt::format("axes: {}", axes));
        Step(6);
        EXPECT_THAT(look.transform().forward(), IsNear(Euler(angles) * kForward, 0.01f)) << axes;
    }
}

TEST_F(BehavioursTest, AReversedTiltLimitOrDurationRangeIsRefusedWhereItsUpperEndWasWritten) {
    // Equal limits are a valid range; only an upper end below the lower one is refused.
    EXPECT_NO_THROW(Build("- {components: {MouseLook_Hose: {minimumY: 5, maximumY: 5}}}"));
    // The line breaks in the scenes matter: the upper value stands on the third line, and the
    // message has to name that line and not the one where the object or component begins.
    const std::pair<const char*, const char*> cases[] = {
        {"- name: Look\n  components: {MouseLook_Hose: {minimumY: 30,\n    maximumY: -30}}",
         "(text):3: object \"Look\": maximumY is -30, but it has to be at least minimumY, which is 30"},
        {"- name: Fire\n  components: {ParticleSystemDestuctor: {minDuration: 4,\n    maxDuration: 2}}",
         "(text):3: object \"Fire\": maxDuration is 2, but it has to be at least minDuration, which is 4"},
    };
    for (const auto& [scene, problem] : cases)
        EXPECT_THAT([&] { Build(scene); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(problem))) << scene;
}

TEST_F(BehavioursTest, ASweepSwingsInRealTimeAndMovesInGameTime) {
    auto& sweep = Make<AutoSweep>(R"(moveUnitsPerSecond: {space: World, speed: [2, 0, 0]},
        rotateDegreesPerSecond: {speed: [0, 1, 0], limits: {minimum: [0, 10, 0], maximum: [0, 50, 0]}})");
    Clock::SetTimeScale(0.5f);
    // The swing takes two real seconds around the middle of its limits, 30: up to 50 after half a
    // second, back to 30, down to 10, and to 30 again. Were it driven by game time, it would be
    // only half as far along at each reading.
    for (const float yaw : {50.0f, 30.0f, 10.0f, 30.0f}) {
        RunFor(0.5f);
        EXPECT_NEAR(sweep.transform().eulerAngles().y, yaw, 0.5f);
    }
    // Two real seconds at half speed are one game second, which at 2 units per second gives 2
    // units.
    EXPECT_THAT(sweep.transform().position(), IsNear(Vector3(2, 0, 0), 0.05f));
}

TEST_F(BehavioursTest, ObjectsFaceTheCameraKeepARotationAndStandOnTheSlope) {
    // The camera lies along +x from the sign, so facing it would point the sign right, and the
    // offset of 180 degrees turns that to the left. The needle's own rotation is replaced, not
    // added to: a yaw of 90 alone points it right. The coral stands above a box tilted by 30
    // degrees and has to take over its up direction.
    Build(R"(
      - {name: Camera, tag: MainCamera, position: [10, 0, 0], components: {Camera: }}
      - {name: Sign, components: {AutofaceCamera: {rotationOffset: [0, 180, 0]}}}
      - {name: Needle, rotation: [20, 30, 40], components: {LockRotation: {lockRotation: [0, 90, 0]}}}
      - {name: Slope, position: [0, -5, 0], rotation: [0, 0, 30], scale: 3, components: {BoxCollider: }}
      - {name: Coral, components: {AlignToSurface: }})");
    Step();
    EXPECT_THAT(Object("Sign").transform().forward(), IsNear(-kRight, 0.001f));
    EXPECT_THAT(Object("Needle").transform().forward(), IsNear(kRight, 0.001f));
    EXPECT_THAT(Object("Coral").transform().up(), IsNear(Object("Slope").transform().up(), 0.02f));
}

TEST_F(BehavioursTest, AnEffectStoppedEarlyEndsItsEmissionAndOutlivesItsLongestParticle) {
    // Fire's particles live 1 second and those of its child Smoke 2, so the wait after Stop has to
    // take the children into account.
    Ref<GameObject> effect = Build(R"(
      - name: Fire
        components: {ParticleSystemDestuctor: , ParticleSystem: {startLifetime: [1, 1]}}
        children: [{name: Smoke, components: {ParticleSystem: {startLifetime: [2, 2]}}}])");
    RunFor(0.5f);
    On<ParticleSystemDestuctor>("Fire").Stop();
    RunFor(1.9f);
    // 1.9 s after Stop the child still exists but emits nothing; at 2.1 s the last particle's life
    // is over and the whole effect is gone.
    EXPECT_FALSE(On<ParticleSystem>("Smoke").emissionEnabled);
    RunFor(0.2f);
    EXPECT_FALSE(effect);
}

TEST_F(BehavioursTest, AOneShotTidiesUpAndItsObjectGoesOnlyWhenTheReferenceHasPlayed) {
    // The two shots differ only in whether the object's own AudioSource plays. The doubled braces
    // are literal ones for fmt, and the inner {} receives the settings of that source.
    const auto oneShot = [&](std::string_view source) -> Ref<GameObject> {
        return Build(
            fmt::format("[{{name: Shot, components: {{AudioSource: {{{}}}, OneShotAudio: "
                        "{{audioClipPlaylist: sounds/shark#Bites, destroyOnFinish: true}}}}}}]",
                        source));
    };
    const auto stays = oneShot("clip: sounds/shark#Bite1");
    const auto goes = oneShot("clip: sounds/shark#Bite1, playOnStart: true");
    // One source is the object's own and the other was added for the one-shot. After a second the
    // added one is removed, but the object remains despite destroyOnFinish, because its own source
    // never played.
    EXPECT_EQ(stays->GetComponents<AudioSource>().size(), 2u);
    RunFor(1);
    EXPECT_EQ(stays->GetComponents<AudioSource>().size(), 1u);
    EXPECT_FALSE(goes);
}

TEST_F(BehavioursTest, ATextureScrollsUntilSwitchedOffAndNeedsARenderer) {
    Build("[{name: Stream, components: {MeshRenderer: , ScrollUV_Hose: {verticalScrollSpeed: 1}}}]");
    auto& bare = Make<ScrollUV_Hose>();
    RunFor(2);
    // The trigger stops the scrolling after 2 seconds, so the third second adds nothing and the
    // vertical offset stays at 1 per second times 2.
    On<ScrollUV_Hose>("Stream").DoActivateTrigger();
    RunFor(1);
    EXPECT_THAT(On<Renderer>("Stream").material()->mainTextureOffset, IsNear(Vector2(0.5f, 2), 0.03f));
    // Without a renderer the component switches itself off.
    EXPECT_FALSE(bare.enabled());
}

TEST_F(BehavioursTest, FogIsOffOnlyWhileItsCameraDraws) {
    // Both settings are tried because drawing has to restore the earlier value, and not simply
    // turn the fog on again.
    for (const bool fog : {true, false}) {
        Service<RenderSettings>().fog = fog;
        CameraListener& listener = Make<DisableFogOnRender>();
        listener.BeforeRender();
        EXPECT_FALSE(Service<RenderSettings>().fog);
        listener.AfterRender();
        EXPECT_EQ(Service<RenderSettings>().fog, fog);
    }
}

TEST_F(BehavioursTest, ASecondDisplayIsUsedOnlyWhenItIsThereAndWanted) {
    // Each row gives the displays connected, whether several are wanted, and how many end up
    // active. With three connected and wanted, still only two are used.
    for (const auto& [connected, wanted, used] : {std::tuple(1, true, 1u), {3, false, 1u}, {3, true, 2u}}) {
        Restart();
        Service<Display>().displayCount = connected;
        Make<MultiDisplay>().useMultipleDisplays = wanted;
        Step();
        EXPECT_EQ(Service<Display>().activeDisplays.size(), used) << connected << " " << wanted;
    }
}

}  // namespace
}  // namespace reef
