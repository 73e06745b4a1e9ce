/*
 * Works out what the slot machine owes from its own copy of the lines, pays and prizes, and holds
 * real play, an exact average and the simulator against it. The helpers turn a machine into
 * columns of emoji, either whole strips or the pictures drawn in the window. Windows are priced
 * line by line to forecast the balance after each round, while strips are averaged over their
 * stops to give the expected return. Further tests compare the listed pays and the length of a
 * spin, then spoil one value of a template at a time and expect an error that names its line.
 */
#include <numeric>

#include "engine/scene/data_library.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text.h"
#include "game/slots/design/symbol_log.h"
#include "game/slots/slot_test.h"

// The rules and the pay table are written out again here, so that the machine is not checked against itself.

namespace reef {
namespace {

using Emoji = std::string;
using Cells = std::vector<Emoji>;
/// By reel.
using Columns = std::vector<Cells>;

// The wild has pays of its own in the table below, but the star and the gold have none, so either
// of them ends a run on a line.
const Emoji kWild = "🦈";
const Emoji kStar = "🌟";
const Emoji kGold = "💰";
/// For three, four and five in a row.
const std::map<Emoji, std::array<int, 3>> kPays{{kWild, {50, 150, 1000}}, {"🐳", {30, 100, 400}}, {"🐙", {20, 60, 200}},
                                                {"🐢", {12, 40, 120}},     {"🐠", {8, 25, 80}},    {"🦀", {5, 15, 50}},
                                                {"🐚", {5, 12, 30}}};
// A prize is multiplied by the bet and by the 15 lines, so 🏺 at a bet of 5 is worth 5 * 15 * 3 =
// 225.
const std::map<Emoji, int> kPrizes{{"🦪", 2}, {"🏺", 3}, {"💍", 5}, {"💎", 10}, {"👑", 25}};
// The index is the number of stars in the whole window, so four stars give 8 free spins.
constexpr std::array kFreeSpinsForStars{0, 0, 0, 5, 8, 12};
// Each digit is the row, counted from 0 at the top, that the line crosses on the reel of that
// position.
constexpr std::array kLines{"11111", "00000", "22222", "01210", "21012", "00122", "22100", "10001",
                            "12221", "01110", "21112", "10121", "12101", "01010", "21212"};

// Wilds take the kind of the first other symbol, so 🦈🦈🦈🦈🦀 pays 50 as five crabs, not 150 as four
// wilds. If that symbol has no pay, the wilds before it count as their own kind: 🦈🦈🦈🌟🐢 pays 50.
int LinePay(const Cells& line) {
    const auto firstPlain = std::ranges::find_if(line, [](const Emoji& cell) { return cell != kWild; });
    const Emoji& kind = firstPlain != line.end() && kPays.contains(*firstPlain) ? *firstPlain : kWild;
    std::size_t length = 0;
    while (length < line.size() && (line[length] == kind || line[length] == kWild)) ++length;
    return length < 3 ? 0 : kPays.at(kind)[length - 3];
}

int WindowPay(const Columns& window) {
    int pay = 0;
    for (const char* rows : kLines) {
        Cells line;
        for (int reel = 0; reel < 5; ++reel) line.push_back(window[reel][rows[reel] - '0']);
        // Lines add up, even where they share cells.
        pay += LinePay(line);
    }
    return pay;
}

int CountOf(const Columns& window, const Emoji& emoji) {
    int count = 0;
    for (const Cells& column : window) count += static_cast<int>(std::ranges::count(column, emoji));
    return count;
}

/// What a line pays on average over all stops of the reels from `line.size()` on. Every row of a reel shows each of
/// its cells equally often, so it is the same for every line.
double MeanLinePay(const Columns& strips, Cells line = {}) {
    // Each level of the recursion fixes the cell of one more reel, and a full line is priced here.
    if (line.size() == strips.size()) return LinePay(line);
    const Cells& strip = strips[line.size()];
    // Equal cells are grouped and weighted, so the recursion branches once for each kind. Ten
    // kinds on five reels make 100,000 lines, where 30 single cells would make 24.3 million.
    std::map<Emoji, int> counts;
    for (const Emoji& cell : strip) ++counts[cell];
    double sum = 0;
    line.emplace_back();
    for (const auto& [emoji, count] : counts) {
        line.back() = emoji;
        sum += count * MeanLinePay(strips, line);
    }
    return sum / static_cast<double>(strip.size());
}

/// The chance of each number of `emoji` in the window, over all stops.
std::vector<double> Chances(const Columns& strips, const Emoji& emoji) {
    // Before the first reel it is certain that nothing has been counted. Each reel then adds its 0
    // to 3 shown cells, so five reels end with 16 entries, for 0 to 15.
    std::vector<double> chances{1};
    for (const Cells& strip : strips) {
        std::vector<double> next(chances.size() + 3);
        for (std::size_t stop = 0; stop < strip.size(); ++stop) {
            int shown = 0;
            // The strip is a ring: a stop on its last cell shows the first two cells below it.
            for (int row = 0; row < 3; ++row) shown += strip[(stop + row) % strip.size()] == emoji;
            // Stops are taken as equally likely and reels as independent. A single star on a strip
            // of 30 shows at three stops, which moves 0.1 of each chance up by one.
            for (std::size_t n = 0; n < chances.size(); ++n) next[n + shown] += chances[n] / strip.size();
        }
        chances = next;
    }
    return chances;
}

Columns StripsOf(const CustomSlot& machine) {
    Columns strips;
    for (Ref<Reel> reel : machine.reels) {
        Cells& strip = strips.emplace_back();
        for (Ref<Symbol> symbol : reel->symbols) strip.push_back(symbol->sprite->emoji);
    }
    return strips;
}

/// The pictures that stand in a machine's screen, by where they are drawn.
Columns OnScreen(const CustomSlot& machine) {
    const Rect screen = machine.mainScreen->rect();
    const Vector2 cell = screen.size() / Vector2(machine.reelCount(), machine.config.rows);
    Columns window(machine.reelCount(), Cells(machine.config.rows));
    for (Ref<Image> image : machine.GetComponentsInChildren<Image>()) {
        // Only the images of this name are symbols; the others under the machine would overwrite
        // cells of the window.
        if (image->gameObject().name != "Picture") continue;
        const Vector2 centre = machine.mainScreen->transform().InverseTransformPoint(image->transform().position());
        // Pictures in rows outside the screen are left out, as they cannot pay.
        if (!screen.Contains(centre)) continue;
        // y grows upwards but rows are counted from the top, hence the flip. Taking off half a
        // cell turns centres into whole numbers: a centre 1.5 cells below the top is row 1.
        const Vector2 place = Vector2(centre.x - screen.x, screen.max().y - centre.y) / cell - 0.5f;
        EXPECT_THAT(place, IsNear(glm::round(place), 1e-4f)) << "a reel rests between two rows";
        window.at(RoundToInt(place.x)).at(RoundToInt(place.y)) = image->sprite->emoji;
    }
    return window;
}

// Loads both machines and waits for the main one to come to rest before all its lines are switched
// on, so that each paid spin costs 15 times the bet.
class ShippedMachine : public SlotTest {
protected:
    ShippedMachine() {
        Build("[{template: templates/slots/casino}]");
        slot = On<CustomSlot>("Reef Machine");
        bonusSlot = On<CustomSlot>("Treasure Machine");
        RunUntil([&] { return slot->isIdle(); });
        slot->lineManager->EnableAllLines(true);
    }

