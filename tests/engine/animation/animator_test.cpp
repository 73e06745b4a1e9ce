/*
 * Builds a small creature from definitions in text, steps the world by quarter seconds and checks
 * what its Animator or Animation does to it. The creature carries a probe, whose fields can be
 * keyed and which counts events, and has a child named Jaw for keyed transforms. The expected
 * numbers follow from the step: four of them make one second of a clip at speed 1.
 */
#include "engine/animation/animator.h"

#include "support/world_test.h"

namespace reef {

/// Something to key and to send events to.
class AnimatedProbe : public Component {
public:
    Color color = Color::white;
    int frame = 0;
    // Described like the other fields, yet a track cannot key its elements; the test of unbound
    // tracks relies on that.
    std::vector<float> list{0};
    int snaps = 0;

    void Snap() { ++snaps; }
    // Destroys the object at once, while the Animator that raised the event is still at work.
    void Vanish() { DestroyNow(gameObject()); }

    // Definitions reach members by these names, as AnimatedProbe.color.a in a track or Snap in an
    // event. The counter is left out, since just the tests read it.
    DESCRIBE(AnimatedProbe, FIELDS(color, frame, list), OPERATIONS(Snap, Vanish))
};

REGISTER(AnimatedProbe)

namespace {

// Swim comes first and is the state an Animator starts in. In Dead, Vanish stands before Snap at
// the same time, so that Snap comes due when its receiver is gone.
constexpr std::string_view kControllers = R"(
Eel:
  type: AnimatorController
  floats: {speed: 1, turn: 0}
  bools: {tired: false}
  triggers: [bite, die]
  states:
    - name: Swim
      tag: Locomotion
      speedParameter: speed
      clip:
        loop: true
        length: 1
        rootVelocity: [0, 0, 2]
        events: [[0, Snap]]
        tracks:
          - {path: Jaw, property: scale, drivenBy: turn, ease: Linear, keys: [[-1, 0], [1, 2]]}
      transitions:
        - {to: Bite, when: [bite, speed < 3], duration: 0.5}
        - {to: Rest, when: [tired], exitTime: 0.5}
    - name: Bite
      tag: Interact
      clip:
        length: 1
        events: [[1, Snap]]
        tracks:
          - {path: Jaw, property: position, keys: [[0, 0, 9, 0]]}
      transitions: [{to: Swim}]
    - name: Rest
      transitions: [{to: Swim, when: [not tired]}]
    - name: Dead
      clip: {events: [[2, Vanish], [2, Snap]]}
  anyState:
    - {to: Dead, when: [die], duration: 0.5}
Flash:
  type: AnimationClip
  tracks:
    - {property: AnimatedProbe.color.a, ease: Linear, keys: [[0, 1], [1, 0]]}
    - {property: AnimatedProbe.frame, ease: Linear, keys: [[0, 0], [1, 8]]}
    - {property: AnimatedProbe.enabled, keys: [[0, 0]]}
    - {path: Jaw, property: active, keys: [[0.5, 1], [0.6, 0]]}
    - {path: Jaw, property: rotation, ease: Linear, keys: [[0, 0], [1, 0, 360, 0]]}
)";

class AnimatorTest : public WorldTest {
protected:
    AnimatorTest() {
        frameTime = 0.25f;
        ProvideDataFile("definitions/test", std::string(kControllers));
    }

    // Pastes the given component in beside the probe. An Animation is found as an Animator too,
    // and its test casts it back.
    Animator& Creature(std::string_view animator = "Animator: {controller: definitions/test#Eel}") {
        const GameObject& object = Build(fmt::format(
            "[{{name: Eel, components: {{AnimatedProbe: {{}}, {}}}, children: [{{name: Jaw, position: [0, 1, 0]}}]}}]",
            animator));
        probe = object.GetComponent<AnimatedProbe>();
        jaw = object.transform().child(0);
        return *object.GetComponent<Animator>();
    }

