/*
 * Follows actors from their first frame to their removal: starting values, death, the player's
 * lives, visibility and the limits of the character data. The tests in the actor world step
 * simulated time and watch events through counters, which must exist before the action they count.
 * The last test needs no world and works on the plain data alone.
 */
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/actors/actor_world.h"
#include "game/core/events/game_events.h"
#include "game/core/state/game_difficulty.h"

namespace reef {
namespace {

using ActorLifeTest = ActorWorld;

// EasyPeasy turns the creature's 10 health into 2 and its 7 experience into 0, while Normal keeps
// both. Only the creature's own record may change: the definition must still say 10, or the
// scaling would reach other creatures that use it. The player's 100 is not scaled.
TEST_F(ActorLifeTest, ACreatureStartsWithItsOwnRecordScaledByTheDifficulty) {
    struct Case {
        const char* level;
        float health;
        int experience;
    };
    for (const auto& [level, health, experience] : {Case{"EasyPeasy", 2, 0}, {"Normal", 10, 7}}) {
        // Each round needs a new world, as the first round's difficulty and actors would otherwise
        // carry over into the second.
        Restart();
        Make<GameDifficulty>(fmt::format("currentDifficulty: {}", level));
        TarvoActor& player = Spawn("player");
        TarvoActor& fish = Spawn("prey", "position: [9, 0, 0]");
        Step();

        EXPECT_EQ(fish.character->health, health);
        EXPECT_EQ(fish.character->experience, experience);
        EXPECT_EQ(fish.characterDefinition->maxHealth, 10);
        EXPECT_EQ(player.character->maxHealth, 100);
        EXPECT_EQ(fish.activeTargetInfo.actor, &player);
        EXPECT_EQ(fish.gameObject().name, fmt::format("Fish (id:{})", fish.instanceID));
    }
}

// Death runs on a schedule: the glow fades from 0.5 to 1.5 seconds, the body lies still until 2
// seconds, sinks for 1 second and is then removed. The checks fall at 1, 2.8 and 3.3 seconds, one
// in each stage.
TEST_F(ActorLifeTest, AKilledCreatureScoresGoesLimpDimsSinksAndIsRemoved) {
    TarvoActor& player = Spawn("player");
    const Ref<TarvoActor> fish = Spawn("prey", R"(position: [0, 0, 9], components: {
        TarvoActor: {removeTime: 2, transitionTime: 1}, Rigidbody: {isKinematic: false},
        MeshRenderer: {sharedMaterial: {emissionColor: white}}, EmissionFader: {fadeDelay: 0.5, fadeDuration: 1}})");
    TarvoActor& stray = Spawn("prey", "position: [9, 0, 0]");
    Step();

    Hit(stray, 10);
    EXPECT_EQ(player.character->score, 0) << "it was not the player's kill";
    // Leaves 0.5 of 10 health, so this also checks that less than one point counts as dead.
    Hit(*fish, 9.5f, player);
    EXPECT_EQ(player.character->score, 7);
    EXPECT_TRUE(fish->isDead() && fish->rigidBody->isKinematic);
    EXPECT_FALSE(Physics::Raycast({}));
    // The text stops after the killer's "id:" because the number that follows varies. A count of 1
    // rules out a second kill report.
    EXPECT_EQ(Logged(fmt::format("Actor Killed(victim:{}, killer:Shark (id:", fish->gameObject().name)), 1);

