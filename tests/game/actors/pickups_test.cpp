/*
 * Covers what the player gains: pickups, rewards for kills, and buffs with their meters. Kills and
 * collisions change the player's record or raise an event, and the tests read that record, the
 * event counters and the queue of on-screen messages. Kill counts are examined frame by frame, so
 * the tests control how many deaths fall into one frame.
 */
#include <set>

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/actors/actor_world.h"
#include "game/actors/pickups/buff_feeding_frenzy.h"
#include "game/actors/pickups/pickup_item.h"
#include "game/actors/pickups/player_buff_meter.h"
#include "game/actors/pickups/timed_buff.h"
#include "game/core/events/game_events.h"
#include "game/core/player_data/player_info.h"
#include "game/ui/messages/osm_machine.h"

namespace reef {
namespace {

// Adds one manager object with the player's record and the message machine. The machine is
// disabled so that queued messages stay where the tests can read them.
class PickupsTest : public ActorWorld {
protected:
    PickupsTest() {
        Build("[{name: Manager, components: {PlayerManager: , PlayerInfo: , OSMMachine: {enabled: false}}}]");
    }

    PlayerInfo& info() { return On<PlayerInfo>("Manager"); }

    // Reads the queue without emptying it, so a test sees every message since it began and its
    // expected lists have to include the earlier ones.
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const auto& entry : OSMMachine::OSMQueue()) texts.push_back(entry.message);
        return texts;
    }