    // Becomes null when the object is destroyed, which one test waits for.
    Ref<AnimatedProbe> probe;
    Ref<Transform> jaw;
};

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndIsUsedUpByIt) {
    Animator& animator = Creature();
    // Bite also needs a speed below 3, so at 4 the trigger has to stay set and wait.
    animator.SetFloat("speed", 4);
    animator.SetTrigger("bite");
    animator.SetTrigger("unknown");
    Step(2);
    EXPECT_TRUE(animator.IsInStateTagged("Locomotion"));

    animator.SetFloat(StringToHash("speed"), 1);
    Step();
    EXPECT_TRUE(animator.IsInStateTagged("Interact") && animator.IsInTransition());
    Step(3);
    EXPECT_FALSE(animator.IsInTransition());
    // Bite began with the step before these three, and 0.75 of its one second has passed.
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.75f);
    Step(2);
    EXPECT_TRUE(animator.IsInState("Swim"));
}

TEST_F(AnimatorTest, ALoopIsLeftAtItsExitTimeOfALaterPass) {
    Animator& animator = Creature();
    Step(3);
    // The clip is at 0.75 by now, past the exit time of 0.5. Two more steps reach 1.25, still too
    // early in the second pass, and the third reaches 1.5.
    animator.SetBool("tired", true);
    Step(2);
    EXPECT_EQ(animator.stateName(), "Swim");
    Step();
    EXPECT_EQ(animator.stateName(), "Rest");

    animator.SetBool("tired", false);
    Step();
    EXPECT_EQ(animator.stateName(), "Swim");
}

TEST_F(AnimatorTest, CrossFadesBlendWithTheRestPoseAndDoNotJumpWhenCutShort) {
    Animator& animator = Creature();
    animator.SetTrigger("bite");
    Step(2);
    // Halfway through the fade, between the rest height of 1 and the 9 that Bite keys.
    EXPECT_FLOAT_EQ(jaw->localPosition().y, 5);

    // Cuts the first fade short. The new one has to start from the 5 on show, and as Dead does not
    // key Jaw it leads back to 1 by way of 3.
    animator.CrossFade("Dead", 0.5f);
    Step();
    EXPECT_FLOAT_EQ(jaw->localPosition().y, 3);
    Step();
    EXPECT_FLOAT_EQ(jaw->localPosition().y, 1);
}

TEST_F(AnimatorTest, EveryEventIsRaisedOnceForEachPassAtAnySpeed) {
    Animator& animator = Creature();
    Step(5);
    // The event at 0 was raised at the start and again at 1 second.
    EXPECT_EQ(probe->snaps, 2);

    // One step now covers 3 seconds, from 1.25 to 4.25, and passes the loop's start at 2, 3 and 4.
    animator.SetFloat("speed", 12);
    Step();
    EXPECT_EQ(probe->snaps, 5);

    animator.Play("Bite", 0.75f);
    Step();
    EXPECT_EQ(probe->snaps, 6);
}

TEST_F(AnimatorTest, AnEventMayDestroyTheAnimator) {
    Creature().SetTrigger("die");
    EXPECT_TRUE(RunUntil([this] { return !probe; }, 3));
    // The Snap that shares its time with Vanish must be dropped quietly.
    EXPECT_EQ(Logged("nothing receives"), 0);
}

TEST_F(AnimatorTest, DisablingHoldsItAndDeactivatingStartsItAfresh) {
    Animator& animator = Creature();
    animator.Play("Bite");
    Step();
    animator.SetEnabled(false);
    Step(8);
    animator.SetEnabled(true);
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    Step();
    // A quarter second before the pause and one after it; the eight disabled steps do not count.
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);

    animator.gameObject().SetActive(false);
    animator.gameObject().SetActive(true);
    Step();
    EXPECT_EQ(animator.stateName(), "Swim");
    EXPECT_FLOAT_EQ(jaw->localPosition().y, 1);
}

TEST_F(AnimatorTest, TakingTheControllerAwayPutsWhatItKeyedBackToRest) {
    Animator& animator = Creature();
    animator.SetFloat("turn", 0.5f);
    Step();
    // The track is driven by turn instead of time: 0.5 lies three quarters of the way from -1 to
    // 1, which gives 1.5 between 0 and 2.
    EXPECT_EQ(jaw->localScale(), Vector3(1.5f));

    animator.controller = nullptr;
    Step();
    EXPECT_EQ(jaw->localScale(), Vector3(1));
}