    RunFor(1);
    // Half a second into a fade of one second, white has dropped from 1 to about 0.5.
    EXPECT_NEAR(fish->GetComponent<Renderer>()->material()->emissionColor.r, 0.5f, 0.05f);
    EXPECT_EQ(fish->transform().position().y, 0);
    RunFor(1.8f);
    EXPECT_LT(fish->transform().position().y, -0.5f);
    RunFor(0.5f);
    EXPECT_FALSE(fish);
}

// Five hits of 20 use up 100 health, so most of the 30 in each round strike a player who is
// already dead. These must add no further kill. The first two deaths lead back to full health and
// 50 energy, and the third ends the game.
TEST_F(ActorLifeTest, ThePlayerHasThreeLivesAndStarvingEndsEachOnce) {
    TarvoActor& player = Spawn("player");
    Step();
    const EventCounter kills(ActorEvents::eventActorKilled);
    const EventCounter deaths(GameEvents::eventPlayerKilled);
    const EventCounter respawns(GameEvents::eventLocalPlayerRespawn);
    const EventCounter gameOvers(GameEvents::eventGameOver);

    for (int life = 1; life <= 3; ++life) {
        EXPECT_EQ(gameOvers.count, 0);
        for (int frame = 0; frame < 30; ++frame, Step()) {
            // The player is its own source here. Such a hit is ignored when sent through
            // eventDamageDealt, so hunger has to go through the hard event.
            DamageInfo hunger = HitOn(player, -20, player);
            ActorEvents::eventDamageDealtHard.Invoke(hunger);
        }
        EXPECT_EQ(kills.count, life);
        EXPECT_EQ(deaths.count, life);
        RunFor(2);
        EXPECT_EQ(player.isDead(), life == 3);
        EXPECT_EQ(player.character->health == 100 && player.character->energy == 50, life < 3);
    }
    EXPECT_EQ(respawns.count, 2);
    EXPECT_EQ(gameOvers.count, 1);
}

// The victim must already be marked dead when the event is raised, or the hit from inside the
// listener would kill it again.
TEST_F(ActorLifeTest, AListenerThatHitsTheVictimAgainCausesNoSecondKill) {
    int kills = 0;
    ActorEvents::eventActorKilled.AddListener(&owner, [&](Ref<TarvoActor> victim, Ref<TarvoActor>) {
        // The limit of 5 ends the recursion if the guard fails, so the test reports a wrong count
        // and does not overflow the stack.
        if (++kills < 5) Hit(*victim, 1);
    });
    TarvoActor& fish = Spawn("prey");
    Step();
    Hit(fish, 10);
    EXPECT_EQ(kills, 1);
}

// The distances lie just outside and just inside the limit of 50. Starting a level removes the
// creature but must keep the player.
TEST_F(ActorLifeTest, ACreatureIsDrawnOnlyNearThePlayerAndGoesWithTheLevel) {
    const Ref<TarvoActor> player = Spawn("player");
    const Ref<TarvoActor> fish = Spawn("prey", "children: [{name: Body, components: {SkinnedMeshRenderer: }}]");
    for (const float distance : {51.0f, 49.0f}) {
        fish->transform().SetPosition({distance, 0, 0});
        Step();
        EXPECT_EQ(On<Renderer>("Body").enabled(), distance < 50);
    }
    GameEvents::eventStartNewLevel.Invoke(2);
    Step();
    EXPECT_FALSE(fish);
    EXPECT_TRUE(player);
}

// Values are held between 0 and their maximum: 80 + 50 stops at 100, and 3 - 5 stops at 0. Only
// one level is defined, so the second LevelUp changes nothing, and the 5 additional lives still
// end at a limit of 2.
TEST(ActorCharacterDataTest, MetersKeepTheirLimitsAndLevelsRaiseThem) {
    ActorCharacterData data;
    data.maxHealth = 100;
    data.health = 80;
    data.energy = data.mana = 3;
    data.ApplyHealth(50);
    data.ApplyEnergy(-5);
    data.TakeMana(5);
    EXPECT_EQ(Vector3(data.health, data.energy, data.mana), Vector3(100, 0, 0));

    data.levelUps = {{.maxHealth = 20, .baseDefense = 0.25f, .additionalLives = 5}};
    data.LevelUp();
    data.LevelUp();
    EXPECT_EQ(Vector4(data.level, data.maxHealth, data.defense, data.extraLives), Vector4(1, 120, 0.25f, 2));
}

}  // namespace
}  // namespace reef
