/*
 * Checks the bars, meters and screens that report on the player and on other actors. The tests
 * write character data or player totals directly, or deal damage with Hit, then let time pass and
 * read text, fill, alpha or enabled state. SpawnPlayer builds the manager object before the player
 * and steps a frame, so it comes first wherever a meter needs both; some tests build the display
 * before the player instead, to check that it catches up.
 */
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/raw_image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "game/actors/actor_world.h"
#include "game/core/events/game_events.h"
#include "game/core/player_data/player_info.h"
#include "game/ui/hud/blood_spatter_manager.h"
#include "game/ui/hud/character_stat_meter.h"

namespace reef {
namespace {

class Meters : public ActorWorld {
protected:
    /// The player manager and a started player.
    TarvoActor& SpawnPlayer() {
        Build("- {name: Manager, components: {PlayerInfo: , PlayerManager: }}");
        TarvoActor& player = Spawn("player");
        Step();
        return player;
    }

    // Finds the component by object name, so an object called Manager must have been built first,
    // by SpawnPlayer or by the test.
    PlayerInfo& info() { return On<PlayerInfo>("Manager"); }
    const std::string& Shown(std::string_view name) { return On<Text>(name).text; }
};

TEST_F(Meters, StatMeterWritesEachForm) {
    ActorCharacterData& character = *SpawnPlayer().character;
    character.health = 45;
    character.maxHealth = 60;
    character.experience = 1234;
    character.defense = -5;
    info().credits = 20'000'001;

    // Health gives 45 / 60 = 75%. Experience is measured against itself and so is always full, a
    // negative defense keeps its number but shows 0%, and 0/0 for mana gives 0% as well.
    // PremiumCurrency reads the credits, whose share is about 0.9% and is shown as 0%, not rounded
    // up. Health without an actor leaves the text untouched.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"sourceStat: Health", "75% (45/60)"},
        {"sourceStat: Health, useTwoLines: true", "75%\n\r(45/60)"},
        {"sourceStat: Health, displayMinMaxValues: false", "75%"},
        {"sourceStat: Health, displayPercentage: false", "45/60"},
        {"sourceStat: Health, displayPercentage: false, displayMinMaxValues: false", "45"},
        {"sourceStat: Health, displayPercentage: false, displayMinMaxValues: false, displayValue: false", ""},
        {"sourceStat: Experience", "100% (1,234/1,234)"},
        {"sourceStat: Defense", "0% (-5/100)"},
        {"sourceStat: Mana", "0% (0/0)"},
        {"sourceStat: PremiumCurrency, useTarvoActor: false", "0% (20,000,001/2,147,483,648)"},
        {"sourceStat: Health, useTarvoActor: false", "?"},
    };
    for (const auto& [fields, expected] : cases) {
        // Each label starts with '?', so a meter that wrote nothing can be told from one that
        // wrote its value.
        const GameObject& meter = Build(fmt::format(
            "- {{name: M, components: {{Text: {{text: '?'}}, CharacterStatMeter: {{textFieldType: KaleoText, "
            "kaleoTextField: ., {}}}}}}}",
            fields));
        Step();
        EXPECT_EQ(meter.GetComponent<Text>()->text, expected) << fields;
    }
}

TEST_F(Meters, StatMeterMovesEachKindOfBarAtItsSpeed) {
    SpawnPlayer().character->health = 25;
    Build(R"(
- {name: Fill, components: {Image: , CharacterStatMeter: {sourceStat: Health, progressMeterType: Image, progressMeterImage: ., meterAnimationSpeed: 1}}}
- {name: Slider, components: {Slider: , CharacterStatMeter: {sourceStat: Health, progressMeterType: Slider, progressMeterSlider: .}}}
- {name: Raw, components: {RawImage: , CharacterStatMeter: {sourceStat: Health, progressMeterType: RawImage, rawMeterImage: ., reverseEval: true}}}
)");
    // After 30 frames Fill, at speed 1, is still on its way down to 0.25, while Slider has already
    // arrived. Raw is reversed, so its alpha is 1 - 0.25 = 0.75.
    Step(30);
    EXPECT_NEAR(On<Image>("Fill").fillAmount, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(On<Slider>("Slider").value, 0.25f);
    EXPECT_FLOAT_EQ(On<RawImage>("Raw").color.a, 0.75f);
}

TEST_F(Meters, FloatingBarShowsFromTheFirstWoundAndFadesAtDeath) {
    SpawnPlayer();
    TarvoActor& prey = Spawn("prey", "children: [{template: templates/hud/vitality_bar}]");
    const Canvas& canvas = On<Canvas>("Vitality Bar");
    const CanvasGroup& group = On<CanvasGroup>("Vitality Bar");
    Step(3);
    // The bar is built as a child of the prey and has to pick that actor, although the player is
    // in the world too.
    EXPECT_EQ(On<CharacterStatMeter>("Vitality Bar").actor.Get(), &prey);
    EXPECT_FALSE(canvas.enabled());

    Hit(prey, 4);
    Step();
    EXPECT_TRUE(canvas.enabled());
    EXPECT_EQ(group.alpha, 1);

    Hit(prey, 100);
    // 0.2 seconds after death the fade is about halfway. By 0.5 seconds the canvas itself is
    // switched off, not merely transparent.
    RunFor(0.2f);
    EXPECT_NEAR(group.alpha, 0.5f, 0.1f);
    RunFor(0.3f);
    EXPECT_FALSE(canvas.enabled());
}

TEST_F(Meters, InfoMeterCountsOrJumps) {
    SpawnPlayer();
    info().credits = 10'000;
    info().score = 123'456'789;
    Build(R"(
- {name: Counted, components: {Text: , PlayerInfoMeter: {sourceStat: Credits, textFieldType: RichText, richTextField: .}}}
- {name: Jumped, components: {Text: , PlayerInfoMeter: {sourceStat: Score, textFieldType: RichText, richTextField: ., valueAnimationSpeed: -1}}}
- {name: Polled, components: {Text: , PlayerCurrencyDisplay: }}
)");
    // Read before any frame is stepped, so this display must fill its text as soon as it is built.
    EXPECT_EQ(Shown("Polled"), "10,000");
    // Counted is halfway to 10,000 after 120 frames, whereas a valueAnimationSpeed of -1 makes
    // Jumped show its full value without counting.
    Step(120);
    EXPECT_EQ(Shown("Counted"), "5,000");
    EXPECT_EQ(Shown("Jumped"), "123,456,789");

    // The total drops below the 5,000 that Counted is showing, so the counter has to run downwards
    // as well.
    info().credits = 4'000;
    RunFor(0.5f);
    EXPECT_EQ(Shown("Counted"), "4,000");
    EXPECT_EQ(Shown("Polled"), "4,000");
}

TEST_F(Meters, HealthDisplaysWaitForThePlayerAndFollowIt) {
    Build(R"(
- {name: Manager, components: {PlayerInfo: , PlayerManager: }}
- name: Bar
  components: {Image: , HealthMeterFill: {valueText: Label}, HealthMeterFade: {fadeGradient: [[0, black], [1, white]]}}
  children:
    - {name: Label, components: {Text: }}
    - {name: Spatter, components: {RawImage: , HealthSpatter: {SpatterImage: ., HealthValue: Bar}}}
)");
    // The displays live through two frames without a player, then have to find the one that is
    // spawned afterwards.
    Step(2);
    TarvoActor& player = Spawn("player");
    Step();
    Hit(player, 75);
    // Three seconds let the moving values settle. Of 100 health 25 is left, so the label reads
    // 25%, the gradient gives a red of 0.25, and the spatter, which grows as health falls, has an
    // alpha of 1 - 0.25 = 0.75.
    RunFor(3);
    EXPECT_EQ(Shown("Label"), "25%");
    EXPECT_NEAR(On<Image>("Bar").color.r, 0.25f, 1e-3f);
    EXPECT_NEAR(On<RawImage>("Spatter").color.a, 0.75f, 1e-3f);

    player.character->FillMeters();
    RunFor(3);
    EXPECT_EQ(Shown("Label"), "100%");
}

TEST_F(Meters, BloodShowsOnAnyPictureForThePlayersWoundsOnly) {
    const TarvoActor& player = SpawnPlayer();
    const TarvoActor& prey = Spawn("prey");
    // B and C repeat A's Image settings through the YAML anchor, so the three pictures start out
    // alike.
    const auto images = Build(R"(
- name: Blood
  components: {BloodSpatterManager: {bloodspatter: [A, B, C]}}
  children: [{name: A, components: &red {Image: {color: "#ff000000"}}}, {name: B, components: *red}, {name: C, components: *red}]
)")
                            .GetComponentsInChildren<Image>();
    // Counts exact matches only, so a picture in the middle of its fade is neither red nor clear.
    // That is why no picture counts as clear after 1.3 seconds and all three do after 1.6.
    const auto showing = [&](Color color) {
        return std::ranges::count_if(images, [&](Ref<Image> image) { return image->color == color; });
    };
    Step();
    Hit(prey, 1);
    EXPECT_EQ(showing(Color::clear), 3);
    Hit(player, 1);
    EXPECT_EQ(showing(Color::red), 1);
    // Each hit picks a picture at random. The chance that 30 hits miss a given one of three is
    // (2/3)^30, about 5 in a million, so the test can count on seeing them all.
    for (int hits = 0; hits < 30; ++hits) Hit(player, 1);
    EXPECT_EQ(showing(Color::red), 3);

    RunFor(1.3f);
    EXPECT_EQ(showing(Color::clear), 0);
    RunFor(0.3f);
    EXPECT_EQ(showing(Color::clear), 3);

    // An empty slot is chosen as often as any other, and shows nothing.
    On<BloodSpatterManager>("Blood").bloodspatter[1] = nullptr;
    for (int hits = 0; hits < 30; ++hits) Hit(player, 1);
    EXPECT_EQ(showing(Color::red), 2);
}

TEST_F(Meters, ActionScreenFollowsThePlayersFate) {
    // The transition starts disabled and its curve falls from 1 to 0, so an alpha of 0 at the end
    // shows that the game over event set it going.
    Build(R"(
- name: Screen
  components:
    Canvas:
    CanvasGroup:
    ActionHUDScreen: {aimingReticle: Reticle, newPlayerHelpText: Help, diedText: Died}
    CanvasGroupTransition: {enabled: false, alphaCurve: [[0, 1], [1, 0]]}
  children: [{name: Reticle, components: {Image: }}, {name: Help, active: false}, {name: Died, active: false}]
)");
    // An actor other than the player dies first, while no player exists, and neither text may
    // react to it.
    const TarvoActor& prey = Spawn("prey");
    Step();
    Hit(prey, 100);
    EXPECT_FALSE(Object("Died").activeSelf());
    EXPECT_FALSE(Object("Help").activeSelf());

    const TarvoActor& player = SpawnPlayer();
    EXPECT_TRUE(Object("Help").activeSelf());
    GameEvents::eventShowAimingReticle.Invoke(false);
    EXPECT_FALSE(On<Image>("Reticle").enabled());

    Hit(player, 1000);
    EXPECT_TRUE(Object("Died").activeSelf());
    // The respawn event carries the player's instance ID, and the text shown at death goes away
    // with it.
    GameEvents::eventLocalPlayerRespawn.Invoke(player.instanceID);
    EXPECT_FALSE(Object("Died").activeSelf());

    GameEvents::eventGameOver.Invoke();
    RunFor(0.7f);
    EXPECT_EQ(On<CanvasGroup>("Screen").alpha, 0);
}

TEST_F(Meters, AnEmptySliderHidesItsFillAndTheFirstRoundIsNumberOne) {
    Build(R"(
- {name: Game, components: {GameManager: }}
- {name: Round, components: {Text: , RoundWatcher: }}
- {name: Bar, components: {Image: , Slider: , ProgressSlider: {sliderFill: .}}}
)");
    // Zero comes first, so the image must be switched off and then on again by a value as small as
    // 0.01.
    for (const float value : {0.0f, 0.01f}) {
        On<Slider>("Bar").SetValue(value);
        Step();
        EXPECT_EQ(On<Image>("Bar").enabled(), value > 0);
    }
    EXPECT_EQ(Shown("Round"), "1");
}

}  // namespace
}  // namespace reef