    // The item sits in a child of the crate, so tests can follow both the moving item and the
    // removal of the whole crate. The returned reference is to the component in the child.
    Ref<PickupItem> Pickup() {
        return Build(R"(
- name: Crate
  position: [0, 5, 0]
  children:
    - name: Item
      components:
        SphereCollider: {isTrigger: true, radius: 2}
        AudioSource:
        PickupItem: {powerupName: Pearl, buffData: {}, pickupSound: sounds/creatures#PickupHealth})")
            .GetComponentInChildren<PickupItem>();
    }

    /// All in one frame.
    void KillPrey(int count, std::string_view components = {}) {
        // All victims are spawned and given a frame before the first one is hit. Spawning and
        // killing in a single loop would still count them together, but the creatures would not
        // have started yet.
        std::vector<Ref<TarvoActor>> victims;
        while (std::ssize(victims) < count)
            victims.emplace_back(Spawn("prey", fmt::format("components: {{{}}}", components)));
        Step();
        // 100 is far more than the prey's 10 health, and no source is named, so the rewards cannot
        // depend on who made the kill.
        for (const Ref<TarvoActor> victim : victims) Hit(*victim, 100);
        Step();
    }
};

// 600 frames are enough to pass through the highest and the lowest point, 0.4 above and below the
// resting height of 5.
TEST_F(PickupsTest, APickupBobsAboutItsRestingPlace) {
    const Ref<PickupItem> item = Pickup();
    std::set<float> heights;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        heights.insert(item->transform().position().y);
    }
    EXPECT_NEAR(*heights.begin(), 4.6f, 0.01f);
    EXPECT_NEAR(*heights.rbegin(), 5.4f, 0.01f);
}

// Three visitors are tried in turn. Prey with its own tag collects nothing, prey tagged Player
// collects the item but gets no buff, and the real player gets both.
TEST_F(PickupsTest, OnlyAnAuthorizedTagCollectsAndOnlyThePlayerGetsTheBuffOnce) {
    const EventCounter buffs(GameEvents::eventApplyBuff);
    Pickup();
    GameObject& stranger = Spawn("prey", "position: [0, 5, 0]").gameObject();
    RunFor(1);
    EXPECT_THAT(Messages(), testing::IsEmpty());

    // Each visitor is removed before the next arrives, since the new one would otherwise share the
    // spot with it.
    DestroyNow(stranger);
    const Ref<GameObject> impostor = Spawn("prey", "position: [0, 5, 0], tag: Player").gameObject();
    Step(5);
    EXPECT_THAT(Messages(), testing::ElementsAre("You collected up a Pearl"));
    EXPECT_TRUE(FindObjectNamed("Crate")) << "its sound is still playing";
    RunFor(3);
    EXPECT_FALSE(FindObjectNamed("Crate"));
    EXPECT_EQ(buffs.count, 0);

    DestroyNow(impostor);
    Pickup();
    // The fin is a second collider with the Player tag. Both touch the item, yet there must be
    // only one more message and one buff.
    Spawn("player", "position: [0, 5, 0], children: [{name: Fin, tag: Player, components: {SphereCollider: }}]");
    RunFor(1);
    EXPECT_EQ(Messages().size(), 2u);
    EXPECT_EQ(buffs.count, 1);
}

// Every kill pays 1 or 2 credits, one kill and 100 points, so 20 kills make 2000.
TEST_F(PickupsTest, AKillPaysItsRewardsWhoeverMadeItAndADestroyedObjectOnlyWhenSetTo) {
    Spawn("prey", "components: {IncreaseEnemyKills: }");
    std::set<int> amounts;
    for (int kill = 0; kill < 20; ++kill) {
        const int before = info().credits;
        KillPrey(1, "IncreasePlayerCurrency: , IncreaseEnemyKillsOnDeath: , IncreaseScoreOnDeath: ");
        amounts.insert(info().credits - before);
    }
    EXPECT_THAT(amounts, testing::ElementsAre(1, 2));
    EXPECT_EQ(info().actionEarnings, info().credits);
    EXPECT_EQ(info().enemyKills, 20);
    EXPECT_EQ(info().score, 2000);

    // With applyOnDestroy the 7 points are paid when the object is destroyed, not when the
    // creature is killed, so the score is still 2000 at first.
    KillPrey(1, "IncreasePlayerScore: {applyOnDestroy: true, scoreValue: 7}");
    EXPECT_EQ(info().score, 2000);
    // This also destroys the first prey, which was never killed. Its component is not set to pay
    // on destruction, so the kill count stays at 20.
    for (const Ref<GameObject> prey : FindObjectsWithTag("enemy")) DestroyNow(prey);
    EXPECT_EQ(info().score, 2007);
    EXPECT_EQ(info().enemyKills, 20);
}

// The total is looked at once per frame and must then be a multiple of five. Going from 4 to 6
// skips 5 and starts nothing, while 10 starts the frenzy and 15 and 20 follow up on it.
TEST_F(PickupsTest, EveryFifthKillStartsOrRaisesAFrenzyThatRunsOut) {
    Build("[{name: List, components: {ActionHUD: {buffList: .}}}]");
    const auto& frenzy = Make<Buff_FeedingFrenzy>("buffUIPrefab: templates/buffs/frenzy");
    KillPrey(4);
    KillPrey(2);
    EXPECT_FALSE(frenzy.isProcessing) << "the count went from 4 to 6 within a frame";
    KillPrey(4);
    EXPECT_EQ(frenzy.buffElement->progressLabel->text, "10.0s");
    RunFor(6);
    KillPrey(5);
    KillPrey(5);
    EXPECT_THAT(Messages(), testing::ElementsAre("Feeding Frenzy!", "Feeding Frenzy!", "Feeding Frenzy +1!"));

    // Counted from the first start, more than 15 seconds have passed, so the meter can only still
    // be there because later kills renewed its 10 seconds. Another 0.6 seconds take it past the
    // end.
    RunFor(9.5f);
    EXPECT_EQ(Object("List").transform().childCount(), 1);
    EXPECT_EQ(frenzy.buffElement->bonusText->text, "×3");
    EXPECT_EQ(Buff_FeedingFrenzy::bonusValue(), 3);
    RunFor(0.6f);
    EXPECT_EQ(Object("List").transform().childCount(), 0);
    EXPECT_EQ(Buff_FeedingFrenzy::bonusValue(), 1);
    KillPrey(5);
    // A new frenzy begins again from the lowest bonus and does not continue from the earlier 3.
    EXPECT_EQ(Buff_FeedingFrenzy::bonusValue(), 2);
}

// The YAML aliases place two equal meters of each kind in the grid. The second shield is merged
// into the first while both currency meters stay, so four children become three.
TEST_F(PickupsTest, ASecondMeterRefreshesTheFirstUnlessItIsForCurrency) {
    Build(R"(
- name: Grid
  components: {BuffDisplay: }
  children:
    - &shield {name: Shield, components: {Image: , PlayerBuffMeter: {timeIndicator: ., buffData: {buffType: SHIELD}}}}
    - *shield
    - &coins {name: Coins, components: {Image: , PlayerBuffMeter: {timeIndicator: ., buffData: {buffType: CURRENCY}}}}
    - *coins)");
    RunFor(1);
    const Transform& grid = Object("Grid").transform();
    ASSERT_EQ(grid.childCount(), 3);
    EXPECT_EQ(grid.child(0).GetComponent<Image>()->fillAmount, 1);
    EXPECT_EQ(grid.child(1).GetComponent<Image>()->fillAmount, 0);
    EXPECT_TRUE(On<BuffDisplay>("Grid").HasBuff(BuffData::BuffTypes::SHIELD));
    EXPECT_FALSE(On<BuffDisplay>("Grid").HasBuff(BuffData::BuffTypes::SPEED));
}

// The two runs are opposites. With stacked time, two activations give 4 + 4 = 8 seconds and one
// effect, so the buff is still running after 4. With stacked effects there are two effects but
// only 4 seconds, and the end takes the stacks back to 0.
TEST(TimedBuffTest, StacksWhatItsDefinitionSaysAndEndsWithItsTime) {
    for (const bool stacksTime : {false, true}) {
        SpeedBuff definition;
        definition.Duration = 4;
        definition.IsDurationStacked = stacksTime;
        definition.IsEffectStacked = !stacksTime;
        const auto buff = definition.InitializeBuff(nullptr);
        buff->Activate();
        buff->Activate();
        EXPECT_EQ(buff->EffectStacks, stacksTime ? 1 : 2);
        buff->Tick(4);
        EXPECT_EQ(buff->IsFinished, !stacksTime);
        EXPECT_EQ(buff->EffectStacks, stacksTime ? 1 : 0);
    }
}

}  // namespace

}  // namespace reef
