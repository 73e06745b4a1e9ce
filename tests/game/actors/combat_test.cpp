/*
 * Puts hunters, players and prey into small worlds and checks how hunters find targets, keep or
 * change them, attack and die. A test spawns its actors from the shared templates with a few keys
 * overridden, lets game time run, and then reads targets, health or the log. Hits are dealt
 * through the global damage event, so they need no weapon or collision. Hunters start at the
 * origin facing along z unless a test places them elsewhere.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/actors/abilities/tarvo_projectile.h"
#include "game/actors/actor_world.h"
#include "game/actors/combat/tarvo_combatant.h"
#include "game/actors/movement/tarvo_animator.h"
#include "game/actors/movement/tarvo_navigator.h"

namespace reef {
namespace {

class CombatTest : public ActorWorld {
protected:
    // Yields the same asset that the hunters use, so a change made through it applies to their
    // attacks as well.
    static AssetRef<ActorAbility> Snap() { return LoadAsset<ActorAbility>("definitions/test#Snap"); }
};

// The cases vary one condition at a time. With a turn speed of 0 the hunter keeps looking along z:
// {10, 0, 0.5} is about 87 degrees off and still seen, {10, 0, 0} is 90 degrees off and is not.
// The player behind the rock is only 14 away, within sight if the rock were not halfway. The last
// one is behind the hunter and 40 away, so sight cannot explain its target.
TEST_F(CombatTest, WhomAHunterSees) {
    struct Case {
        const char* what;
        const char* player;
        const char* hunter;
        bool sees;
    };
    const Case cases[] = {
        {"ahead", "position: [0, 0, 20]", "", true},
        {"too far", "position: [0, 0, 27]", "", false},
        {"at the edge of its view", "position: [10, 0, 0.5]", "components: {TarvoNavigator: {turnSpeed: 0}}", true},
        {"beside it", "position: [10, 0, 0]", "components: {TarvoNavigator: {turnSpeed: 0}}", false},
        {"behind the rock", "position: [-10, 0, 10]", "", false},
        {"no enemy", "position: [0, 0, 20]", "components: {TarvoFactions: {otherFactions: []}}", false},
        {"asleep", "position: [0, 0, 20]", "components: {TarvoActor: {maxActiveDistance: 15}}", false},
        {"told", "position: [0, 0, -40], tag: LocalPlayer", "components: {TarvoCombatant: {autoTargetTag: x}}", true},
    };
    for (const auto& [what, playerKeys, hunterKeys, sees] : cases) {
        // Each case needs an empty world, or actors from the one before could be seen too.
        Restart();
        Build("- {name: Rock, position: [-5, 0, 5], components: {BoxCollider: }}");
        TarvoActor& player = Spawn("player", playerKeys);
        TarvoActor& hunter = Spawn("hunter", hunterKeys);
        RunFor(1);
        EXPECT_EQ(hunter.combatant->targetInfo.actor == &player, sees) << what;
        EXPECT_EQ(hunter.readinessState == TarvoActor::ReadinessStates::Aggro, sees) << what;
    }
}

// The crab is about 15.5 away and the player about 9.8, so hostility of -5 against -1 has to
// outweigh distance. A turn speed of 0 keeps both of them in view.
TEST_F(CombatTest, ItGoesForTheMostHostileUntilThatIsDead) {
    TarvoActor& crab = Spawn("prey", R"(position: [4, 0, 15], tag: Crab,
        components: {TarvoFactions: {primaryFaction: {faction: definitions/test#Crabs}}})");
    TarvoActor& player = Spawn("player", "position: [-4, 0, 9]");
    TarvoActor& hunter = Spawn("hunter", R"(components: {TarvoNavigator: {turnSpeed: 0}, TarvoFactions: {otherFactions:
        [{faction: definitions/test#Sharks, value: -1}, {faction: definitions/test#Crabs, value: -5}]}})");
    RunFor(1);
    EXPECT_EQ(hunter.activeTargetInfo.actor, &crab);
    EXPECT_EQ(Logged("Spotted an enemy, 'Fish (id:"), 1);

    Hit(hunter, 1, player);
    EXPECT_EQ(hunter.combatant->targetInfo.actor, &crab) << "one that is fighting keeps its target";
    // The target is dropped at once, but the next one is found only after some time has run.
    Hit(crab, 10);
    EXPECT_FALSE(hunter.HaveActiveTarget());
    RunFor(1.5f);
    EXPECT_EQ(hunter.activeTargetInfo.actor, &player);
}

// The player is 60 behind, far out of sight, so only the hit can point to it. With a social range
// of 10 the ally at 8 joins in; distant, at 30, is too far, and stranger, at 4, belongs to another
// faction. With a range of 0 nobody is called.
TEST_F(CombatTest, AWoundedCreatureTurnsOnItsAttackerAndCallsItsOwnKind) {
    for (const int socialRange : {10, 0}) {
        Restart();
        TarvoActor& player = Spawn("player", "position: [0, 0, -60]");
        TarvoActor& victim =
            Spawn("hunter", fmt::format("components: {{TarvoActor: {{socialRange: {}}}}}", socialRange));
        TarvoActor& ally = Spawn("hunter", "position: [8, 0, 0]");
        TarvoActor& distant = Spawn("hunter", "position: [30, 0, 0]");
        TarvoActor& stranger = Spawn("hunter", R"(position: [-4, 0, 0],
            components: {TarvoFactions: {primaryFaction: {faction: definitions/test#Crabs}}})");
        Step();
        // A hit without a source hurts but gives the victim nobody to turn on.
        Hit(victim, 1);
        EXPECT_FALSE(victim.combatant->HasTarget());
        Hit(victim, 1, player);
        RunFor(1);
        EXPECT_EQ(victim.combatant->targetInfo.actor, &player);
        EXPECT_EQ(ally.combatant->HasTarget(), socialRange > 0);
        EXPECT_FALSE(distant.combatant->HasTarget() || stranger.combatant->HasTarget());
    }
}

TEST_F(CombatTest, TheDeadStayDead) {
    TarvoActor& player = Spawn("player", "position: [0, 0, 50], tag: LocalPlayer");
    TarvoActor& hunter = Spawn("hunter", "components: {TarvoCombatant: {autoTargetTag: x}, NavMeshAgent: }");
    Step();
    Hit(hunter, 10);
    // The order to attack comes after death and must not wake the hunter, its agent or its
    // animator.
    hunter.combatant->eventSetTarget.Invoke({player, player.transform()});
    RunFor(2);
    EXPECT_TRUE(hunter.isDead());
    EXPECT_FALSE(hunter.isTicking || hunter.navigator->navMeshAgent->enabled());
    EXPECT_EQ(hunter.GetComponent<Animator>()->stateName(), "Dead");
}

// The rock is only an obstacle in the mesh and has no collider, so the hunter sees the player
// through it but has to walk around.
TEST_F(CombatTest, AHunterFollowsTheMeshAroundARockAndWoundsThePlayer) {
    Build(R"(
- {name: Floor, position: [-50, -4, -50], components: {Terrain: {heightRange: [0, 2]}, NavMesh: }}
- {name: Rock, position: [0, 0, 10], components: {NavMeshObstacle: {radius: 4, carve: true}}}
)");
    TarvoActor& player = Spawn("player", "position: [0, 0, 22]");
    TarvoActor& hunter = Spawn("hunter", "components: {NavMeshAgent: {baseOffset: 3}}");

    const bool isWounded = RunUntil([&] {
        const Vector3 position = hunter.transform().position();
        // Checked at every poll, so a short cut through the rock fails the test even if the hunter
        // arrives. The null check below lets polling start before the player has its character.
        EXPECT_GT(Distance(Vector2(position.x, position.z), Vector2(0, 10)), 3);
        return player.character && player.character->health < 100;
    });
    ASSERT_TRUE(isWounded) << testing::PrintToString(hunter.transform().position());
    EXPECT_LT(Clock::time(), 8);
    EXPECT_EQ(player.character->health, 90);
    EXPECT_EQ(hunter.character->health, 10);
    EXPECT_THAT(hunter.distanceToActiveTarget, testing::AllOf(testing::Gt(1), testing::Le(2.5f)));

    RunFor(3.2f);
    // In 3.2 seconds two or three more Snaps land, each taking 10 from the remaining 90.
    EXPECT_THAT(player.character->health, testing::AnyOf(60, 70)) << "one attack for each cooldown";
}

TEST_F(CombatTest, ATurretLeadsAMovingTarget) {
    // Lets the hunter fire from where it stands, as the target is 10 away.
    Snap()->range.max = 20;
    TarvoActor& player = Spawn("player", "position: [-2, 0, 10]");
    TarvoActor& turret = Spawn("hunter");
    player.rigidBody->velocity = {2, 0, 0};
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindComponent<TarvoProjectile>()); }, 2));

    const Ref<TarvoProjectile> shot = FindComponent<TarvoProjectile>();
    const Ray path{shot->transform().position(), shot->transform().forward()};
    // Follows the shot's line to the plane z = 10, in which the player moves, and measures how far
    // ahead of the player it passes.
    const float lead = path.PointAt((10 - path.origin.z) / path.direction.z).x - player.transform().position().x;
    // The flight takes 10 / 20 = 0.5 seconds, in which the player covers 1 unit; the shot leads by
    // half of that, 0.5.
    EXPECT_NEAR(lead, 10.0f / 20 * 2 / 2, 0.03f);
    EXPECT_EQ(shot->damageInfo.sourceActor, &turret);

    RunFor(0.7f);
    EXPECT_FALSE(shot);
    EXPECT_EQ(player.character->health, 90);
}

// The cooldown belongs to the shared ability. Its user is destroyed before the attack can fire, so
// no shot appears, but the cooldown has to run on and then end, or the remaining hunter could
// never attack.
TEST_F(CombatTest, ASharedAbilityOutlivesItsUserAndItsOwner) {
    Snap()->range.max = 20;
    TarvoActor& player = Spawn("player", "position: [0, 0, 10]");
    Spawn("hunter");
    TarvoActor& lastOwner = Spawn("hunter", "position: [90, 0, 0]");
    Step();
    Snap()->Execute(lastOwner, player);
    Destroy(lastOwner.gameObject());

    RunFor(0.9f);
    EXPECT_GT(Snap()->cooldown(), 0);
    EXPECT_FALSE(FindComponent<TarvoProjectile>());
    EXPECT_TRUE(RunUntil([&] { return player.character->health < 100; }, 2));
}

TEST_F(CombatTest, FaultyAbilitiesAndEffectsAreLoggedAndSkipped) {
    AllowErrors("is skipped");
    // The faulty effect goes in front of the good one, as the empty ability does below, so the
    // good ones are reached only if the faults are skipped. The player's template names no head,
    // hence the missing anchor.
    Snap()->activeAbilityEffects.insert(
        Snap()->activeAbilityEffects.begin(),
        {LoadTemplate("templates/test/shot"), ActorAbility::EffectTransforms::Target_Head});
    TarvoActor& player = Spawn("player", "position: [0, 0, 2]");
    Spawn("hunter",
          "components: {TarvoCombatant: {combatAbilities: [{ability: {}}, {ability: definitions/test#Snap}]}}");
    RunFor(1);
    EXPECT_EQ(player.character->health, 90);
    EXPECT_EQ(Logged("no animation action"), 1);
    EXPECT_EQ(Logged("no anchor"), 1);
}

TEST_F(CombatTest, AStickyShotRidesOnThePlayer) {
    TarvoActor& player = Spawn("player", "position: [0, 0, 5], tag: LocalPlayer");
    GameObject& dart = Build(R"(
- {template: templates/test/shot, components: {TarvoProjectile: {persistAfterCollision: true, isSticky: true}}}
)");
    // No ability fires this dart, so its source is set by hand before the launch.
    dart.GetComponent<TarvoProjectile>()->damageInfo.sourceActor = Spawn("prey", "position: [9, 0, 0]");
    dart.GetComponent<TarvoProjectile>()->Launch(5);
    RunFor(1.5f);
    EXPECT_EQ(dart.transform().parent(), &player.transform());
    EXPECT_NEAR(dart.transform().position().z, 5 - 0.5f - 0.8f, 0.01f);
    EXPECT_EQ(player.character->health, 90);
}

// The held player sits at the Snout, 0.8 ahead, with its collider off. The death of the holder has
// to undo both.
TEST_F(CombatTest, ATargetCanBeHeldAndLetGo) {
    TarvoActor& player = Spawn("player", "position: [0, 0, 5]");
    TarvoActor& hunter = Spawn("hunter", "components: {TarvoActor: {effectTargetPoints: {mainHand: Snout}}}");
    Step();
    hunter.combatant->SetTarget({player});
    hunter.combatant->PickUpTarget(2);
    EXPECT_THAT(player.transform().position(), IsNear(Vector3(0, 0, 0.8f), 1e-3f));
    EXPECT_FALSE(player.GetComponent<Collider>()->enabled());

    Hit(hunter, 10);
    EXPECT_FALSE(player.transform().parent());
    EXPECT_TRUE(player.GetComponent<Collider>()->enabled());
}

// The missile flies in view while its shooter is 40 behind. The target's actor is the missile, but
// its transform is the shooter's, so the hunter learns where the shot came from.
TEST_F(CombatTest, AMissileInSightGivesItsShooterAway) {
    TarvoActor& player = Spawn("player", "position: [0, 0, -40]");
    TarvoActor& missile = Spawn("prey", R"(position: [0, 0, 10], components: {TarvoProjectile: ,
        TarvoFactions: {primaryFaction: {faction: definitions/test#Sharks}}})");
    missile.GetComponent<TarvoProjectile>()->damageInfo.sourceActor = player;
    TarvoActor& hunter = Spawn("hunter", "components: {TarvoNavigator: {turnSpeed: 0}}");
    RunFor(0.5f);
    EXPECT_EQ(hunter.combatant->targetInfo.actor, &missile);
    EXPECT_EQ(hunter.combatant->targetInfo.transform, &player.transform());
    EXPECT_EQ(Logged("Detected enemy missile"), 1);
}

TEST_F(CombatTest, HuntersMostlyTauntWhenTheirTargetDies) {
    TarvoActor& hunter = Spawn("hunter", R"(components: {
        TarvoAnimator: {tauntTriggers: [{parameterType: Float, parameterName: Speed, floatValue: 1}]}})");
    TarvoActor& fish = Spawn("prey", "position: [9, 0, 0]");
    Step();
    int taunts = 0;
    // The kill is only announced, so the same living fish serves 200 times. The taunt sets Speed
    // to 1, which is why Speed is reset before each round.
    for (int kills = 0; kills < 200; ++kills) {
        hunter.animator->SetFloat("Speed", 0);
        hunter.activeTargetInfo = {fish, fish.transform()};
        ActorEvents::eventActorKilled.Invoke(fish, hunter);
        ASSERT_FALSE(hunter.HaveActiveTarget());
        taunts += hunter.animator->GetFloat("Speed") == 1;
    }
    // Four taunts in five kills are expected. The spread of such a count is about 5.7, so a margin
    // of 25 leaves chance failures very rare.
    EXPECT_NEAR(taunts, 160, 25);
}

TEST_F(CombatTest, TheGlobalCooldownRunsDownInGameTime) {
    TarvoCombatant& combatant = *Spawn("hunter").combatant;
    combatant.TriggerGlobalCooldown();
    RunFor(0.5f);
    Clock::SetTimeScale(0);
    RunFor(1);
    // Half of the 1 second is used up before the clock stops, and the second spent at time scale 0
    // takes nothing more.
    EXPECT_NEAR(combatant.currentGlobalCooldown, 0.5f, 0.05f);
    Clock::SetTimeScale(1);
    RunFor(0.6f);
    EXPECT_EQ(combatant.currentGlobalCooldown, 0);
}

}  // namespace
}  // namespace reef
