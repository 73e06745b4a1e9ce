/*
 * Checks how kills, hunger and held buttons change the shark's health and energy. A test adds the
 * shark with chosen component fields, moves time on by steps or seconds, and compares the totals.
 * The totals build on one another, so changing one wait or amount shifts the expectations after
 * it.
 */
#include "game/actors/core/actor_events.h"
#include "game/player/shark/shark_world.h"

namespace reef {
namespace {

using VitalsTest = SharkWorld;

TEST_F(VitalsTest, AKillFeedsEveryVitalAndAnothersKillOnlyTheHealthFeed) {
    AddShark("Stat_Energy: {rechargeValue: 0}, Stat_Health: {}, HealthFeed: {}, EnergyRecharge: {}");
    const Ref<TarvoActor> first = AddPrey({0, 0, 9});
    const Ref<TarvoActor> second = AddPrey({0, 0, 12});
    Step();

    Kill(first, shark);
    EXPECT_FLOAT_EQ(shark->character->health, 50 + 6 + 15);
    EXPECT_FLOAT_EQ(shark->character->energy, 20 + 6 + 7);
    // With no killer only the 15 arrives: health goes from 71 to 86 and energy stays at 33.
    Kill(second, nullptr);
    EXPECT_FLOAT_EQ(shark->character->health, 71 + 15);
    EXPECT_FLOAT_EQ(shark->character->energy, 33);
}

TEST_F(VitalsTest, HungerStartsLateCountsFramesAndKillsOnceWithoutFeedingTheShark) {
    AddShark("Stat_Health: {startDelay: 1, tickAmount: -0.5}, TarvoActor: {removeTime: 30}");
    EventCounter kills(ActorEvents::eventActorKilled);
    RunFor(0.9f);
    EXPECT_EQ(shark->character->health, 50);

    RunFor(0.2f);
    const float before = shark->character->health;
    // Ten frames at -0.5 make -5, so the amount is per frame and not per second.
    Step(10);
    EXPECT_EQ(shark->character->health, before - 5);

    ASSERT_TRUE(RunUntil([&] { return shark->isDead(); }, 3));
    EXPECT_LT(shark->character->health, 1);
    RunFor(1);
    EXPECT_EQ(kills.count, 1);
}

TEST_F(VitalsTest, EnergyDrainsWhileAButtonIsHeldAndComesBackWhenNoneIs) {
    AddShark(
        "EnergyDrain: {startDelay: 0.5, tickTime: 1}, EnergyRecharge: {startDelay: 0.5, tickTime: 1, tickAmount: 10}");
    Hold(1);
    RunFor(2);
    EXPECT_EQ(shark->character->energy, 18);
    // The boost button starts a second series of ticks.
    Hold(0);
    RunFor(2);
    EXPECT_EQ(shark->character->energy, 14);

    Hold(0, false);
    Hold(1, false);
    // After the delay of 0.5, two ticks of 10 fit into the two seconds: 14 + 20 = 34.
    RunFor(2);
    EXPECT_EQ(shark->character->energy, 34);
}

}  // namespace
}  // namespace reef
