/*
 * Checks what a finished picture is worth and which lines take part. Pictures are forced row by
 * row from the top and the returned win is compared, first for single lines, then for scatters,
 * ways and bets. The later cases cover the listeners that receive the money, the rows a line runs
 * through, and the switching of lines.
 */
#include "game/core/events/game_events.h"
#include "game/slots/slot_test.h"

namespace reef {
namespace {

using testing::ElementsAre;
using Paying = SlotTest;

constexpr const char* kBlank = "x x x x x";

TEST_F(Paying, ALinePaysItsChainFromTheFirstReel) {
    BuildMachine();
    // The line is the middle row. W stands in for other symbols, so W W A A W counts as five A,
    // but it does not replace the scatter S. Four W followed by x pay nothing, and a chain has to
    // begin on the first reel.
    const std::pair<const char*, int> cases[] = {
        {"A A A x A", 5}, {"A A A A x", 20}, {"W W A A W", 50}, {"W W W W W", 500}, {"A W B B B", 0},
        {"x A A A A", 0}, {"B B B B B", 10}, {"W S W W W", 0},  {"S W W W W", 0},   {"W W W W x", 0},
    };
    for (const auto& [line, pay] : cases) EXPECT_EQ(PlayRound({kBlank, line, kBlank}), pay) << line;
    EXPECT_EQ(PlayRound({"A A A A A", kBlank, kBlank}), 0) << "off the line";
}

TEST_F(Paying, ScattersPayByTheirNumberAnywhere) {
    BuildMachine();
    slot->SetBet(3);
    // Two scatters are too few. Three pay 2 and four pay 10, multiplied by the bet of 3, wherever
    // they lie.
    EXPECT_EQ(PlayRound({"S x x x x", kBlank, "x x x x S"}), 0);
    EXPECT_EQ(PlayRound({"S x x x x", "S x x x x", "x x x x S"}), 2 * 3);
    EXPECT_EQ(PlayRound({"S x x S x", "x S x x x", "x x x x S"}), 10 * 3);
}

TEST_F(Paying, OnlyActiveLinesThatStayInSightPay) {
    BuildMachine("", "payLines: [[1, 1, 1, 1, 1], [0, 0, 0, 0, 0], [0, 0, 0, 0, 0], [2, 2, 2, 2, 2]]");
    // The steps lead the second line through rows 0, 0, 0, 3, 0 and the third through 0, -1, 0, 0,
    // 0. Both leave the three visible rows and cannot pay, so two lines at 50 remain.
    Reroute(1, 0, "0,0,3,-3");
    Reroute(2, 0, "-1,1,0,0");
    const Picture full(3, "A A A A A");
    EXPECT_EQ(PlayRound(full), 100);
    // Switches off the last line, the bottom row, which leaves the middle row alone.
    ASSERT_TRUE(slot->lineManager->DisableCurrentLine());
    EXPECT_EQ(PlayRound(full), 50);
}

TEST_F(Paying, AWaysGamePaysEachChainOnceAndOnlyAtItsLongest) {
    BuildMachine("config: {advanced: {alternativeLineCheck: true}}", "isWayGame: true");
    // Three rows on five reels give 3 × 3 × 3 × 3 × 3 = 243 ways.
    ASSERT_EQ(slot->lineManager->lineCount(), 243);
    // Nine ways share these three symbols, since the last two reels are free, but the chain is
    // paid once.
    EXPECT_EQ(PlayRound({"A x x x x", "x A x x x", "x x A x x"}), 5);
    // The second reel offers both A and W, which makes two chains of four. The chains of three
    // inside them add nothing.
    EXPECT_EQ(PlayRound({"A x x A x", "x A x x x", "x W A x x"}), 2 * 20);
}

TEST_F(Paying, AChargeAndAWinReachTheirListeners) {
    BuildMachine("modes: {defaultMode: {costPerLine: 5}}", "payLines: [[1, 1, 1, 1, 1], [0, 0, 0, 0, 0]]");
    std::vector<int> changes;
    int earnings = 0;
    int score = 0;
    slot->callbacks.onAddBalance.AddListener(&owner, [&](const BalanceInfo& info) { changes.push_back(info.amount); });
    GameEvents::eventIncreaseSlotEarnings.AddListener(&owner, [&](int amount) { earnings += amount; });
    GameEvents::eventPlayerScoreIncrease.AddListener(&owner, [&](int amount) { score += amount; });

    slot->SetBet(2);
    PlayRound({kBlank, "B B B x x", kBlank});
    // The charge is 5 for each of 2 lines at a bet of 2, and the win is 10 × 2, so the balance
    // ends where it began. The score rises by ten times the win.
    EXPECT_THAT(changes, ElementsAre(-20, 20));
    EXPECT_EQ(slot->gameInfo.balance, 1000);
    EXPECT_EQ(earnings, 20);
    EXPECT_EQ(score, 200);
}

TEST_F(Paying, PathsGoOnByTheirLoopMode) {
    BuildMachine();
    struct Case {
        const char* steps;
        Line::LoopMode mode;
        std::vector<int> rows;
    };
    using enum Line::LoopMode;
    // Steps are changes of row from one reel to the next, starting at row 0. With "2,-1" PingPong
    // goes to 2 and 1, then takes the steps back to 2 and 0. Continue repeats the last step, Stay
    // keeps the row, and text that is no number counts as 0.
    const Case cases[] = {
        {"1", PingPong, {0, 1, 0, 1, 0}}, {"1,1", PingPong, {0, 1, 2, 1, 0}},  {"2,-1", PingPong, {0, 2, 1, 2, 0}},
        {"1", Stay, {0, 1, 1, 1, 1}},     {"0,1,", Continue, {0, 0, 1, 2, 3}}, {"1,-1", Loop, {0, 1, 0, 1, 0}},
        {"up", Loop, {0, 0, 0, 0, 0}},    {"", Continue, {0, 0, 0, 0, 0}},
    };
    Line& line = *slot->lineManager->lines[0];
    line.row = 0;
    for (const Case& path : cases) {
        line._path = path.steps;
        line.pathLoopMode = path.mode;
        line.SetPaths(0);
        EXPECT_EQ(line.paths, path.rows) << path.steps;
    }
}

TEST_F(Paying, LinesSwitchOnlyBetweenSpinsAndTheFirstStaysOn) {
    BuildMachine("", "payLines: [[1, 1, 1, 1, 1], [0, 0, 0, 0, 0], [2, 2, 2, 2, 2]]");
    LineManager& lines = *slot->lineManager;
    // All lines are on after the build, so there is no next one to enable.
    EXPECT_FALSE(lines.EnableNextLine());
    lines.DisableAllLines();
    EXPECT_FALSE(lines.DisableCurrentLine());
    EXPECT_EQ(slot->gameInfo.roundCost(), 1);

    // Switching on the third line brings the second with it, so the cost goes from 1 to 3.
    EXPECT_TRUE(lines.SwitchLine(2, true));
    EXPECT_EQ(slot->gameInfo.roundCost(), 3);
    slot->Play();
    // Refused because the machine is spinning, although three lines are on.
    EXPECT_FALSE(lines.DisableCurrentLine());
}

}  // namespace
}  // namespace reef
