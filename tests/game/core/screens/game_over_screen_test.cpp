/*
 * Plays the end of a round through the real screen manager template and checks what the summary
 * shows, pays, saves and silences. BeginRound gives a fresh world with a player record and known
 * credits; a test then fills in the round's figures and raises the game over event. The figures
 * must be set before that event, as the summary works from them. The last test covers the trigger,
 * which raises the event itself after an actor's death.
 */
#include "game/core/screens/game_over_screen.h"

#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/widgets/text.h"
#include "game/actors/core/actor_events.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/core/events/game_events.h"
#include "game/core/player_data/player_info.h"
#include "game/core/screens/game_over_trigger.h"
#include "game/core/screens/ui_manager.h"
#include "support/player_record.h"
#include "support/world_test.h"

namespace reef {
namespace {

class SummaryTest : public WorldTest {
protected:
    static constexpr int kCreditsBefore = 500;

    // Credits are set last, so a round starts from 500 whatever the build has done to the record.
    PlayerInfo& BeginRound() {
        Restart();
        PlayerInfo& info = AddPlayerRecord();
        Build("[{template: templates/menus/screen_manager}]");
        info.credits = kCreditsBefore;
        return info;
    }

    /// 0 for an empty label.
    static int Shown(const Ref<Text>& label) {
        if (label->text.empty()) return 0;
        // Commas and plus signs go first, so "+1,234" reads as 1234. Text that is still no number
        // gives -1, which no valid bonus equals.
        return ParseInt(ReplaceAll(ReplaceAll(label->text, ",", ""), "+", "")).value_or(-1);
    }
};

TEST_F(SummaryTest, PaysExactlyWhatItShowsAtAnyFrameRate) {
    struct Round {
        int attacks, kills, action, slots;
        const char* accuracy;
        std::array<int, 3> bonuses;
    };
    // The first row works out as 4 / 10 = 40% for 40 credits, 301 / 2 = 150 and 99 / 10 = 9, both
    // rounded down. No attacks must give 0% and not a division by zero, and more kills than
    // attacks may pass 100%: 7 / 3 is 233%.
    const Round rounds[] = {
        {10, 4, 301, 99, "40%", {40, 150, 9}},
        {0, 0, 0, 0, "0%", {0, 0, 0}},
        {100, 1, 2, 10, "1%", {1, 1, 1}},
        {3, 7, 0, 4321, "233%", {233, 0, 432}},
    };
    // Long frames pour many credits at once and short ones a fraction of a credit, and neither may
    // change the sum paid.
    for (const int framesPerSecond : {7, 30, 60, 240, 1000}) {
        for (const Round& round : rounds) {
            SCOPED_TRACE(fmt::format("{} attacks at {} frames a second", round.attacks, framesPerSecond));
            frameTime = 1.0f / static_cast<float>(framesPerSecond);
            PlayerInfo& info = BeginRound();
            info.playerAttacks = round.attacks;
            info.enemyKills = round.kills;
            info.actionEarnings = round.action;
            info.slotEarnings = round.slots;
            // The summary has to run to its end with game time stopped.
            Clock::SetTimeScale(0);
            GameEvents::eventGameOver.Invoke();

            const GameOverScreen& summary = *GameOverScreen::instance;
            const std::array labels{summary.accuracyCreditsValue, summary.actionEarningsCreditsValue,
                                    summary.slotEarningsCreditsValue};
            // Beside the credits, what is still to come into them.
            const Ref<Text> onTheWay = On<Text>("Bonus On The Way");
            std::array<int, 3> highest{};
            int mostOnTheWay = 0;
            // The labels change while the summary runs, so the condition also samples them at each
            // check and keeps the highest reading. The stinger marks the end of the payout.
            ASSERT_TRUE(RunUntil([&] {
                for (int pile = 0; pile < 3; ++pile) highest[pile] = std::max(highest[pile], Shown(labels[pile]));
                mostOnTheWay = std::max(mostOnTheWay, Shown(onTheWay));
                return summary.gameoverStinger->isPlaying();
            }));
            EXPECT_EQ(highest, round.bonuses);
            // A pile of 1 is never poured, so it is not promised.
            int promised = 0;
            // The first row promises 40 + 150 + 9 = 199, and the third, with three piles of 1,
            // promises 0.
            for (const int pile : round.bonuses) promised += pile > 1 ? pile : 0;
            EXPECT_EQ(mostOnTheWay, promised);
            EXPECT_EQ(onTheWay->text, "");
            // Payment is compared with what was seen on the labels. For the first row that is 500
            // + 199 = 699.
            EXPECT_EQ(info.credits, kCreditsBefore + highest[0] + highest[1] + highest[2]);
            EXPECT_EQ(Shown(summary.shotsFiredField), round.attacks);
            EXPECT_EQ(summary.accuracyField->text, round.accuracy);
        }
    }
}

TEST_F(SummaryTest, RunsOnceAndEndsByResettingSavingAndLeaving) {
    PlayerInfo& info = BeginRound();
    info.actionEarnings = info.score = 100;
    std::vector<std::string> steps;
    GameEvents::eventSavePlayerData.AddListener(
        &owner, [&] { steps.push_back(Format("save {0} {1}", info.credits, info.score)); });
    GameEvents::eventChangeGameState.AddListener(&owner, [&](GameState state) { steps.emplace_back(EnumName(state)); });
    GameEvents::eventLoadMainMenuScene.AddListener(&owner, [&] { steps.emplace_back("menu"); });

    GameEvents::eventGameOver.Invoke();
    // Neither a second event nor a second copy of the summary may start another payout.
    GameEvents::eventGameOver.Invoke();
    Instantiate(LoadTemplate("templates/menus/summary"));
    ASSERT_TRUE(RunUntil([&] { return !steps.empty(); }));
    // The wait stops once a step is recorded, so the three must come together and in this order.
    // Action earnings of 100 pay 50, hence 550.
    EXPECT_THAT(steps, testing::ElementsAre("save 550 0", "PREGAME", "menu"));
    EXPECT_EQ(FindComponents<GameOverScreen>().size(), 1u);
    EXPECT_FALSE(FindComponent<UIManager>());
}

TEST_F(SummaryTest, SoundsThatOutliveItAreSilencedOnlyWhileItLasts) {
    BeginRound();
    const AudioSource& speaker = Make<AudioSource>();
    GameEvents::eventGameOver.Invoke();
    Step();
    EXPECT_FALSE(speaker.enabled());
    EXPECT_TRUE(GameOverScreen::instance->gameoverVoice->isPlaying());
    // Destroying the screen must give back the sound it switched off.
    DestroyNow(GameOverScreen::instance->gameObject());
    EXPECT_TRUE(speaker.enabled());
}

TEST_F(SummaryTest, TheTriggerEndsTheGameSomeTimeAfterThePlayersDeathOnly) {
    Build(
        "[{name: Trigger, components: {GameOverTrigger: {deathNoticeScreen: Notice}}}, {name: Notice, active: false}]");
    const EventCounter gameOvers(GameEvents::eventGameOver);
    // The other actor dies first, while the count is still 0, so a game over wrongly raised for it
    // would show.
    for (const bool isPlayer : {false, true}) {
        TarvoActor& victim = GameObject::Create("Victim").AddComponent<TarvoActor>([&](TarvoActor& actor) {
            actor.isPlayerCharacter = isPlayer;
            actor.SetEnabled(false);
        });
        victim.readinessState = TarvoActor::ReadinessStates::Dead;
        ActorEvents::eventActorKilled.Invoke(victim, nullptr);
        EXPECT_EQ(Object("Notice").activeSelf(), isPlayer);
        // 2.9 and then 3.1 seconds bracket a delay of 3 seconds.
        RunFor(2.9f);
        EXPECT_EQ(gameOvers.count, 0);
        RunFor(0.2f);
        EXPECT_EQ(gameOvers.count, isPlayer ? 1 : 0);
    }
}

}  // namespace
}  // namespace reef
