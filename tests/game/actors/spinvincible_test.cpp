/*
 * Plays free spins on a slot machine and checks the buff they give the shark: its label, its
 * slider and its lifetime. The buff exists before any machine does, so each win first builds a
 * machine and its screen, then plays a round that awards three spins. The widget sits under a
 * separate list object, whose child count tells whether the buff is shown.
 */
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/actors/pickups/buff_spinvincible.h"
#include "game/slots/screen/base_slot_game_ui.h"
#include "game/slots/slot_test.h"

namespace reef {
namespace {

class SpinvincibleTest : public SlotTest {
protected:
    SpinvincibleTest() {
        buff = Build(R"(
- name: Shark
  components:
    TarvoActor: {isPlayerCharacter: true, characterDefinition: {maxHealth: 100}}
    Buff_Spinvincible: {buffUIPrefab: templates/buffs/spinvincible}
- {name: List, components: {ActionHUD: {buffList: .}, OSMMachine: {enabled: false}}}
)")
                   .GetComponent<Buff_Spinvincible>();
    }

    /// On a new machine, which the buff has to find.
    void WinThreeFreeSpins() {
        BuildMachine();
        slot->gameObject().AddComponent<BaseSlotGameUI>([this](BaseSlotGameUI& screen) { screen.slot = slot; });
        // The three F symbols award the three free spins that the tests count from.
        PlayRound({"F F F x x", blank[0], blank[0]});
    }

    int widgetCount() { return Object("List").transform().childCount(); }

    const Picture blank = Picture(3, "x x x x x");
    Ref<Buff_Spinvincible> buff;
};

TEST_F(SpinvincibleTest, CountsTheFreeSpinsDownAndEndsWithThem) {
    WinThreeFreeSpins();
    ASSERT_TRUE(buff->AreConditionsMet());
    EXPECT_EQ(buff->buffElement->progressLabel->text, "3/3");

    PlayRound(blank);
    // The label shows spins left out of spins won, so one played of three gives 2/3.
    EXPECT_EQ(buff->buffElement->progressLabel->text, "2/3");
    EXPECT_FLOAT_EQ(buff->buffElement->progressSlider->value, 2.0f / 3);

    PlayRound(blank);
    PlayRound(blank);
    EXPECT_FALSE(buff->AreConditionsMet());
    EXPECT_EQ(widgetCount(), 0);
}

TEST_F(SpinvincibleTest, FreeSpinsWonDuringFreeSpinsAddToTheTotal) {
    WinThreeFreeSpins();
    PlayRound(blank);
    PlayRound({"F F F x x", blank[0], blank[0]});
    // Two played of six won, and four left.
    EXPECT_EQ(buff->buffElement->progressLabel->text, "4/6");
    EXPECT_FLOAT_EQ(buff->buffElement->progressSlider->value, 4.0f / 6);
    for (int round = 0; round < 4; ++round) PlayRound(blank);
    EXPECT_FALSE(buff->AreConditionsMet());
}

TEST_F(SpinvincibleTest, EndsWithItsMachineBindsTheNextAndTakesItsWidgetAlong) {
    WinThreeFreeSpins();
    Destroy(Object("Cabinet"));
    Step(2);
    EXPECT_FALSE(buff->AreConditionsMet());
    EXPECT_EQ(widgetCount(), 0);

    WinThreeFreeSpins();
    EXPECT_EQ(widgetCount(), 1);
    // The widget is a child of the list and not of the shark, so it goes only if the buff removes
    // it.
    Destroy(buff->gameObject());
    Step(2);
    EXPECT_EQ(widgetCount(), 0);
}

}  // namespace
}  // namespace reef
