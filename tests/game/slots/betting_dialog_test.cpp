/*
 * Drives the betting dialog through its widgets and reads back what it wrote to the player. Open
 * rebuilds the world with a stored bet and line choice, and the cases then press, toggle or select
 * by object name. A Step follows a change wherever the dialog has to react before it is checked.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "game/core/player_data/player_info.h"
#include "game/core/player_data/player_manager.h"
#include "support/player_record.h"
#include "support/world_test.h"

namespace reef {
namespace {

class Betting : public WorldTest {
protected:
    void Open(int betIndex, int linesIndex) {
        // The fixture reopens the dialog several times in one test, so the world is restarted
        // first. The record gets its indexes before the dialog is built, because they are its
        // starting choice.
        Restart();
        PlayerInfo& player = AddPlayerRecord();
        player.betAmountIndex = betIndex;
        player.payLinesIndex = linesIndex;
        Build("[{template: templates/slots/betting_dialog}]");
        Step();
    }
};

TEST_F(Betting, TheStoredChoiceOrTheNearestToItIsConfirmed) {
    // Stored bet and lines, then the confirmed ones. The last valid indexes are 3 and 14, so {40,
    // 99} ends at {3, 14} and negative values at 0.
    const std::array<int, 4> cases[] = {{2, 9, 2, 9}, {3, 15, 3, 14}, {40, 99, 3, 14}, {-1, -7, 0, 0}};
    for (const auto& [storedBet, storedLines, bet, lines] : cases) {
        Open(storedBet, storedLines);
        On<Button>("Dive Button").Press();
        EXPECT_EQ(On<PlayerManager>("Player").slotBetIndex, bet);
        EXPECT_EQ(On<PlayerManager>("Player").paylinesIndex, lines);
    }
}

TEST_F(Betting, PlayNeedsABet) {
    Open(0, 0);
    On<Toggle>("Bet 1").isOn = false;
    Step();
    EXPECT_FALSE(On<Button>("Dive Button").interactable);
    On<Toggle>("Bet 5").SetIsOn(true);
    Step();
    EXPECT_TRUE(On<Button>("Dive Button").interactable);
}

TEST_F(Betting, TheCostOfOneSpinIsShownBesideTheChoices) {
    Open(3, 14);
    // Index 3 is the bet of 10 and index 14 means 15 lines.
    EXPECT_EQ(On<Text>("Spin Cost Value").text, "10 × 15 = 150");
    On<Toggle>("Bet 2").SetIsOn(true);
    On<Dropdown>("Pay Lines").SetValue(4);
    Step();
    EXPECT_EQ(On<Text>("Spin Cost Value").text, "2 × 5 = 10");
    // With no bet chosen the text is empty rather than a cost of zero.
    On<Toggle>("Bet 2").isOn = false;
    Step();
    EXPECT_EQ(On<Text>("Spin Cost Value").text, "");
}

TEST_F(Betting, APlayerWithoutCreditsCanAddSome) {
    Open(0, 0);
    EXPECT_TRUE(Object("No Credits").activeSelf());
    EXPECT_EQ(Object("Add Credits Button").GetComponentInChildren<Text>()->text, "Add $100");
    On<Button>("Add Credits Button").Press();
    Step();
    EXPECT_EQ(On<PlayerInfo>("Player").credits, 100);
    EXPECT_FALSE(Object("No Credits").activeSelf());
}

}  // namespace
}  // namespace reef
