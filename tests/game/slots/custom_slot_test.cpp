/*
 * Follows the machine as a whole: the timing of a round, presses of the play button, interruption,
 * changes of mode, and the effects that show a win. Most cases build a small cabinet from
 * settings, force a picture and let time run, then read the state or the times noted by callbacks.
 * Several also check that symbol holders and objects are back in place afterwards, since the
 * effects borrow them while they play.
 */
#include "engine/input/input.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/graphic_mesh.h"
#include "game/slots/effects/sg_line_renderer.h"
#include "game/slots/slot_test.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;
using Kind = SlotModeManager::Kind;

class Machine : public SlotTest {
protected:
    const Picture blank = Picture(3, "x x x x x");
    // A pays 20 for four in the middle row and B pays 10 for three in the top row, so the two
    // lines of kTwoLines win 30 together.
    const Picture twoWins{"B B B x x", "A A A A x", "x x x x x"};
    static constexpr const char* kTwoLines = "payLines: [[1, 1, 1, 1, 1], [0, 0, 0, 0, 0]]";

    // A reel counts as spinning while its spinHolders is set.
    int SpinningReels() const {
        return static_cast<int>(std::ranges::count_if(slot->reels, [](Ref<Reel> reel) { return reel->spinHolders; }));
    }
};

TEST_F(Machine, AnAutomaticRoundKeepsItsTimetableAndIgnoresThePlayButton) {
    BuildMachine();
    // Replaces the settings of the test machine with the plain defaults, which the times below
    // belong to.
    slot->modes.defaultMode = {};
    std::vector<float> times;
    const auto note = [&, start = Clock::time()] { times.push_back(Clock::time() - start); };
    slot->callbacks.onReelStart.AddListener(&owner, note);
    slot->callbacks.onReelStop.AddListener(&owner, note);
    slot->callbacks.onRoundInterval.AddListener(&owner, note);

    RunUntil([&] {
        // Play is pressed in each frame of the round, and all presses after the first must be
        // ignored. The pressing ends with the eleventh event so that no second round begins.
        if (times.size() < 11) slot->Play();
        return times.size() == 11;
    });
    // Five starts 0.3 seconds apart, five stops 0.6 seconds apart, then the interval after the
    // round. The tolerance allows for the length of a frame.
    const std::vector<float> due{0, 0.3f, 0.6f, 0.9f, 1.2f, 3.1f, 3.7f, 4.3f, 4.9f, 5.5f, 6};
    EXPECT_THAT(times, Pointwise(FloatNear(0.12f), due));
    // One charge of 5 from 1000, in spite of the repeated presses.
    EXPECT_EQ(slot->gameInfo.balance, 995);
}

TEST_F(Machine, ManualModesStopTheReelsAtAPress) {
    using enum SlotMode::SpinMode;
    // The number of reels turning after each press. In ManualStartOne the first press starts a
    // reel, the next four stop one and start its neighbour, and the sixth stops the last.
    const std::pair<SlotMode::SpinMode, std::vector<int>> cases[] = {
        {ManualStopAll, {5, 0}}, {ManualStopOne, {5, 4, 3, 2, 1, 0}}, {ManualStartOne, {1, 1, 1, 1, 1, 0}}};
    BuildMachine();
    for (const auto& [mode, spinningAfterEachPress] : cases) {
        slot->modes.defaultMode.spinMode = mode;
        const int rounds = slot->gameInfo.roundsCompleted;
        for (const int spinning : spinningAfterEachPress) {
            slot->Play();
            // Long enough for the starts or stops of one press to finish before the next.
            RunFor(6);
            EXPECT_EQ(SpinningReels(), spinning) << EnumName(mode);
        }
        EXPECT_EQ(slot->gameInfo.roundsCompleted, rounds + 1);
    }
}

