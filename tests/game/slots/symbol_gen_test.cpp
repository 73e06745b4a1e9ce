/*
 * Runs the strip generator and the simulator on a small machine whose results can be worked out by
 * hand. Most tests fill whole reels with one symbol, so that each stop shows the same window and
 * the totals are exact.
 */
#include "game/slots/design/symbol_log.h"
#include "game/slots/slot_test.h"

namespace reef {
namespace {

using testing::HasSubstr;

class Designing : public SlotTest {
protected:
    /// With every cell of the first `reels` strips showing one symbol, and nothing on the others.
    const SymbolGenLog& SimulateFilled(const char* symbol, int reels) {
        // This overwrites the strips for good; a later call or round starts from what is left
        // here.
        for (Ref<Reel> reel : slot->reels) std::ranges::fill(reel->symbols, Named(reel->index < reels ? symbol : "x"));
        slot->symbolGen.setting.spinsPerTry = 100;
        slot->symbolGen.Simulate();
        return *slot->symbolGen.log;
    }
};

TEST_F(Designing, NewStripsBeginWithTheGuaranteedSymbols) {
    BuildMachine();
    Named("F")->minCountPerReel = 2;
    Named("N")->minCountPerReel = 1;
    slot->symbolGen.Generate();
    for (Ref<Reel> reel : slot->reels) {
        EXPECT_EQ(Strip(reel->symbols.begin(), reel->symbols.begin() + 3), Strip({Named("F"), Named("F"), Named("N")}));
    }
    EXPECT_NE(slot->reels[0]->symbols, slot->reels[1]->symbols);
}

TEST_F(Designing, TheSimulatorPaysAsPlayDoes) {
    BuildMachine("", "payLines: [[1, 1, 1, 1, 1], [0, 0, 0, 0, 0], [0, 0, 0, 0, 0]]");
    Reroute(1, 0, "0,0,0,9");
    Reroute(2, 0, "-4,4,0,0");
    // Four As pay 20 on the middle line in each of 100 spins.
    EXPECT_EQ(SimulateFilled("A", 4).income, 100 * 20) << "the lines that leave the window pay nothing";
    // One full reel shows three scatters, which pay the third figure, 2. Once that figure is 0,
    // three are too few.
    EXPECT_EQ(SimulateFilled("S", 1).income, 100 * 2);
    Named("S")->_pays = "0,0,0,10";
    EXPECT_EQ(SimulateFilled("S", 1).hits, 0) << "too few scatters are no hit";

    EXPECT_EQ(PlayRound({"x x x x x", "A A A x x", "x x x x x"}), 5) << "the lines are as they were";
}

TEST_F(Designing, TheReportCopesWithNothingWonAndNothingCharged) {
    BuildMachine("symbolGen: {setting: {sortMode: Hits}}");
    const SymbolGenLog& log = SimulateFilled("x", 5);
    EXPECT_THAT(log.summary, HasSubstr("Summary   ( Result of 100 spins )\nWin rate:  0    ( Final balance: -100 )"));
    EXPECT_THAT(log.warning, HasSubstr("A never scored max chains[x5]\nB never scored max chains[x3]"));

    slot->modes.defaultMode.costPerLine = 0;
    // Three As win 5 in each of 100 free spins, and the rate must not divide by the zero cost.
    EXPECT_THAT(SimulateFilled("A", 3).summary, HasSubstr("Win rate:  0    ( Final balance: 500 )"));
}

}  // namespace
}  // namespace reef
