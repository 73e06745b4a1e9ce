#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace reef {

class AccountScreens;
class AudioSource;
class PlayerManager;
class Text;

/// The summary of a round: counts up its figures, pays the bonus credits that they are worth, posts the score and
/// returns to the main menu. All of it runs in real time.
class GameOverScreen : public Component {
public:
    static inline Ref<GameOverScreen> instance;

    int mainMenuSceneIndex = 4;

    // Every other sound is silenced.
    Ref<AudioSource> gameoverVoice;
    Ref<AudioSource> tickerAudio;
    Ref<AudioSource> creditsAudio;
    /// The summary ends when this has played.
    Ref<AudioSource> gameoverStinger;

    float summaryStartDelay = 1;
    float summaryFieldDelay = 1;
    /// Units a second.
    float countSpeed = 1000;
    float creditFlushSpeed = 250;

    Ref<Text> shotsFiredField;
    Ref<Text> killsField;

    // Three figures earn a bonus. Each has a multiplier, labels for that and for the bonus, and the credits that are
    // still to be poured.
    Ref<Text> accuracyField;
    float accuracyMultiplier = 1;
    Ref<Text> accuracyMultiplierValue;
    Ref<Text> accuracyCreditsValue;
    int accuracyCredits = 0;

    Ref<Text> actionEarningsField;
    float actionEarningsMultiplier = 0.5f;
    Ref<Text> actionEarningsMultiplierValue;
    Ref<Text> actionEarningsCreditsValue;
    int actionEarningsCredits = 0;

    Ref<Text> slotEarningsField;
    float slotEarningsMultiplier = 0.1f;
    Ref<Text> slotEarningsMultiplierValue;
    Ref<Text> slotEarningsCreditsValue;
    int slotEarningsCredits = 0;

    Event<> gameOverScreenFinished;

    Ref<PlayerManager> playerManager;
    Ref<AccountScreens> userManager;

    DESCRIBE(GameOverScreen,
             FIELDS(mainMenuSceneIndex, gameoverVoice, tickerAudio, creditsAudio, gameoverStinger, summaryStartDelay,
                    summaryFieldDelay, countSpeed, creditFlushSpeed, shotsFiredField, killsField, accuracyField,
                    accuracyMultiplier, accuracyMultiplierValue, accuracyCreditsValue, actionEarningsField,
                    actionEarningsMultiplier, actionEarningsMultiplierValue, actionEarningsCreditsValue,
                    slotEarningsField, slotEarningsMultiplier, slotEarningsMultiplierValue, slotEarningsCreditsValue,
                    gameOverScreenFinished),
             AT_LEAST(mainMenuSceneIndex, 0), AT_LEAST(summaryStartDelay, 0), AT_LEAST(summaryFieldDelay, 0),
             AT_LEAST(countSpeed, 0), AT_LEAST(creditFlushSpeed, 0), AT_LEAST(accuracyMultiplier, 0),
             AT_LEAST(actionEarningsMultiplier, 0), AT_LEAST(slotEarningsMultiplier, 0),
             STATE(accuracyCredits, actionEarningsCredits, slotEarningsCredits))

private:
    /// What a figure earns.
    struct Bonus {
        float multiplier;
        Ref<Text> multiplierLabel;
        Ref<Text> creditsLabel;
        int* credits;
    };

    /// A line of the summary.
    struct Figure {
        Ref<Text> label;
        std::string_view pattern;
        std::optional<Bonus> bonus;
    };

    void Created() override;
    void Started() override;
    void Destroyed() override;

    Bonus accuracyBonus();
    Bonus actionBonus();
    Bonus slotBonus();

    void SilenceOtherSounds();
    Routine RunSummary();
    Routine CountFigures();
    Routine CountUp(Figure figure, double target, float pauseAfter);
    Routine PayBonuses();
    Routine Pour(Bonus bonus);
    void ReturnToMainMenu();

    std::vector<Ref<AudioSource>> silenced;
};

}  // namespace reef