TEST_F(Machine, ASpinThatIsHiddenOnItsWayEndsOnceItIsShownAgain) {
    BuildMachine();
    for (const State hiddenIn : {State::SpinStarting, State::Spinning, State::SpinStopping}) {
        slot->Play();
        ASSERT_TRUE(RunUntil([&] { return slot->state == hiddenIn; }));
        RunFor(0.8f);
        // Hiding the cabinet interrupts the spin 0.8 seconds after the chosen state was entered.
        // The round must still end once the cabinet is shown, and leave the machine ready for the
        // next pass.
        Object("Cabinet").SetActive(false);
        RunFor(3);
        Object("Cabinet").SetActive(true);
        FinishRound();
    }
}

TEST_F(Machine, StoppingAMachineAtRestPaysNothing) {
    BuildMachine();
    slot->StopSpin();
    RunFor(5);
    EXPECT_EQ(slot->gameInfo.roundsCompleted, 0);
}

TEST_F(Machine, BonusRoundsComeBeforeFreeSpinsAndSwapsDoNotPileUp) {
    // The two swaps form a chain: A becomes B and B becomes W. Every A, B and W on the strip
    // should therefore end as W.
    BuildMachine("modes: {freeSpinMode: {costPerLine: 0, symbolSwaps: [[A, B], [B, W]]}}");
    const SymbolMap clean = slot->symbolManager->GetSymbolMap();
    const auto countOf = [&](const char* name) { return std::ranges::count(slot->reels[0]->symbols, Named(name)); };
    // Counted before the free spins begin, while the strip still has its own symbols.
    const auto wildsDue = countOf("A") + countOf("B") + countOf("W");

    PlayRound({"F F F x x", blank[0], blank[0]});
    EXPECT_EQ(countOf("W"), wildsDue);
    EXPECT_EQ(slot->gameInfo.roundCost(), 0);

    std::vector<Kind> modes;
    for (const Picture& picture : {Picture{"N N N x x", blank[0], blank[0]}, blank, blank, blank}) {
        PlayRound(picture);
        // The mode noted is the one the next round will use. The first of these rounds is itself a
        // free spin. It wins a bonus round, which goes first, and the two remaining free spins
        // follow before the default mode returns.
        modes.push_back(slot->modes.currentKind);
    }
    EXPECT_THAT(modes, ElementsAre(Kind::Bonus, Kind::FreeSpin, Kind::FreeSpin, Kind::Default));
    // After the last free spin the symbol map must equal the one taken at the start, with no swap
    // left in it.
    EXPECT_EQ(slot->symbolManager->GetSymbolMap().symbols, clean.symbols);
}

TEST_F(Machine, WinsAreShownOneAfterAnotherAndLeaveNothingBehind) {
    BuildMachine("", kTwoLines);
    std::vector<float> shownAt;
    slot->callbacks.onProcessHit.AddListener(&owner, [&] { shownAt.push_back(Clock::time()); });
    // Counting all transforms before and after the round reveals any effect object that was left
    // behind.
    const std::size_t before = Object("Cabinet").GetComponentsInChildren<Transform>().size();

    EXPECT_EQ(PlayRound(twoWins), 30);
    ASSERT_EQ(shownAt.size(), 2u);
    EXPECT_GT(shownAt[1] - shownAt[0], 1.1f);
    // Gives objects that were destroyed at the end of the round a step to disappear.
    Step();
    EXPECT_EQ(Object("Cabinet").GetComponentsInChildren<Transform>().size(), before);
    for (Ref<SymbolHolder> holder : slot->GetAllHolders()) {
        // A holder that took part in an effect has to return to its own reel at its normal scale,
        // or the next spin would not move it correctly.
        EXPECT_EQ(holder->transform().parent(), &holder->reel->transform());
        EXPECT_THAT(holder->transform().localScale(), IsNear(Vector3(1), 1e-4f));
    }
}

TEST_F(Machine, APlaybackPaysAtOnceAndTheNextSpinCutsItShort) {
    BuildMachine("effects: {lineHitEffect: {displayAsPlayback: true}}", kTwoLines);
    const EventCounter shown(slot->callbacks.onProcessHit);
    // The full win is paid although the hits are still being shown: 0.3 seconds later only the
    // first of the two has been reached.
    EXPECT_EQ(PlayRound(twoWins), 30);
    RunFor(0.3f);
    EXPECT_EQ(shown.count, 1);

    slot->Play();
    EXPECT_EQ(slot->state, State::SpinStarting);
    // No time has passed since Play, so the second hit was dealt with inside that call, and the
    // holders went back to their reels there too.
    EXPECT_EQ(shown.count, 2);
    for (Ref<SymbolHolder> holder : slot->GetAllHolders()) {
        EXPECT_EQ(holder->transform().parent(), &holder->reel->transform());
    }
}

