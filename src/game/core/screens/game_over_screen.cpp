/*
 * Plays the end-of-round summary as a chain of coroutines, each awaited before the next begins.
 * CountFigures counts up the player's figures and fills three credit piles on the way; PayBonuses
 * then drains those piles into the player's credits. After that the stinger plays, the score is
 * posted, and ReturnToMainMenu resets the player's game data and raises the events that lead back
 * to the menu. The piles are members shared through pointers in Bonus, so other components can
 * watch them change.
 */
#include "game/core/screens/game_over_screen.h"

#include <algorithm>
#include <array>

#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/widgets/text.h"
#include "game/audio/background_music.h"
#include "game/core/events/game_events.h"
#include "game/core/objects/optional_parts.h"
#include "game/core/player_data/account_screens.h"
#include "game/core/player_data/player_info.h"
#include "game/core/player_data/player_manager.h"
#include "game/core/screens/ui_manager.h"
#include "game/ui/transitions/canvas_group_transition.h"

namespace reef {

REGISTER(GameOverScreen)

namespace {

constexpr std::string_view kNumber = "{0:N0}";
constexpr std::string_view kPercentage = "{0:N0}%";
/// A count that has come this near its target jumps the rest.
constexpr double kSnapDistance = 0.1;

}  // namespace

GameOverScreen::Bonus GameOverScreen::accuracyBonus() {
    return {accuracyMultiplier, accuracyMultiplierValue, accuracyCreditsValue, &accuracyCredits};
}

GameOverScreen::Bonus GameOverScreen::actionBonus() {
    return {actionEarningsMultiplier, actionEarningsMultiplierValue, actionEarningsCreditsValue,
            &actionEarningsCredits};
}

GameOverScreen::Bonus GameOverScreen::slotBonus() {
    return {slotEarningsMultiplier, slotEarningsMultiplierValue, slotEarningsCreditsValue, &slotEarningsCredits};
}

void GameOverScreen::Created() {
    if (instance) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    playerManager = FindComponent<PlayerManager>();
    if (playerManager) userManager = playerManager->GetComponent<AccountScreens>();
    // A multiplier below 1 keeps one decimal, as in 0.5; rounded to a whole number it would lose
    // its meaning.
    for (const Bonus& bonus : {accuracyBonus(), actionBonus(), slotBonus()})
        bonus.multiplierLabel->text = FormatNumber(bonus.multiplier, bonus.multiplier < 1 ? "0.0" : "N0");
}

void GameOverScreen::Started() {
    // A duplicate has only been marked for destruction in Created, so it is kept from silencing
    // sounds and paying the bonuses a second time.
    if (instance != this) return;
    SilenceOtherSounds();
    StartRoutine(RunSummary());
}

void GameOverScreen::Destroyed() {
    // Some sources outlive the scene, such as the one for the clicks of all buttons.
    for (const Ref<AudioSource>& source : silenced) {
        if (source) source->SetEnabled(true);
    }
}

void GameOverScreen::SilenceOtherSounds() {
    const std::array own{gameoverVoice, gameoverStinger, tickerAudio, creditsAudio};
    for (const Ref<AudioSource>& source : FindComponents<AudioSource>()) {
        // A source that was already off is not noted, or Destroyed would switch on something that
        // this screen never switched off.
        if (!source->enabled() || std::ranges::count(own, source) > 0) continue;
        source->SetEnabled(false);
        silenced.push_back(source);
    }
}

Routine GameOverScreen::RunSummary() {
    Routine counting = CountFigures();
    co_await counting;
    Routine paying = PayBonuses();
    co_await paying;

    gameoverStinger->Play();
    // Posted after the bonuses are paid and before ReturnToMainMenu resets the game data.
    if (userManager) userManager->LeaderboardsPost();
    while (gameoverStinger->isPlaying()) co_await NextFrame();
    ReturnToMainMenu();
}

Routine GameOverScreen::CountFigures() {
    const Ref<PlayerInfo> info = playerManager->playerInfo;
    // Creatures go on dying behind the summary; the kills that are shown must fit the accuracy.
    const int kills = info->enemyKills;
    const int attacks = info->playerAttacks;
    // At least 1, so that the accuracy never divides by zero. The count on screen still uses the
    // true number of attacks. With 30 kills in 40 attacks the accuracy is 75.
    info->playerAttacks = std::max(attacks, 1);
    const double accuracy = 100.0 * kills / info->playerAttacks;
    // CountUp writes nothing for a target of 0, so this is what stays on screen when no shot was
    // fired.
    shotsFiredField->text = Format(kNumber, 0);

    co_await RealSeconds(summaryStartDelay);
    Routine count = CountUp({shotsFiredField, kNumber}, attacks, summaryFieldDelay);
    co_await count;
    count = CountUp({killsField, kNumber}, kills, summaryFieldDelay);
    co_await count;
    count = CountUp({accuracyField, kPercentage, accuracyBonus()}, accuracy, summaryFieldDelay);
    co_await count;
    count = CountUp({actionEarningsField, kNumber, actionBonus()}, info->actionEarnings, summaryFieldDelay);
    co_await count;
    count = CountUp({slotEarningsField, kNumber, slotBonus()}, info->slotEarnings, 0);
    co_await count;
}

// Raises the label by real time until it reaches the target, and recomputes the bonus from the
// value shown rather than adding to it, so no rounding builds up. At 1000 units a second and
// frames of 0.02 seconds, a target of 50 shows 20, 40 and 50; a multiplier of 0.5 makes the pile
// 10, 20 and 25.
Routine GameOverScreen::CountUp(Figure figure, double target, float pauseAfter) {
    if (target > 0) tickerAudio->Play();
    for (double shown = 0; shown < target;) {
        shown += Clock::realDeltaTime() * countSpeed;
        // Also catches an overshoot, so the last value is exactly the target and the loop ends.
        if (shown > target - kSnapDistance) shown = target;
        figure.label->text = Format(figure.pattern, ToInt(shown));
        if (const std::optional<Bonus>& bonus = figure.bonus) {
            *bonus->credits = ToInt(shown * bonus->multiplier);
            bonus->creditsLabel->text = Format(kNumber, *bonus->credits);
        }
        co_await NextFrame();
    }
    tickerAudio->Stop();
    if (pauseAfter > 0) co_await RealSeconds(pauseAfter);
}

Routine GameOverScreen::PayBonuses() {
    // With nothing to pay, both the pause and the sound are skipped.
    if (accuracyCredits <= 0 && actionEarningsCredits <= 0 && slotEarningsCredits <= 0) co_return;
    co_await RealSeconds(summaryFieldDelay);
    creditsAudio->Play();
    const std::array bonuses{accuracyBonus(), actionBonus(), slotBonus()};
    for (const Bonus& bonus : bonuses) {
        Routine pouring = Pour(bonus);
        co_await pouring;
    }
    creditsAudio->Stop();
}

// The Bonus is a copy, but its pointer leads to the member pile, which is therefore emptied for
// real.
Routine GameOverScreen::Pour(Bonus bonus) {
    // Only whole credits move. The fraction is carried over to the next frame, so that none is lost.
    double due = 0;
    while (*bonus.credits > 0) {
        due += Clock::realDeltaTime() * creditFlushSpeed;
        // At 250 credits a second, a frame of 0.005 seconds makes 1.25 due: 1 is paid and 0.25
        // carried over. The minimum keeps the last share within the pile, so 5 due with 3 left
        // pays 3.
        const int share = std::min(ToInt(due), *bonus.credits);
        due -= share;
        *bonus.credits -= share;
        playerManager->playerInfo->AddCredits(share);
        bonus.creditsLabel->text = Format(kNumber, *bonus.credits);
        co_await NextFrame();
    }
}

void GameOverScreen::ReturnToMainMenu() {
    // The reset precedes the save event, so listeners to that event find the data already reset.
    // The scene load is asked for last, since it will end the current scene.
    playerManager->ResetPlayerGameData();
    DestroyObjectOf(FindComponent<BackgroundMusic>());
    DestroyObjectOf(FindComponent<UIManager>());
    gameOverScreenFinished.Invoke();
    SetPartEnabled<CanvasGroupTransition>(*this, true);
    GameEvents::eventSavePlayerData.Invoke();
    GameEvents::eventChangeGameState.Invoke(GameState::PREGAME);
    GameEvents::eventLoadMainMenuScene.Invoke();
}

}  // namespace reef