    /// A frame at the round's rate, or now and then a hitch or a pause.
    void StepRoughly(float rate) {
        // Draws 0 to 3 stop the clock for this frame, and 199 makes one long frame of 0.1 to 0.6
        // seconds. The time scale is set again on each call, so a pause ends with the next draw
        // above 3.
        const int luck = dice.Range(0, 200);
        Clock::SetTimeScale(luck < 4 ? 0.0f : 1.0f);
        world().Step(luck == 199 ? dice.Range(0.1f, 0.6f) : 1 / rate);
    }

    Ref<CustomSlot> bonusSlot;
    // A fixed seed repeats the same rates, pauses and hitches on each run.
    RandomSource dice{7};
};

TEST_F(ShippedMachine, PaysWhatIsOnTheScreenAtAnyFrameRate) {
    constexpr int kRounds = 2000;
    constexpr int kBet = 5;
    slot->SetBet(kBet);
    // From here on the forecast is fed by the pictures alone and does not read the balance again.
    int due = slot->gameInfo.balance;
    int freeSpinsDue = 0;
    int bonusRoundsDue = 0;
    std::vector stops(5, std::vector<int>(30));

    slot->callbacks.onRoundInterval.AddListener(&owner, [&] {
        const Columns window = OnScreen(*slot);
        // This must come before the free spins are updated, because it asks whether the round just
        // played was free. A window worth 40 at a bet of 5 adds 5 * (40 - 15) = 125 when paid for,
        // and 200 when free.
        due += kBet * (WindowPay(window) - (freeSpinsDue > 0 ? 0 : 15));
        // The round uses up one free spin before its stars add more: with one left and three
        // stars, 0 + 5 remain.
        freeSpinsDue = std::max(freeSpinsDue - 1, 0) + kFreeSpinsForStars.at(CountOf(window, kStar));
        // Three or more gold cells give one bonus round, however many there are.
        bonusRoundsDue += CountOf(window, kGold) >= 3;
        for (Ref<Reel> reel : slot->reels) ++stops[reel->index].at(reel->GetTopSymbolIndex());
    });
    bonusSlot->callbacks.onRoundInterval.AddListener(
        &owner, [&] { due += kBet * 15 * kPrizes.at(OnScreen(*bonusSlot)[0][0]); });

    for (int round = 0; round < kRounds; ++round) {
        const float rate = std::array{15.0f, 24.0f, 30.0f, 60.0f, 144.0f, 240.0f}[dice.Range(0, 6)];
        slot->Play();
        // The frame limit turns a round that hangs into a failure instead of an endless loop.
        for (int frame = 0; slot->gameInfo.roundsCompleted == round; ++frame) {
            ASSERT_LT(frame, 20000) << "round " << round << " does not end";
            StepRoughly(rate);
        }
        // The first difference ends the test, as it would be carried into the balance of each
        // later round.
        ASSERT_EQ(slot->gameInfo.balance, due) << "round " << round;
        ASSERT_EQ(slot->gameInfo.freeSpins, freeSpinsDue) << "round " << round;
        // The bonus round has to be over by the time the main round counts as completed.
        ASSERT_EQ(bonusSlot->gameInfo.roundsCompleted, bonusRoundsDue) << "round " << round;
    }
    EXPECT_GT(bonusRoundsDue, 20);

    for (const std::vector<int>& counts : stops) {
        // Each of the 30 stops is expected about 66.7 times; a stop seen 80 times adds about 2.67
        // to the sum.
        const double even = kRounds / 30.0;
        double chiSquared = 0;
        for (const int count : counts) chiSquared += (count - even) * (count - even) / even;
        EXPECT_LT(chiSquared, 66) << "an even spread goes beyond this once in 10,000 times";
    }
}

TEST_F(ShippedMachine, ReturnsBetween90And97PerCentAndTheSimulatorAgrees) {
    bonusSlot->Initialize();
    const Columns strips = StripsOf(*slot);
    Columns freeStrips = strips;
    // In free spins gold acts as a wild, so they are averaged on strips of their own and win no
    // bonus rounds. The stars stay, so the chance of further free spins is unchanged.
    for (Cells& strip : freeStrips) std::ranges::replace(strip, kGold, kWild);

    const std::vector<double> stars = Chances(strips, kStar);
    const std::vector<double> gold = Chances(strips, kGold);
    // The mean number of free spins won by one spin: each award times the chance of its number of
    // stars.
    const double freeSpins =
        std::inner_product(kFreeSpinsForStars.begin(), kFreeSpinsForStars.end(), stars.begin(), 0.0);
    const double bonusRounds = std::accumulate(gold.begin() + 3, gold.end(), 0.0);
    const Cells prizes = StripsOf(*bonusSlot)[0];
    double meanPrize = 0;
    for (const Emoji& prize : prizes) meanPrize += kPrizes.at(prize) / static_cast<double>(prizes.size());

    // Free spins win free spins of their own.
    const double exact =
        MeanLinePay(strips) + bonusRounds * meanPrize + freeSpins / (1 - freeSpins) * MeanLinePay(freeStrips);
    // Each term is a share of what a spin costs. Prizes are paid on all 15 lines, so the mean
    // prize needs no further scaling. With f free spins won per spin, the chain f + f² + ... adds
    // up to f / (1 - f), so 0.1 would give 0.111.
    EXPECT_NEAR(exact, 0.936, 0.0005) << "the README and the machine's template give this figure";

    slot->symbolGen.setting.spinsPerTry = 2'000'000;
    slot->symbolGen.Simulate(bonusSlot);
    const SymbolGenLog& log = *slot->symbolGen.log;
    // About four standard errors each.
    EXPECT_NEAR(static_cast<double>(log.income) / log.totalCost, exact, 0.012);
    EXPECT_NEAR(static_cast<double>(log.freeSpins) / log.spins, freeSpins, 0.0022);
    // Dividing the cost by 15 gives the number of paid spins, the only ones that can win a bonus
    // game.
    EXPECT_NEAR(static_cast<double>(log.bonusGames) / (log.totalCost / 15), bonusRounds, 0.0005);
}

TEST_F(ShippedMachine, TheBettingDialogListsItsPays) {
    Build(
        "[{name: Player, components: {PlayerManager: {}, PlayerInfo: {}}}, {template: "
        "templates/slots/betting_dialog}]");
    std::map<Emoji, std::string> listed;
    for (const Ref<Text> text : Object("Pay Table").GetComponentsInChildren<Text>()) {
        if (text->gameObject().name != "Amounts") continue;
        // The first text under the same parent is taken as the symbol that the amounts belong to.
        listed[text->transform().parent()->GetComponentInChildren<Text>()->text] = text->text;
    }
    // Checked before the loop, because looking up a missing symbol with [] would add it to the
    // map.
    EXPECT_EQ(listed.size(), kPays.size());
    for (const auto& [emoji, pays] : kPays)
        EXPECT_EQ(listed[emoji], fmt::format("{}\n{}\n{}", pays[2], pays[1], pays[0]));
}

TEST_F(ShippedMachine, ASpinTakesAboutTwoSeconds) {
    const float start = Clock::time();
    slot->Play();
    RunUntil([&] { return slot->state == State::Result; });
    EXPECT_NEAR(Clock::time() - start, 2, 0.25f);
}

using ShippedMachineFile = WorldTest;

TEST_F(ShippedMachineFile, AValueOffTheMachineIsAFaultOfTheFileAndItsLine) {
    const std::string file = "templates/slots/reef_machine";
    const std::string shipped = DataLibrary::Contents(World::Current().options().assetsFolder / (file + ".yaml"));
    // This is the fourth pay line. The messages count lines and reels from one, but rows from
    // zero.
    const std::string line = "[0, 1, 2, 1, 0]";
    const std::string shape = "config: {reel: {";
    const std::tuple<std::string, std::string, const char*, const char*> cases[] = {
        {line, "[0, 1, -2147483648, 1, 0]", "Lines", "pay line 4 has row -2147483648 on reel 3"},
        {line, "[-1, 1, 2, 1, 0]", "Lines", "row -1 on reel 1, but the machine's rows are 0 to 2"},
        {line, "[0, 1, 2, 1, 3]", "Lines", "row 3 on reel 5"},
        {line, "[0, 7, 2, 1, 0]", "Lines", "row 7 on reel 2"},
        {line, "[0, 1, 2, 1, 1000000]", "Lines", "row 1000000"},
        {line, "[0, 1, 2, 1]", "Lines", "pay line 4 gives 4 rows, but the machine has 5 reels"},
        {shape, "config: {rows: 2147483647, reel: {", "Reef Machine", "config.rows is 2147483647"},
        {shape, "config: {hiddenTopRows: -1, reel: {", "Reef Machine", "config.hiddenTopRows is -1"},
        {shape, "config: {reel: {reelLength: 0, ", "Reef Machine", "config.reel.reelLength is 0"},
        {"name: Shark", "name: Shark\n      components: {Symbol: {rowSize: 2147483647}}", "Shark",
         "rowSize is 2147483647"},
        // A charge below nothing would pay the player for each spin, and a pay below nothing would charge them.
        {"freeSpinMode: {costPerLine: 0", "freeSpinMode: {costPerLine: -5", "Reef Machine",
         "modes.freeSpinMode.costPerLine is -5"},
        {"{emoji: 🐳, pays: \"0,0,30,100,400\"", "{emoji: 🐳, pays: \"0,0,30,-100,400\"", "Whale",
         "pays \"0,0,30,-100,400\""},
    };
    for (const auto& [original, spoiled, object, problem] : cases) {
        const std::size_t at = shipped.find(original);
        ASSERT_NE(at, std::string::npos) << original;
        // Each case spoils a fresh copy, so the faults do not pile up.
        const std::string text = std::string(shipped).replace(at, original.size(), spoiled);
        // The fault is on the last line of what was put in.
        const int lineNumber = static_cast<int>(std::count(text.begin(), text.begin() + at + spoiled.size(), '\n')) + 1;
        ProvideDataFile(file, text);
        EXPECT_THAT([&] { LoadTemplate(file); },
                    testing::ThrowsMessage<DataError>(testing::AllOf(
                        testing::StartsWith(fmt::format("{}.yaml:{}: object \"{}\": ", file, lineNumber, object)),
                        testing::HasSubstr(problem))))
            << spoiled;
    }
}

TEST_F(ShippedMachineFile, ABetBelowNothingIsAFaultOfTheFileAndItsLine) {
    const std::string file = "templates/slots/cabinet";
    std::string text = DataLibrary::Contents(World::Current().options().assetsFolder / (file + ".yaml"));
    // The line break is part of the search, so the new entry lands on a line of its own directly
    // below.
    const std::string screen = "  QuenryUI:\n";
    const std::size_t at = text.find(screen);
    ASSERT_NE(at, std::string::npos);
    text.insert(at + screen.size(), "    betList: [1, -2, 5]\n");
    // The inserted list starts right after the counted line breaks. Its entries are numbered from
    // zero, so -2 is betList.1.
    const int lineNumber = static_cast<int>(std::count(text.begin(), text.begin() + at + screen.size(), '\n')) + 1;
    ProvideDataFile(file, text);
    EXPECT_THAT([&] { LoadTemplate(file); },
                testing::ThrowsMessage<DataError>(testing::AllOf(
                    testing::StartsWith(fmt::format("{}.yaml:{}: object \"_videoslots\": ", file, lineNumber)),
                    testing::HasSubstr("betList.1 is -2"))));
}

}  // namespace
}  // namespace reef