TEST_F(Machine, TheHitEffectIsChosenBySymbolThenByChain) {
    BuildMachine(R"(effects: {symbolHitEffects: [{id: three, ifChainsAtLeast: 3}, {id: five, ifChainsAtLeast: 5},
                                                 {id: own, ifChainsAtLeast: 4, ifSymbolMatches: B}]})");
    // Symbol, chain length and the expected effect. An effect for the symbol itself wins over a
    // general one, so five B give own and not five, but three B are too short for own and fall
    // back to three. Two A reach no threshold and get five, not own, which belongs to B.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"A", 5, "five"}, {"A", 4, "three"}, {"A", 2, "five"}, {"B", 5, "own"}, {"B", 3, "three"}};
    for (const auto& [symbol, chains, id] : cases) {
        HitInfo hit(*slot, nullptr, Named(symbol));
        hit.hitChains = chains;
        EXPECT_EQ(slot->effects.GetHitEffect(hit)->id, id) << symbol << chains;
    }
}

TEST_F(Machine, ATrailRunsThroughTheCentresOfItsLine) {
    BuildMachine("", "payLines: [[0, 1, 2, 1, 0]]");
    Line& line = *slot->lineManager->lines[0];
    line.DrawPath(1, Ease::Linear);
    Step(2);

    SGLineRenderer& trail = *FindComponent<SGLineRenderer>();
    const std::vector<Ref<SymbolHolder>> holders = line.GetHoldersOnPath();
    for (int reel = 0; reel < 5; ++reel) {
        // The points are local to the trail, so they are brought into world space before they are
        // compared with the holders.
        const Vector3 point = trail.transform().TransformPoint({trail.Points[reel], 0});
        EXPECT_THAT(point, IsNear(holders[reel]->transform().position(), 0.01f));
    }
    GraphicMesh mesh;
    trail.Populate(mesh, {});
    EXPECT_EQ(mesh.vertices.size(), 4u * (6 + 5));
}

TEST_F(Machine, TransitionsAndTheIntroHoldTheMachineBack) {
    BuildMachine(R"(effects: {transitionIn: {disableTransition: false}, transitionOut: {disableTransition: false},
                              introAnimation: {introType: Demo, playOnlyOnce: true}})");
    // The transition and the introduction both had to pass before the machine became idle.
    EXPECT_GT(Clock::time(), 3 + 1 + 2);

    slot->Deactivate(false);
    // The transition takes about three seconds: just before its end the machine is nearly
    // invisible but still active, and just after it is switched off.
    RunFor(2.9f);
    EXPECT_TRUE(slot->gameObject().activeSelf());
    EXPECT_LT(slot->GetComponent<CanvasGroup>()->alpha, 0.1f);
    RunFor(0.2f);
    EXPECT_FALSE(slot->gameObject().activeSelf());

    slot->Activate();
    RunFor(3.1f);
    // The machine is ready after the transition alone, because an introduction with playOnlyOnce
    // is not repeated.
    EXPECT_TRUE(slot->isIdle());
    EXPECT_EQ(slot->GetComponent<CanvasGroup>()->alpha, 1);
}

TEST_F(Machine, DebugKeysGiveFreeSpinsAndShowAHit) {
    BuildMachine("debug: {useDebugKeys: true}");
    Service<Input>().Push(KeyEvent{Key::F11, true});
    Step();
    EXPECT_TRUE(slot->modes.isFreeSpin());
    Service<Input>().Push(KeyEvent{Key::F3, true});
    RunFor(0.3f);
    // The hit shown by the key locks the machine for a while, and it has to become idle again
    // without a round.
    EXPECT_TRUE(slot->isLocked());
    EXPECT_TRUE(RunUntil([&] { return slot->isIdle(); }));
}

}  // namespace
}  // namespace reef