TEST_F(AnimatorTest, RootMotionIsLeftToAListenerWhenThereIsOne) {
    Animator& animator = Creature("Animator: {controller: definitions/test#Eel, applyRootMotion: true}");
    animator.transform().SetEulerAngles({0, 90, 0});
    Step(2);
    EXPECT_THAT(animator.transform().position(), IsNear(Vector3(1, 0, 0), 1e-4f));

    Vector3 offered;
    animator.rootMotionPass.AddListener(&owner, [&] { offered = animator.rootPosition(); });
    Step(2);
    // Half a second at 2 units a second brought the object to 1. With a listener it is not moved
    // any more, so each step offers 1.5 anew and the second does not reach 2.
    EXPECT_THAT(offered, IsNear(Vector3(1.5f, 0, 0), 1e-4f));
}

TEST_F(AnimatorTest, LookingTurnsTheHeadByItsWeightWithoutAddingUp) {
    Animator& animator = Creature("Animator: {controller: definitions/test#Eel, lookAt: {head: Jaw}}");
    animator.lookAtPass.AddListener(&owner, [&] { animator.lookAtPosition = {5, 1, -5}; });
    animator.lookAtWeights = {.overall = 1, .head = 0.5f, .clamp = 0.5f};
    Step(3);
    // The target lies 135 degrees to the right. The clamp holds the turn at 90, and the head's
    // weight halves it. Three steps give the same as one, because the turn does not build on the
    // last frame's.
    EXPECT_NEAR(jaw->eulerAngles().y, 45, 0.1f);

    animator.lookAtWeights.overall = 0;
    Step();
    EXPECT_THAT(jaw->forward(), IsNear(kForward, 1e-4f));
}

TEST_F(AnimatorTest, ASingleClipKeysFieldsInRealTimeUntilItsEnd) {
    auto& animation =
        static_cast<Animation&>(Creature("Animation: {clip: definitions/test#Flash, useUnscaledTime: true}"));
    // With the game's time stopped, just the unscaled clock can move the clip.
    Clock::SetTimeScale(0);
    Step();
    EXPECT_EQ(probe->color, Color::white.WithAlpha(0.75f));
    // A quarter of the way from 0 to 8; the alpha and the rotation are a quarter through as well.
    EXPECT_EQ(probe->frame, 2);
    EXPECT_FALSE(probe->enabled());
    EXPECT_THAT(jaw->forward(), IsNear(kRight, 1e-4f));
    EXPECT_TRUE(animation.isPlaying());

    Step(3);
    EXPECT_FALSE(jaw->gameObject().activeSelf());
    EXPECT_FALSE(animation.isPlaying());
}

TEST_F(AnimatorTest, ATrackThatCannotBeBoundIsReportedOnce) {
    AllowErrors("cannot animate");
    int reports = 0;
    for (const char* track : {"path: Fin, property: scale", "property: Nothing.x", "property: AnimatedProbe.hue",
                              "property: AnimatedProbe.list.0", "property: Transform.childCount"}) {
        Creature(fmt::format("Animation: {{clip: {{tracks: [{{{}, keys: [[0, 1]]}}]}}}}", track));
        Step(2);
        // The count runs on over all tracks, so each may add just one report in its two steps.
        EXPECT_EQ(Logged("cannot animate"), ++reports) << track;
    }
}

TEST_F(AnimatorTest, FaultyControllersAreRefusedWhenRead) {
    // An unknown target, an undeclared condition, a comparison with no number, a track without
    // keys and an event beyond the clip's end.
    for (const char* state : {"transitions: [{to: Nowhere}]", "transitions: [{to: A, when: [ghost]}]",
                              "transitions: [{to: A, when: [x > y]}]", "clip: {tracks: [{property: scale}]}",
                              "clip: {length: 1, events: [[2, Snap]]}"}) {
        EXPECT_THROW(Creature(fmt::format("Animator: {{controller: {{states: [{{name: A, {}}}]}}}}", state)), DataError)
            << state;
    }
}

}  // namespace
}  // namespace reef
