/*
 * Runs the complete casino template beside a game manager and a player record, and follows money
 * and requests between the game and the slot machine. Kills, hits and rewards become spin
 * requests, the bridge queues them and starts rounds, and the outcome comes back as credits,
 * earnings and experience. The last two cases start from an empty world and build the wrapper and
 * the camera by themselves.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/services/preferences.h"
#include "engine/widgets/text.h"
#include "game/actors/core/actor_events.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/actors/damage/tarvo_damage_handler.h"
#include "game/core/events/game_events.h"
#include "game/core/player_data/player_info.h"
#include "game/core/player_data/player_manager.h"
#include "game/core/state/game_manager.h"
#include "game/slots/bridge/reelium.h"
#include "game/slots/bridge/slot_play_processor.h"
#include "game/slots/bridge/slot_score_watcher.h"
#include "game/slots/bridge/slots_camera.h"
#include "game/slots/bridge/spin_slots.h"
#include "game/slots/sample/quenry.h"
#include "game/slots/sample/quenry_popups.h"
#include "game/slots/sample/quenry_ui.h"
#include "game/slots/sample/tween_sprite.h"
#include "game/slots/slot_test.h"
#include "support/player_record.h"

namespace reef {
namespace {

using testing::Contains;
using testing::IsEmpty;

/// The shipped casino in a round, at a bet of 5 on all 15 lines.
class Casino : public SlotTest {
protected:
    // Bet index 2 is a bet of 5 and line index 14 is 15 lines, so a round costs 5 × 15 = 75.
    static constexpr int kCost = 75;

    Casino() {
        // Credits, bet and lines are set before the template is built, so the casino starts with
        // them. The constructor returns once the machine is idle and can take a round.
        AddPlayerRecord().credits = 1000;
        On<PlayerManager>("Player").slotBetIndex = 2;
        On<PlayerManager>("Player").paylinesIndex = 14;
        Build("[{name: Manager, components: {GameManager: {}}}, {template: templates/slots/casino}]");
        slot = On<CustomSlot>("Reef Machine");
        RunUntil([&] { return slot->isIdle(); });
    }

    int& credits() { return On<PlayerInfo>("Player").credits; }
    SlotPlayProcessor& bridge() { return On<SlotPlayProcessor>("Casino"); }

    /// An actor that never wakes, and so does nothing by itself.
    Ref<TarvoActor> Creature(bool isPlayer = false) {
        GameObject& body = GameObject::Create("Creature");
        // The body is made inactive before the actor is added, which is what keeps the actor from
        // waking.
        body.SetActive(false);
        return body.AddComponent<TarvoActor>([&](TarvoActor& actor) { actor.isPlayerCharacter = isPlayer; });
    }

    std::vector<std::string> Banners() const {
        std::vector<std::string> texts;
        for (Ref<TweenSprite> banner : FindComponents<TweenSprite>()) texts.push_back(banner->text->text);
        return texts;
    }

    const std::string filler = "Crab Shell Fish Turtle Whale";
    // Pictures list the rows from the top. With the same row three times, a line reads the same
    // five different symbols whichever way it runs, so nothing can win.
    const Picture loss{filler, filler, filler};
    const Picture fiveOctopuses{filler, "Octopus Octopus Octopus Octopus Octopus", filler};
};

TEST_F(Casino, EachChangeReachesTheCreditsOnceHoweverOftenItIsConnected) {
    // Initializing twice and then switching the bridge off and on gives its listeners several
    // chances to be registered again. A doubled listener would show as a wrong sum: the right one
    // is 1000 - 75 + 1000 = 1925.
    On<GameManager>("Manager").Initialize();
    On<GameManager>("Manager").Initialize();
    bridge().SetEnabled(false);
    bridge().SetEnabled(true);

    EXPECT_EQ(PlayRound(fiveOctopuses), 200 * 5);
    EXPECT_EQ(credits(), 1000 - kCost + 1000);
}

TEST_F(Casino, AKillSpinsTheMachineAndTheSharksDeathClosesIt) {
    Destroy(Object("Manager"));
    // Destroy takes effect with the step, so the manager is gone before the first kill is
    // announced.
    Step();
    Rig(loss);
    ActorEvents::eventActorKilled.Invoke(Creature(), nullptr);
    FinishRound();
    EXPECT_EQ(credits(), 1000 - kCost);

    // The player's own death comes first, so the kill after it finds the casino closing. The
    // credits stay at 925, which shows that it started no further round.
    ActorEvents::eventActorKilled.Invoke(Creature(true), nullptr);
    ActorEvents::eventActorKilled.Invoke(Creature(), nullptr);
    RunFor(3);
    EXPECT_FALSE(slot->gameObject().activeInHierarchy());
    EXPECT_EQ(credits(), 1000 - kCost);
}

TEST_F(Casino, RequestsAreLimitedAndNeverSpendCreditsThatAreNotThere) {
    // Enough for one round with 1 credit left over. Eleven requests are made and the queue keeps
    // ten.
    credits() = kCost + 1;
    for (int i = 0; i < 11; ++i) bridge().TriggerCasinoGame();
    EXPECT_EQ(bridge().slotReelSpinQueue, 10);

    Rig(loss);
    RunFor(8);
    // Requests that cannot be paid for still leave the queue, so it runs empty although a single
    // round was played: 76 - 75 = 1.
    EXPECT_EQ(bridge().slotReelSpinQueue, 0);
    EXPECT_EQ(slot->gameInfo.roundsCompleted, 1);
    EXPECT_EQ(credits(), 1);
}

TEST_F(Casino, TheQueueWaitsOutAPauseAndADisabledBridge) {
    for (int i = 0; i < 3; ++i) bridge().TriggerCasinoGame();
    // Two seconds with time stopped and two more with the bridge disabled must leave all three
    // requests in place.
    Clock::SetTimeScale(0);
    RunFor(2);
    Clock::SetTimeScale(1);
    bridge().SetEnabled(false);
    RunFor(2);
    EXPECT_EQ(bridge().slotReelSpinQueue, 3);

    bridge().SetEnabled(true);
    RunFor(1.2f);
    // Two requests have left the queue after 1.2 seconds, but one round has been charged so far.
    EXPECT_EQ(bridge().slotReelSpinQueue, 1);
    EXPECT_EQ(credits(), 1000 - kCost);
}

TEST_F(Casino, CompletingTheGameAsksForTheRestOfTheCycle) {
    // A tick this long keeps the queue from being worked off during the test, so the requests can
    // be counted. ProcessSlotsQueue is called after the change so that the new tick applies.
    On<PlayerManager>("Player").slotReelQueueTick = 100;
    bridge().ProcessSlotsQueue();
    bridge().CompleteCasinoGame();
    RunFor(1);
    EXPECT_EQ(bridge().slotReelSpinQueue, 0);

    // Completing at reel 2 adds three requests, spread over time: one is there after 0.3 seconds,
    // all three a second later. The completion above, with activeSlotReel untouched, added none.
    bridge().activeSlotReel = 2;
    bridge().CompleteCasinoGame();
    RunFor(0.3f);
    EXPECT_EQ(bridge().slotReelSpinQueue, 1);
    RunFor(1);
    EXPECT_EQ(bridge().slotReelSpinQueue, 3);
}

TEST_F(Casino, ItsOwnPlayButtonRunsIntoDebtOnlyWhereThatIsAllowed) {
    Quenry& controller = On<Quenry>("_videoslots");
    // One below the cost of a round, so that the same balance is refused without debt and goes to
    // 74 - 75 = -1 with it.
    slot->gameInfo.balance = kCost - 1;
    controller.setting.allowDebt = false;
    controller.Play();
    EXPECT_TRUE(slot->isIdle());

    controller.setting.allowDebt = true;
    controller.Play();
    EXPECT_EQ(slot->gameInfo.balance, -1);
}

TEST_F(Casino, ItsVolumesAreLinearInDecibels) {
    QuenryUI& screen = On<QuenryUI>("_videoslots");
    screen.SetVolumeMaster(0);
    screen.SetVolumeBGM(0.75f);
    screen.SetVolumeSE(0.5f);
    // The range from 0 to 1 is spread evenly over -80 to 0 decibels: 0.75 gives -80 + 0.75 × 80 =
    // -20.
    EXPECT_EQ(screen.mixer->GetFloat("VolumeMaster"), -80);
    EXPECT_EQ(screen.mixer->GetFloat("VolumeBGM"), -20);
    EXPECT_EQ(screen.mixer->GetFloat("VolumeSE"), -40);
}

TEST_F(Casino, AWatcherMirrorsTheMoneyTextWhileThereIsAScreen) {
    Build(R"(
- {name: Purse, components: {Text: {}}}
- {name: Mirror, components: {Text: {}, SlotScoreWatcher: {}}})");
    // The screen's money text is replaced by one of the test's own, so the watcher has a known
    // source to copy from.
    On<QuenryUI>("_videoslots").textMoney = On<Text>("Purse");
    On<GameManager>("Manager").Initialize();
    SlotScoreWatcher& watcher = On<SlotScoreWatcher>("Mirror");
    watcher.StartRoutine(watcher.WatchSlotsScore(60));
    PlayRound(fiveOctopuses);
    RunFor(3);
    // 1000 - 75 + 1000, with the thousands separator of the source text.
    EXPECT_EQ(On<Text>("Mirror").text, "1,925");
    EXPECT_TRUE(watcher.isWatchingScore);

    // Taking the game away from the manager ends the watching routine by itself, within two steps.
    On<GameManager>("Manager").slotsGame = nullptr;
    Step(2);
    EXPECT_FALSE(watcher.isWatchingScore);
}

TEST_F(Casino, OfAllHitsOnlyThePlayersOnOthersAskForASpin) {
    On<PlayerManager>("Player").slotReelQueueTick = 100;
    bridge().ProcessSlotsQueue();
    const Ref<TarvoActor> shark = Creature(true);
    const Ref<TarvoActor> fish = Creature();
    // The one pair that counts, the player hitting another actor, comes last. The check at the top
    // of the loop therefore proves that none of the three before it made a request.
    for (const auto& [source, target] : {std::pair(fish, shark), {fish, fish}, {shark, shark}, {shark, fish}}) {
        EXPECT_EQ(bridge().slotReelSpinQueue, 0);
        DamageInfo hit{.sourceActor = source, .targetHandler = target->gameObject().AddComponent<TarvoDamageHandler>()};
        hit.targetHandler->actor = target;
        On<Quenry>("_videoslots").OnActorDamageDealt(hit);
        RunFor(0.2f);
    }
    EXPECT_EQ(bridge().slotReelSpinQueue, 1);
}

TEST_F(Casino, ARequestWithoutABridgeDoesNothing) {
    // Removed at once rather than at the end of the frame, so the request finds no bridge
    // listening.
    DestroyNow(bridge());
    GameEvents::eventSpinSlotReel.Invoke();
    RunFor(2);
    EXPECT_EQ(slot->gameInfo.balance, 1000);
}

TEST_F(Casino, TheBonusRoundHoldsTheMachineAndPaysMultiplesOfItsCost) {
    CustomSlot& treasure = On<CustomSlot>("Treasure Machine");
    // The bonus machine starts its round by itself while the main one waits, so its result has to
    // be set from its own round start. Three Gold symbols on the main machine open the bonus, and
    // a gem of x10 pays 10 × 75 = 750.
    treasure.callbacks.onRoundStart.AddListener(&owner, [&] { treasure.SetManipulation(0, "Gem x10"); });
    // The second pass shows that the bonus can be entered again. A round nets 750 - 75 = 675
    // credits, while the earnings add up the wins without the cost.
    for (int round = 1; round <= 2; ++round) {
        EXPECT_EQ(PlayRound({"Gold Shell Gold Turtle Gold", filler, filler}), 10 * kCost);
        EXPECT_EQ(credits(), 1000 + round * 9 * kCost);
        EXPECT_EQ(On<PlayerInfo>("Player").slotEarnings, round * 10 * kCost);
        EXPECT_FALSE(Object("Bonus Round").activeSelf());
    }
}

TEST_F(Casino, AWinIsCelebratedAndEarnsExperienceThatIsKept) {
    Rig(fiveOctopuses);
    slot->Play();
    // Stops at the moment the hit is counted, because the banner and the popup exist for a short
    // time only.
    ASSERT_TRUE(RunUntil([&] { return slot->gameInfo.roundHits > 0; }));
    RunFor(0.1f);
    EXPECT_THAT(Banners(), Contains("5-IN-A-ROW!"));
    // The reference is good until the longer run below, after which the popup no longer exists.
    const QuenryEffectMoney& popup = *FindComponents<QuenryEffectMoney>().back();
    EXPECT_EQ(popup.textAmount->text + " " + popup.textHint->text, "1000 5 in a row!");
    EXPECT_EQ(popup.textHint->fontSize, 105);

    RunFor(5);
    EXPECT_THAT(Banners(), IsEmpty());
    EXPECT_THAT(FindComponents<QuenryEffectMoney>(), IsEmpty());
    EXPECT_EQ(Service<Preferences>().GetInt("game1_exp"), 15 + 5);
    On<Quenry>("_videoslots").DeleteSave("game1");
    // The default of -1 tells a deleted entry from a stored zero.
    EXPECT_EQ(Service<Preferences>().GetInt("game1_exp", -1), -1);
}

TEST_F(Casino, TheKitHandsTheMachineToTheGameManagerButDoesNotReopenAClosedCasino) {
    EXPECT_EQ(On<GameManager>("Manager").casinoGame, &Object("_videoslots"));
    // Switching the object off by hand is undone within a step while the game is running. After
    // the game over event the casino must stay closed.
    Object("_videoslots").SetActive(false);
    Step();
    EXPECT_TRUE(slot->gameObject().activeInHierarchy());

    GameEvents::eventGameOver.Invoke();
    Step(2);
    EXPECT_FALSE(slot->gameObject().activeInHierarchy());
}

TEST_F(Casino, ARewardAsksForSpinsAtItsOwnDeathOrItsDestruction) {
    const EventCounter requests(GameEvents::eventSpinSlotReel);
    Destroy(Object("Manager"));
    // Exactly 4 requests are expected from the range [4, 5], so its upper end is not included.
    Destroy(Make<SpinSlots>("applyOnDestroy: true, spinsRange: [4, 5]"));
    Step();
    EXPECT_EQ(requests.count, 4);

    const Ref<TarvoActor> prey = Make<SpinSlotsOnDeath>().gameObject().AddComponent<TarvoActor>();
    // The first kill concerns another actor and must not release the reward. The second one is the
    // actor on the reward's own object, which adds two requests.
    ActorEvents::eventActorKilled.Invoke(Creature(), nullptr);
    EXPECT_EQ(requests.count, 4);
    ActorEvents::eventActorKilled.Invoke(prey, nullptr);
    EXPECT_EQ(requests.count, 4 + 2);
}

using CasinoKit = WorldTest;

TEST_F(CasinoKit, MakesWhatTheSceneLacksAndAnotherCanvasAtEachNewGame) {
    ProvideDataFile("templates/manager", "{name: Manager, active: false, components: {GameManager: {}}}");
    ProvideDataFile("templates/hud", "{name: Hud, tag: Hud}");
    const ReeliumWrapper& wrapper = Make<ReeliumWrapper>(
        "gameManagerPrefab: templates/manager, actionCanvasPrefab: templates/hud, "
        "casinoGamePrefab: templates/slots/cabinet");
    // A second wrapper removes itself, which the Ref shows by turning false after the steps.
    const Ref<ReeliumWrapper> second = Make<ReeliumWrapper>();
    Step(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(wrapper.gameManager->gameObject().name, "_GameManager");
    EXPECT_EQ(wrapper.gameManager->casinoGame->name, "_videoslots");

    GameEvents::eventStartNewGame.Invoke();
    // One canvas was made at the start and one more by the new game event.
    EXPECT_EQ(FindObjectsWithTag("Hud").size(), 2u);
}

TEST_F(CasinoKit, ItsCameraShowsTheBackgroundOnlyOnASecondDisplayAndSnapsOnlyFromNearby) {
    ProvideDataFile("definitions/view", "View: {type: RenderTexture}");
    const auto makeCamera = [&]() -> SlotsCamera& {
        return *Build(R"(
- name: Slots Camera
  components: {Camera: {}, SlotsCamera: {slotsBackground: Background, renderTexture: "definitions/view#View"}}
  children: [{name: Background}])")
                    .GetComponent<SlotsCamera>();
    };
    // Without a wrapper that asks for several displays the background is hidden. The camera is
    // built again once such a wrapper exists.
    EXPECT_FALSE(makeCamera().slotsBackground->activeSelf());
    Make<ReeliumWrapper>("useMultiDisplay: true, initializeOnStart: false");
    const SlotsCamera& camera = makeCamera();
    EXPECT_TRUE(camera.slotsBackground->activeSelf());
    EXPECT_TRUE(camera.GetComponent<Camera>()->targetTexture);

    // Start and expected position. An offset of 0.05 snaps to zero and one of 0.2 is left alone.
    for (const auto& [from, to] : {std::pair(0.2f, 0.2f), std::pair(0.05f, 0.0f)}) {
        camera.transform().SetLocalPosition({from, 0, 0});
        Step();
        EXPECT_EQ(camera.transform().localPosition().x, to);
    }
}

}  // namespace
}  // namespace reef
