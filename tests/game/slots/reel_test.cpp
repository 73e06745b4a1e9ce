/*
 * Looks at single reels: how the strip of symbols maps to the column of holders, where a spin
 * stops, and how strips are filled and rebuilt. The holders run from the top of the column
 * downward and carry strip indexes, so most cases compare those indexes before and after a stop.
 * Extreme speeds, offsets and frame times check that a stop still lands on whole cells.
 */
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "game/slots/slot_test.h"

namespace reef {
namespace {

using testing::ElementsAre;

class Reels : public SlotTest {
protected:
    Reel& reel() const { return *slot->reels[0]; }
    std::vector<int> Column() const {
        std::vector<int> indexes;
        for (Ref<SymbolHolder> holder : reel().holders) indexes.push_back(holder->symbolIndex);
        return indexes;
    }
};

TEST_F(Reels, TheStripRunsUpwardFromItsStart) {
    // Strip indexes from the top holder to the bottom one, on a strip of 20. Starting at 17 the
    // bottom holder shows 17, and the count goes up through 19 and wraps to 0, 1, 2.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"", {5, 4, 3, 2, 1, 0}},
        {"initialReelPosition: 17", {2, 1, 0, 19, 18, 17}},
        {"initialReelPosition: 4, invertSymbolDirection: true", {17, 18, 19, 0, 1, 2}},
    };
    for (const auto& [settings, column] : cases) {
        // A new world for each case, as the start position is read when the machine is built.
        Restart();
        BuildMachine(Format("config: {{reel: {{{0}}}}}", settings));
        EXPECT_EQ(Column(), column) << settings;
        // The topmost visible symbol is in the third holder; the two above it are out of sight.
        EXPECT_EQ(reel().GetTopSymbolIndex(), column[2]);
    }
}

TEST_F(Reels, AStopMovesWholeCellsHoweverFarItsEaseOvershoots) {
    BuildMachine("modes: {defaultMode: {reelStopDistance: 4, reelStopEase: OutElastic}}");
    // Beyond the boundary by 0.4 of a cell the column moves 5 cells in all, by 0.6 it moves 6.
    for (const auto& [pastBoundary, cells] : {std::pair(0.4f, 5), std::pair(0.6f, 6)}) {
        const int top = Column()[0];
        reel().Spin();
        // Placed by hand between Spin and Stop, so that the stop begins at a known fraction of a
        // cell.
        reel().y = pastBoundary * reel().spacing();
        reel().Stop();
        RunUntil([&] { return !reel().isSpinning; });
        EXPECT_EQ(Column()[0], reel().GetNormalizedIndex(top + cells));
        // The elastic ease swings past its target and back, yet the holder must rest exactly on
        // its cell.
        EXPECT_EQ(reel().holders[0]->y(), 0);
    }
}

TEST_F(Reels, AForcedStopIsFoundWhenEveryFrameSkipsCells) {
    BuildMachine();
    // Set together with the speed below: 4 × 16 cells a second for 1/16 of a second is exactly
    // four.
    frameTime = 1.0f / 16;
    // Exactly four cells a frame, on a strip of twenty: one look a frame would always see the same five.
    slot->modes.defaultMode.reelMaxSpeed = 4 * 16 * reel().spacing();
    for (int row = 0; row < 3; ++row) {
        // One strip index for each reel, wanted at the given row.
        slot->SetManipulation(row, std::vector{7, 8, 9, 10, 11, 12});
        slot->Play();
        FinishRound();
        for (Ref<Reel> each : slot->reels) EXPECT_EQ(each->GetVisibleSymbolIndexAt(row), 7 + each->index);
    }
}

TEST_F(Reels, AForcedStopFarOutsideTheColumnStopsAsAtItsNearestEnd) {
    BuildMachine("modes: {defaultMode: {reelStopDistance: 0}}");
    const auto restingColumn = [&](int rowOffset) {
        slot->SetManipulation(rowOffset, std::vector(5, 9));
        slot->Play();
        FinishRound();
        return Column();
    };
    // The column reached with an offset of 1000 is the reference. The limits of int must give the
    // same one, so the offset may not overflow on its way to the end of the column.
    for (const auto& [far, farthest] : {std::pair(1000, INT_MAX), std::pair(-1000, INT_MIN)}) {
        const std::vector<int> column = restingColumn(far);
        EXPECT_EQ(restingColumn(farthest), column) << farthest;
    }
}

TEST_F(Reels, AnAbsurdSpeedStillComesToRest) {
    // Far more cells in a frame than an int can hold, so the distance cannot simply be converted
    // and counted.
    BuildMachine("modes: {defaultMode: {reelMaxSpeed: 1e30}}");
    slot->Play();
    FinishRound();
}

TEST_F(Reels, SortingTheSymbolsMovesTheirObjectsAndWeights) {
    BuildMachine();
    SymbolManager& manager = *slot->symbolManager;
    const auto order = [&] {
        std::string names;
        // The names are read from the object tree, inactive ones included, so the order shows that
        // the objects themselves were moved.
        for (Ref<Symbol> symbol : manager.GetComponentsInChildren<Symbol>(Inactive::Include)) names += symbol->name();
        return names;
    };
    manager.sortMode = SymbolManager::SortMode::ByPay;
    manager.Sort();
    EXPECT_EQ(order(), "WASBTFNx");
    // Weights are running sums in the new order, so the second entry covers W and A.
    EXPECT_EQ(manager.weights.at(1), 5 + 50);
    manager.sortMode = SymbolManager::SortMode::ByName;
    manager.Sort();
    EXPECT_EQ(order(), "ABFNSTWx");
}

TEST_F(Reels, AForcedStopWaitsForASymbolThatIsNotOnTheStrip) {
    BuildMachine();
    // F does not occur on the strip, and even after 20 seconds the reel keeps turning and
    // searching.
    slot->SetManipulation(1, "F");
    slot->Play();
    RunFor(20);
    EXPECT_TRUE(reel().isSearchingForSymbol);

    // The request is dropped before the reel is stopped again, since a stop with it in place would
    // go on searching.
    slot->ClearManipulation();
    reel().Stop();
    FinishRound();
}

TEST_F(Reels, AMultiRowSymbolTakesItsCellsAndIsDrawnOnce) {
    const std::string strip = "[T, x, T, x, T, x, x, T]";
    const std::string blank = "[x, x, x, x, x, x, x, x]";
    BuildMachine(
        Format("config: {{reel: {{symbolsPerReel: 8}}}}, layout: {{strips: [{0}, {0}, {0}, {1}, {1}]}}", strip, blank));
    std::vector<bool> isTall;
    for (Ref<Symbol> symbol : reel().symbols) isTall.push_back(symbol->isMRS());
    // Two neighbouring cells, at strip indexes 2 and 3, form the tall symbol.
    EXPECT_THAT(isTall, ElementsAre(0, 0, 1, 1, 0, 0, 0, 0));

    SymbolHolder& upper = *reel().holders[2];
    SymbolHolder& lower = *reel().holders[3];
    // The strip runs upward, so the upper holder has index 3 and the lower one index 2. The upper
    // draws nothing and links to the lower, which is two cells high and draws for both.
    EXPECT_FALSE(upper.image->enabled());
    EXPECT_EQ(upper.link, &lower);
    EXPECT_EQ(RectTransform::Of(lower).height(), 2 * reel().spacing());

    // Index 3 in the top row puts index 2 in the middle row, where the line finds T on the first
    // three reels. The other two reels are blank.
    slot->SetManipulation(0, std::vector(5, 3));
    slot->Play();
    FinishRound();
    EXPECT_EQ(slot->gameInfo.roundBalance, 7);
}

TEST_F(Reels, ARebuildKeepsTheStripsUnlessTheyAreTooShort) {
    BuildMachine("layout: {sizeSymbol: 150, spacingSymbol: 0, paddingMainScreen: [10, 20, 1, 2]}");
    // 5 × 150 + 10 + 20 = 780 wide and 3 × 150 + 1 + 2 = 453 high.
    EXPECT_EQ(slot->mainScreen->size, Vector2(780, 453));
    const Strip strip = reel().symbols;

    slot->config.rows = 4;
    slot->config.reel.reelLength = 6;
    slot->layout.Refresh(true);
    // Six reels with four rows each. The old reels keep their symbols, and the new sixth one gets
    // a strip of its own.
    EXPECT_EQ(slot->GetVisibleHolders().size(), 24u);
    EXPECT_EQ(reel().symbols, strip);
    EXPECT_EQ(slot->reels[5]->symbols, Strip(20, Named("x")));

    // A strip of 20 is longer than the 5 now asked for, so it is kept and not cut.
    slot->config.reel.symbolsPerReel = 5;
    slot->layout.Refresh(true);
    EXPECT_EQ(reel().symbols, strip);
}

TEST_F(Reels, SymbolsAreDrawnByWeightAndAnExcludedShareGoesToTheNext) {
    BuildMachine();
    for (Ref<Symbol> symbol : slot->symbolManager->symbols) symbol->frequency = 0;
    Named("A")->frequency = 50;
    Named("T")->frequency = 30;
    Named("x")->frequency = 20;
    // The sums used for drawing have to be built again after the frequencies were changed.
    slot->symbolManager->SetWeights();

    std::map<std::string, int> drawn;
    for (int i = 0; i < 10000; ++i) ++drawn[slot->symbolManager->GetRandomSymbol(true)->name()];
    EXPECT_EQ(drawn.size(), 2u);
    // T is left out of the draw and its share of 30 goes to x, which then has 30 + 20 = 50 of 100.
    // The tolerance of 200 is four standard deviations for 10000 draws.
    EXPECT_NEAR(drawn["x"], 5000, 200);
}

}  // namespace
}  // namespace reef
