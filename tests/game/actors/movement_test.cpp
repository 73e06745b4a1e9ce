/*
 * Checks how creatures move and how that movement reaches their animation. A navigator steers an
 * agent over a navigation mesh, its speed feeds an animator parameter, and a change of speed
 * selects which list of triggers is applied. Two further tests drive the trigger lists and the
 * turning of the head on bare puppets without an actor. Timing matters throughout, as most checks
 * look at a state in the middle of a movement.
 */
#include <set>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/actors/actor_world.h"
#include "game/actors/movement/tarvo_actor_look_at.h"
#include "game/actors/movement/tarvo_animator.h"
#include "game/actors/movement/tarvo_navigator.h"

namespace reef {
namespace {

using ActorMovementTest = ActorWorld;

// The floor lies at -3 and the agent's base offset is 3, so the walker stays at a height of 0 and
// its distance to the post can be compared directly.
TEST_F(ActorMovementTest, ACreatureWalksToItsWaypointAndAPauseSpoilsNothing) {
    Build(R"(
- {name: Floor, position: [-50, -3, -50], components: {Terrain: , NavMesh: }}
- {name: Post, position: [20, 0, 0], components: {TarvoActorWaypoint: }}
)");
    TarvoActor& walker = Spawn("hunter", "components: {NavMeshAgent: {baseOffset: 3}}");
    walker.navigator->SetTarget({.transform = Object("Post").transform()});
    RunFor(0.9f);
    EXPECT_EQ(walker.transform().position(), Vector3()) << "its agent is not yet on";

    RunFor(2);
    EXPECT_NEAR(walker.animator->GetFloat("moveSpeed"), 3.5f, 0.05f);
    // No time passes in these three frames. A speed worked out as distance over elapsed time would
    // become zero or invalid here, so the last value has to be kept.
    Clock::SetTimeScale(0);
    Step(3);
    EXPECT_NEAR(walker.navigator->agentMoveVelocity, 3.5f, 0.05f);
    Clock::SetTimeScale(1);

    RunFor(6);
    // The walker stops about 1.5 short of the post. The 18.5 units take some 5.3 seconds at 3.5
    // per second, well within the time allowed.
    EXPECT_NEAR(Distance(walker.transform().position(), {20, 0, 0}), 1.5f, 0.1f);
    EXPECT_EQ(walker.actionState, TarvoActor::ActionStates::Interacting);
    EXPECT_EQ(walker.navigator->agentMoveVelocity, 0);
    EXPECT_TRUE(walker.navigator->AgentDone());

    // The waypoint is released first so that it does not compete with the random destination.
    walker.navigator->ResetTarget();
    RunFor(0.5f);
    walker.navigator->SetRandomAgentDestination({-30, 0, 0}, 8);
    RunFor(0.5f);
    EXPECT_LE(Distance(walker.navigator->navMeshAgent->destination(), {-30, 0, 0}), 16);
}

// Each list sets gait to its own number, so the value read back tells which list was applied. The
// long reaction time keeps the hunter from changing its readiness by itself during the test.
TEST_F(ActorMovementTest, AChangeOfSpeedPlaysTheGaitThatSuitsIt) {
    using enum TarvoActor::ReadinessStates;
    Spawn("player", "position: [0, 0, 90]");
    TarvoActor& hunter = Spawn("hunter", R"(components: {TarvoActor: {reactionTime: [99, 99]},
        Animator: {controller: {integers: {gait: 0}, states: [{name: Swim, tag: Locomotion}]}},
        TarvoAnimator: {idleTriggers: [{parameterType: Int, parameterName: gait, intValue: 1}],
                        roamTriggers: [{parameterType: Int, parameterName: gait, intValue: 2}],
                        chaseTriggers: [{parameterType: Int, parameterName: gait, intValue: 3}]}})");
    const auto gaitPlayedWhen = [&](TarvoActor::ReadinessStates readiness) {
        hunter.readinessState = readiness;
        // Cleared before the frame, so a 0 afterwards means that no list was applied.
        hunter.animator->SetInteger("gait", 0);
        Step();
        return hunter.animator->GetInteger("gait");
    };
    EXPECT_EQ(gaitPlayedWhen(Aggro), 3);
    EXPECT_EQ(gaitPlayedWhen(Aggro), 0) << "its speed has not changed";
    EXPECT_EQ(gaitPlayedWhen(Distracted), 1);
    // Speed decides, not readiness alone: an aggressive hunter whose run is slower than its walk
    // gets the roaming gait.
    hunter.navigator->runSpeed = 2;
    EXPECT_EQ(gaitPlayedWhen(Aggro), 2) << "slower than a walk";
}

// Entries without triggerOdds are applied on every call, and of the Random ones exactly one is.
// Their values 1, 2 and 4 make each sum unique: two at once would give 3, 5 or 6, and none would
// give 0.
TEST_F(ActorMovementTest, AListAppliesAllItsFixedActionsAndOneOfTheOthers) {
    Build(R"(
- name: Puppet
  components:
    Animator:
      controller: {floats: {a: 0, b: 0, c: 0}, integers: {n: 0}, bools: {on: false}, states: [{name: Rest}, {name: Bow}]}
    TarvoAnimator:
      tauntTriggers:
        - {parameterType: State, parameterName: Bow}
        - {parameterType: Bool, parameterName: on, stringValue: tRuE}
        - {parameterType: IntRange, parameterName: n, intRange: [2, 5]}
        - {triggerOdds: Random, parameterType: Float, parameterName: a, floatValue: 1}
        - {triggerOdds: Random, parameterType: Int, parameterName: b, intValue: 2}
        - {triggerOdds: Random, parameterType: FloatRange, parameterName: c, floatRange: [4, 4]}
)");
    auto& puppet = On<TarvoAnimator>("Puppet");
    std::set<float> sums;
    std::set<int> integers;
    // With three equal choices, the chance that one is missed in 60 rounds is negligible.
    for (int round = 0; round < 60; ++round) {
        // Resets the floats because a value set in an earlier round would otherwise remain and
        // spoil the sum.
        for (const char* name : {"a", "b", "c"}) puppet.SetFloat(name, 0);
        puppet.ProcessAnimatorParameterList(puppet.tauntTriggers, 0.25f);
        sums.insert(puppet.GetFloat("a") + puppet.GetFloat("b") + puppet.GetFloat("c"));
        integers.insert(puppet.GetInteger("n"));
    }
    EXPECT_THAT(sums, testing::ElementsAre(1, 2, 4));
    // The upper end of an integer range is excluded, so [2, 5] yields 2, 3 and 4.
    EXPECT_THAT(integers, testing::ElementsAre(2, 3, 4));
    EXPECT_TRUE(puppet.GetBool("on") && puppet.IsCurrentStateName("Bow"));
    // The second argument is where the state begins. No frame has run since, so it is still
    // exactly 0.25.
    EXPECT_EQ(puppet.animator->normalizedTime(), 0.25f);
}

// The target's height of 30 is ignored, which keeps the gaze level. The target lies 90 degrees to
// the side: the look point has covered 30 of them after five frames, and the head settles at 45,
// halfway, not facing the target fully.
TEST_F(ActorMovementTest, TheHeadTurnsOnTheLevelTowardItsPointAndBack) {
    Build(R"(
- name: Seal
  components: {Animator: {controller: {states: [{name: Rest}]}, lookAt: {head: Head}}, TarvoActorLookAt: {head: Head}}
  children: [{name: Head, position: [0, 1, 0]}]
)");
    Step();
    auto& look = On<TarvoActorLookAt>("Seal");
    look.lookAtTargetPosition = {10, 30, 0};
    Step(5);
    EXPECT_NEAR(Angle(look.lookAtPosition - kUp, kForward), 30, 0.5f);
    RunFor(1);
    EXPECT_THAT(Object("Head").transform().forward(), IsNear(Normalized(Vector3(1, 0, 1)), 0.02f));

    look.looking = false;
    RunFor(0.3f);
    EXPECT_THAT(Object("Head").transform().forward(), IsNear(kForward, 1e-3f));
}

}  // namespace
}  // namespace reef
