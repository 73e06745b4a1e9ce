/*
 * Drives hits through spawned actors and checks what is left of health, score, sounds and objects
 * afterwards. Most tests share one shape: spawn actors from templates, step once or more, cause
 * damage, then read the results. Damage enters by several routes: the damage event, the Hit
 * helper, messages sent to an object, and dealer components that find their targets through
 * colliders or particles. Expected values rest on a player who starts at 100 health and prey that
 * starts at 10 and is worth 7 points.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/widgets/text.h"
#include "game/actors/abilities/actor_ability.h"
#include "game/actors/actor_world.h"
#include "game/actors/damage/health_drain.h"
#include "game/actors/damage/ragdoll.h"
#include "game/actors/damage/tarvo_damage_dealer.h"
#include "game/core/state/game_difficulty.h"
#include "game/ui/messages/fly_text.h"

namespace reef {
namespace {

using DamageTest = ActorWorld;
using Type = DamageInfo::DamageType;

// The base hit is 10 against 100 health. The sign of the damage is dropped, so -10 still costs 10,
// and a resistance of 1 halves the hit to 5. A kill zone goes past zero to -10 whatever health was
// left, while the last six cases must leave health untouched.
TEST_F(DamageTest, WhatReachesTheHealth) {
    struct Case {
        const char* what;
        std::function<void(TarvoActor&, DamageInfo&)> setUp;
        float health;
    };
    const Case cases[] = {
        {"a plain hit", [](auto&, auto&) {}, 90},
        {"negative damage", [](auto&, auto& hit) { hit.damage = -10; }, 90},
        {"resistance", [](auto& actor, auto&) { actor.character->resistance = 1; }, 95},
        {"a kill zone", [](auto&, auto& hit) { hit.type = Type::KillZone; }, -10},
        {"no type", [](auto&, auto& hit) { hit.type = Type::None; }, 100},
        {"its own hit", [](auto& actor, auto& hit) { hit.sourceActor = actor; }, 100},
        {"no target", [](auto&, auto& hit) { hit.targetHandler = nullptr; }, 100},
        {"invincible", [](auto& actor, auto&) { actor.isInvincible = true; }, 100},
        {"handler off", [](auto& actor, auto&) { actor.damageHandler->SetEnabled(false); }, 100},
    };
    // A new player is spawned for each case, so no case inherits lost health or a changed flag
    // from the one before.
    for (const auto& [what, setUp, health] : cases) {
        TarvoActor& actor = Spawn("player");
        Step();
        DamageInfo hit = HitOn(actor, 10);
        // Runs after the hit is built and before it is sent, so a case can alter the actor, the
        // hit or both.
        setUp(actor, hit);
        ActorEvents::eventDamageDealt.Invoke(hit);
        EXPECT_EQ(actor.character->health, health) << what;
    }
}

// The ability's 10 is divided by 1 + resistance when the hit is created and again when it is
// received: 10 becomes 5, then 2.5, which leaves 97.5. A critical hit multiplies before the first
// division, so 10 * 3 / 2 gives 15.
TEST_F(DamageTest, AnAbilityHitMeetsResistanceTwiceAndMayMissOrBeCritical) {
    TarvoActor& player = Spawn("player");
    TarvoActor& fish = Spawn("prey", "position: [9, 0, 0]");
    Step();
    // Builds a new hit on each call, so changes made to either character between calls show up in
    // the next result.
    const auto roll = [&] {
        return TarvoDamageDealer::CreateDamageInfoFromAbility(*LoadAsset<ActorAbility>("definitions/test#Snap"), fish,
                                                              player);
    };
    player.character->resistance = 1;
    DamageInfo hit = roll();
    ActorEvents::eventDamageDealt.Invoke(hit);
    EXPECT_EQ(player.character->health, 97.5f);

    fish.character->criticalChance = 2;
    fish.character->criticalMultiplier = 3;
    EXPECT_EQ(roll().damage, 15);
    player.character->defense = 2;
    // A miss is reported as a hit without a target handler, which the event then ignores, as the
    // "no target" case above shows.
    EXPECT_FALSE(roll().targetHandler);
}

// Both players lie within the spike's radius of 5, yet only the first loses health, because an
// ordinary dealer is spent after one target. A kill zone has no such limit and must take both.
TEST_F(DamageTest, ADealerHitsOnceByTheDifficultyButAKillZoneEveryTime) {
    Make<GameDifficulty>("currentDifficulty: EasyPeasy");
    TarvoActor& first = Spawn("player");
    TarvoActor& second = Spawn("player", "position: [2, 0, 0]");
    Build(
        "- {name: Spike, components: {SphereCollider: {radius: 5}, TarvoDamageDealer: {damageType: Piercing, "
        "damageRange: [11, 12]}}}");
    // Several frames of contact give the dealer repeated chances to hit, so a loss of just 2
    // proves that it struck once and that the difficulty cut down a roll of 11.
    Step(5);
    EXPECT_EQ(first.character->health, 98);
    EXPECT_EQ(second.character->health, 100);

    Build(
        "- {name: Pit, components: {SphereCollider: {radius: 5, isTrigger: true}, TarvoDamageDealer: {damageType: "
        "KillZone}}}");
    Step(5);
    EXPECT_TRUE(first.isDead() && second.isDead());
}

// The blast sits at z = 2 with a reach of 4: one prey is at its centre, one 3 away and one 9 away.
// The prey are spawned and stepped first, so they are ready before the dealer appears.
TEST_F(DamageTest, AnAreaHitThrowsAllInReachAndPaysEachKillOnce) {
    TarvoActor& beside = Spawn("prey", "position: [3, 0, 2], components: {Rigidbody: {isKinematic: false}}");
    TarvoActor& near = Spawn("prey", "position: [0, 0, 2]");
    TarvoActor& far = Spawn("prey", "position: [9, 0, 2]");
    Step();
    // Enough to survive the blast even if it lands twice, 50 - 2 * 20 = 10, so this prey can show
    // the push without adding a second kill.
    beside.character->health = 50;
    const EventCounter kills(ActorEvents::eventActorKilled);

    // The player's own collider is in reach too, which sends the last hit to its victim once more, by message.
    TarvoActor& player = Spawn("player", R"(children: [{name: Blast, position: [0, 0, 2], components: {SphereCollider: ,
        TarvoDamageDealer: {damageType: Fire, damageRange: [20, 21], damageRadius: 4, layerMask: [Enemy, Player]}}}])");
    Step(3);
    EXPECT_TRUE(near.isDead());
    EXPECT_GT(beside.rigidBody->velocity.x, 0);
    EXPECT_EQ(far.character->health, 10);
    // The player is only 2 away and on an affected layer, but a dealer must not harm the actor
    // that carries it.
    EXPECT_EQ(player.character->health, 100);
    // One kill and one payment of 7 are expected even though a victim may receive the hit again.
    EXPECT_EQ(kills.count, 1);
    EXPECT_EQ(player.character->score, 7);
}

// The mines stand 8 apart and the player 8 beyond the second, so the chain has to run from one
// mine to the next.
TEST_F(DamageTest, AMineExplodesOnceAndSetsOffItsNeighbour) {
    ProvideDataFile("templates/test/flash", "{name: Flash, tag: Flash}");
    ProvideDataFile("templates/test/mine", R"(
name: Mine
components:
  SphereCollider:
  Explodable: {durability: 10, LayersAffected: all, ExplosionEffect: templates/test/flash}
)");
    TarvoActor& player = Spawn("player", "position: [16, 0, 0]");
    const Ref<GameObject> first = Build("- {template: templates/test/mine}");
    const Ref<GameObject> second = Build("- {template: templates/test/mine, position: [8, 0, 0]}");
    // A bare number is accepted as well as a DamageInfo. 9 is short of the durability of 10, so
    // the mine must still be there after five frames.
    first->SendMessage("TakeDamage", 9.0f);
    Step(5);
    EXPECT_TRUE(first);

    // No frame runs between these hits, and together they bring the total to 12. A mine that did
    // not remember having exploded could go off more than once here, which the count of two
    // flashes would reveal.
    for (int hits = 0; hits < 3; ++hits) first->SendMessage("TakeDamage", DamageInfo{.damage = 1});
    Step(6);
    EXPECT_FALSE(first || second);
    EXPECT_EQ(FindObjectsWithTag("Flash").size(), 2u);
    EXPECT_THAT(player.character->health, testing::AllOf(testing::Ge(51), testing::Le(90)));
}

// The hit of 7 gets its own label, while the 5 and the 3 that follow closely share one showing 8.
// With a speed of 0 the labels stay where they appeared, so offsets of +1 and -1 give a difference
// of exactly 2.
TEST_F(DamageTest, FlyTextsAddUpFastHitsAndAlternateSides) {
    ProvideDataFile("templates/test/number", "{name: Number, components: {Text: , FlyText: {textMesh: ., speed: 0}}}");
    TarvoActor& player =
        Spawn("player", "components: {IFlyText: {flyTextPrefab: templates/test/number, randomOffset: [1, 0, 0]}}");
    Step();
    Hit(player, 7);
    Hit(player, 5);
    RunFor(0.2f);
    Hit(player, 3);

    const auto labels = FindComponents<FlyText>();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->textMesh->text + " " + labels[1]->textMesh->text, "-7 -8");
    EXPECT_EQ(labels[0]->transform().position().x - labels[1]->transform().position().x, 2);
}

// The crate carries several reactions to the same hit. Health must go from 10 to 4, not to -2,
// which is what a second subtraction of 6 would leave.
TEST_F(DamageTest, ReactionsPushBackAndDestroyWithoutHittingTwice) {
    TarvoActor& player = Spawn("player");
    const Ref<TarvoActor> crate = Spawn("prey", R"(position: [5, 0, 0], components: {Rigidbody: {isKinematic: false},
        IKnockback: {forceToAdd: 50}, ITakeDamage: , IDestructible: })");
    Step();
    Hit(*crate, 6, player);
    Step(3);
    EXPECT_EQ(crate->character->health, 4);
    // The push points from the attacker at the origin to the crate at x = 5, raised by 0.5, and is
    // compared as a vector of length 1.
    EXPECT_THAT(crate->rigidBody->velocity, IsNear(Normalized(Vector3(5, 0.5f, 0)), 1e-3f));
    // Leaves 4 - 3.5 = 0.5 health, which already counts as dead, so the crate is destroyed.
    Hit(*crate, 3.5f);
    Step();
    EXPECT_FALSE(crate);
}

// Gravity is off for the scrap so that its velocity still equals what it was given when it is
// read.
TEST_F(DamageTest, HitsAndDeathLeaveObjectsAndSounds) {
    ProvideDataFile("templates/test/scrap", R"(
name: Scrap
tag: Scrap
components: {Rigidbody: {useGravity: false}, Ragdoll: {ragdollTarget: ., timeToLive: 1}}
)");
    TarvoActor& player = Spawn("player");
    TarvoActor& fish = Spawn("prey", R"(position: [5, 0, 0], components: {SkinnedMeshRenderer: , AudioSource: ,
        TarvoAudio: {hitSounds: {clips: [{length: 0.2}]}, deathSounds: {clips: [{length: 0.5}]}},
        IDeathRagdoll: {ragdollObject: templates/test/scrap, force: 50, lift: 2},
        TarvoDamageHandler: {hideMeshOnDeath: true, deathSpawnObjects: [templates/test/scrap]}})");
    Step();
    // Set directly before the hit with no frame between, because the spawned scrap is expected to
    // take over exactly this velocity.
    player.rigidBody->velocity = {0, 0, 3};
    Hit(fish, 10, player);
    EXPECT_EQ(FindObjectWithTag("Scrap")->GetComponent<Rigidbody>()->velocity, Vector3(0, 0, 3));
    EXPECT_FALSE(fish.GetComponent<Renderer>()->enabled());
    EXPECT_TRUE(fish.GetComponent<AudioSource>()->isPlaying());
    // The hit sound and the death sound overlap, so a second source is added for the time being.
    // It has to be gone again once the sounds have ended.
    EXPECT_EQ(fish.GetComponents<AudioSource>().size(), 2u);

    // Calls the ragdoll reaction directly, which leaves a second scrap. It flies away from the
    // player along x at 1 and upward at the lift of 2.
    fish.GetComponent<IDeathRagdoll>()->OnDestruction(player);
    Step(3);
    EXPECT_THAT(FindObjectsWithTag("Scrap").at(1)->GetComponent<Rigidbody>()->velocity,
                IsNear(Vector3(1, 2, 0), 0.02f));
    RunFor(1.5f);
    EXPECT_FALSE(FindObjectWithTag("Scrap"));
    EXPECT_EQ(fish.GetComponents<AudioSource>().size(), 1u);
}

// The first second is only the delay, so the 12 lost points fall in the 0.9 seconds after it. Once
// the component is disabled, two more seconds must cost nothing.
TEST_F(DamageTest, ADrainTicksWhileItIsEnabled) {
    TarvoActor& player =
        Spawn("player", "components: {HealthDrain: {startDelay: 1, tickAmount: -2, mobileMultiplier: 1.5}}");
    RunFor(1.9f);
    EXPECT_EQ(player.character->health, 88);
    player.GetComponent<HealthDrain>()->SetEnabled(false);
    RunFor(2);
    EXPECT_EQ(player.character->health, 88);
}

// The missing audio source must not interrupt the handling of the hit before the death is
// registered.
TEST_F(DamageTest, ACreatureWithSoundsButNoSourceStillDies) {
    TarvoActor& fish = Spawn("prey", "components: {TarvoAudio: {hitSounds: {clips: [{length: 0.2}]}}}");
    Step();
    Hit(fish, 10);
    EXPECT_TRUE(fish.isDead());
}

// Each clip lasts 1 second. Hits at 0.25, 0.5 and 0.75 seconds find the voice busy and must not
// replace the clip, while the one at 1.25 seconds finds it free and has to choose the other clip.
TEST_F(DamageTest, ACryOfPainWaitsForTheVoiceToBeFree) {
    TarvoActor& player = Spawn("player", R"(components: {AudioSource: ,
        TarvoAudio: {hitPainSounds: {clips: [{length: 1}, {length: 1}]}}})");
    Step();
    const AudioSource& voice = *player.GetComponent<AudioSource>();
    Hit(player, 1);
    const AssetRef<AudioClip> first = voice.clip;
    for (int hits = 0; hits < 3; ++hits) {
        RunFor(0.25f);
        Hit(player, 1);
        EXPECT_EQ(voice.clip, first);
    }
    RunFor(0.5f);
    Hit(player, 1);
    EXPECT_TRUE(voice.isPlaying() && voice.clip != first);
}

// Both spikes touch the player, but the first has the player behind it along z and the second has
// the player in front. Only the second leaves its effect, attached to the player so that it moves
// along.
TEST_F(DamageTest, ADealerLeavesItsEffectOnWhatItTouchedWhenSomethingLiesAhead) {
    ProvideDataFile("templates/test/wound", "{name: Wound, tag: Wound}");
    ProvideDataFile("templates/test/spike", R"(
name: Spike
components: {SphereCollider: {radius: 1}, TarvoDamageDealer: {damageType: Piercing, damageEffect: templates/test/wound}}
)");
    TarvoActor& player = Spawn("player");
    Build("- {template: templates/test/spike, position: [0, 0, 1.2]}");
    Step(3);
    // Proves that the first spike did hit, so the missing wound below is not just a missed
    // contact.
    EXPECT_LT(player.character->health, 100);
    EXPECT_FALSE(FindObjectWithTag("Wound"));

    Build("- {template: templates/test/spike, position: [0, 0, -1.2]}");
    Step(3);
    EXPECT_EQ(FindObjectWithTag("Wound")->transform().parent(), &player.transform());
}

// The fish is 4 units from the jet, which particles at speed 10 cover in 0.4 seconds. The first
// takes all 10 health, and the rest of the burst must neither push it below 0 nor pay the 7 points
// again.
TEST_F(DamageTest, ParticlesHurtInTheNameOfWhoeverSpraysThem) {
    TarvoActor& fish = Spawn("prey", "position: [0, 0, 5]");
    TarvoActor& player = Spawn("player", R"(children: [{name: Jet, position: [0, 0, 1], components: {
        ParticleSystem: {rate: 0, burst: 5, loop: false, spread: 0, startSpeed: [10, 10], startLifetime: [9, 9]},
        ParticleCollider: , TarvoDamageDealer: {damageType: Acid, damageRange: [10, 11]}}}])");
    RunFor(1);
    EXPECT_EQ(fish.character->health, 0);
    EXPECT_EQ(player.character->score, 7);
}

// The message is sent by hand at three places. At 2 and 2.5 the player is inside the radius of 3
// and loses 4 each time, and at 9 nothing happens, which leaves 92. The fish is inside throughout
// and keeps its 10.
TEST_F(DamageTest, ATickOverTimeReachesOnlyThePlayerInsideTheSphere) {
    TarvoActor& player = Spawn("player", "position: [2, 0, 0]");
    TarvoActor& fish = Spawn("prey", "position: [-2, 0, 0]");
    GameObject& cloud = Build(R"(- {name: Cloud, components: {SphereCollider: {radius: 3},
        TarvoDamageDealer: {dealDamageOnEnter: false, damageType: Acid, damageRange: [4, 5]}}})");
    Step(3);
    for (const float x : {2.0f, 2.5f, 9.0f}) {
        player.transform().SetPosition({x, 0, 0});
        cloud.SendMessage("DamageOverTimeTick");
    }
    EXPECT_EQ(player.character->health, 92);
    EXPECT_EQ(fish.character->health, 10);
}

}  // namespace
}  // namespace reef
