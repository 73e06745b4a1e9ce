// Whatever the game shows can be read: no text over another, none over the reticle, and no stray button over the
// controls of the screen below a dialog.

#include <iostream>
#include <regex>
#include <set>

#include "app/playtest/hunter.h"
#include "app/playtest/readability.h"
#include "app/playtest/runner.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/services/localization.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/pointer_queries.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/actors/damage/fly_text_reaction.h"
#include "game/actors/pickups/buff_feeding_frenzy.h"
#include "game/actors/pickups/buff_spinvincible.h"
#include "game/core/player_data/player_manager.h"
#include "game/core/scenes/scene_loader.h"
#include "game/core/version.h"
#include "game/player/targeting/target_marker.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/screen/base_slot_game_ui.h"
#include "game/ui/messages/fly_text.h"
#include "support/screen_audit.h"
#include "support/world_test.h"

namespace reef {
namespace {

// Hides the engine's class of the same name inside this namespace, which is why the tests write
// reef::Screen when they ask for the service.
struct Screen {
    int width;
    int height;
    bool mobile;
};

// Each test runs once for each screen. The data folder is declared before the runner and so
// outlives it.
class ReadableScreensTest : public testing::TestWithParam<Screen> {
protected:
    // The seed is the same for all sizes, so that a difference between them comes from the screen
    // and not from another world. The reference holds until the next Launch, which replaces the
    // runner.
    playtest::Runner& Launch(std::string scene) {
        PlaytestOptions options;
        options.game.scene = std::move(scene);
        options.game.world.dataFolder = dataFolder.path();
        options.game.world.seed = 3;
        options.game.world.mobile = GetParam().mobile;
        options.game.width = GetParam().width;
        options.game.height = GetParam().height;
        runner.emplace(options, std::cerr);
        runner->Launch();
        return *runner;
    }

    /// In the ocean, at the first frame of the round.
    playtest::Runner& StartTheRound() {
        playtest::Runner& game = Launch("Ocean");
        game.Play("until UserManager.startGameTriggered");
        return game;
    }

    /// Keeps the first time of each, told apart by the names of the objects without their numbers.
    static void Note(std::vector<std::string>& into, const std::vector<std::string>& found) {
        for (const std::string& one : found) {
            // Both "12" (Damage Number (id:7)/Text) and "8" (Damage Number (id:9)/Text) are
            // reduced to (Damage Number/Text), so only the first is kept.
            const std::string kind = std::regex_replace(one, std::regex(R"( \(id:\d+\)|"[^"]*")"), "");
            // An entry ends with its kind, so comparing the endings finds it again without a
            // second list.
            const bool isNew =
                std::ranges::none_of(into, [&](const std::string& seen) { return seen.ends_with(kind); });
            if (isNew && into.size() < 20)
                into.push_back(fmt::format("{:.2f} s: {}\n    {}", Clock::time(), one, kind));
        }
    }

    ScratchFolder dataFolder;
    // Empty until Launch, because the scene is only known in the body of a test.
    std::optional<playtest::Runner> runner;
};

INSTANTIATE_TEST_SUITE_P(Sizes, ReadableScreensTest,
                         testing::Values(Screen{1280, 720, false}, Screen{1024, 768, false}, Screen{2400, 1080, true}),
                         [](const auto& info) {
                             // These become part of the test's name, for which GoogleTest takes
                             // letters, digits and underscores.
                             if (info.param.mobile) return std::string("Phone");
                             return fmt::format("Desktop{}x{}", info.param.width, info.param.height);
                         });

// As a share of the height: the phone's rule, which a 4:3 desktop keeps too.
constexpr double kLeastTextSize = 0.022;

/// Also counts the frames in which it saw the reticle.
std::vector<std::string> TextsOverTheReticle(const std::vector<SeenText>& texts, int& framesSeen) {
    std::vector<std::string> found;
    bool seen = false;
    for (const Ref<TargetMarker> marker : FindComponents<TargetMarker>()) {
        for (const Ref<SpriteRenderer> ring : {marker->innerRenderer, marker->outerRenderer}) {
            // A ring that is missing, switched off or not to be seen has no area, and nothing can
            // be over it.
            const std::optional<Rect> area = ring && ring->isActiveAndEnabled() ? SeenArea(*ring) : std::nullopt;
            if (!area) continue;
            seen = true;
            for (const SeenText& text : texts) {
                if (Overlap(text.area, *area)) found.push_back("\"" + text.words + "\" (" + text.path + ")");
            }
        }
    }
    // Adds at most one for each call, however many rings were seen, so that the total counts
    // frames.
    framesSeen += seen;
    return found;
}

TEST_P(ReadableScreensTest, AFrenzyWithFreeSpinsLeavesEveryTextReadableAndTheReticleClear) {
    playtest::Runner& game = StartTheRound();
    playtest::Hunter hunter;
    const Ref<Buff_FeedingFrenzy> frenzy = Buff_FeedingFrenzy::instance;
    const Ref<Buff_Spinvincible> spinvincible = FindComponent<Buff_Spinvincible>();
    CustomSlot& machine = *spinvincible->slot->slot;

    std::vector<std::string> overTexts;
    std::vector<std::string> overReticle;
    int frenzyFrames = 0;
    int freeSpinFrames = 0;
    int reticleFrames = 0;
    std::vector<std::string> tooSmall;
    std::string lastSmallest;
    int smallFrames = 0;
    bool freeSpinsGiven = false;
    const auto lookAtEachFrame = [&] {
        hunter.Play();
        // The spins are given once, when the frenzy is running and the machine is at rest, so that
        // the displays of both buffs are up together.
        if (frenzy->isProcessing && !freeSpinsGiven && machine.isIdle()) {
            machine.AddFreeSpin(12);
            freeSpinsGiven = true;
        }
        // A flag adds 1 or 0, so this counts the frames in which it is set.
        frenzyFrames += frenzy->isProcessing;
        freeSpinFrames += machine.gameInfo.freeSpins > 0;
        const std::vector<SeenText> texts = ReadableTexts();
        Note(overTexts, OverlappingTexts(texts));
        Note(overReticle, TextsOverTheReticle(texts, reticleFrames));
        // A text that grows into place changes its size from frame to frame; one that keeps it is there to be read.
        const playtest::Operand smallest = playtest::SmallestText();
        // Any change of the smallest text sets the count back to 0. The first frame of a small
        // text gives 0, the next 1, and the eleventh in a row reaches 10, where it is noted once.
        smallFrames = *smallest.number < kLeastTextSize && smallest.text == lastSmallest ? smallFrames + 1 : 0;
        lastSmallest = smallest.text;
        if (smallFrames == 10) Note(tooSmall, {smallest.text});
    };
    game.RunFor(75, lookAtEachFrame);

    // The lists of faults would also be empty if nothing had happened. These counts make sure that
    // both buffs and the reticle were there to be looked at.
    EXPECT_GT(frenzyFrames, 60 * 10) << "the hunt was not busy";
    EXPECT_GT(freeSpinFrames, 60 * 10) << "the hunt was not busy";
    EXPECT_GT(reticleFrames, 60 * 10) << "the hunt took little aim";
    EXPECT_THAT(overTexts, testing::IsEmpty()) << "texts over texts";
    EXPECT_THAT(overReticle, testing::IsEmpty()) << "texts over the reticle";
    EXPECT_THAT(tooSmall, testing::IsEmpty()) << "texts smaller than the phone's";
}

TEST_P(ReadableScreensTest, TheMachinesReadoutsKeepTheirNamesApartFromFiguresOfUpToSevenCharacters) {
    playtest::Runner& game = StartTheRound();
    // The figures that ReadableTexts finds are in pixels, and dividing by the height turns a text
    // size into the share that kLeastTextSize is given in.
    const float height = Service<reef::Screen>().size().y;
    // Pixels. Closer, the antialiased edges of their letters meet and the two read as one word.
    constexpr float kLeastGap = 2;
    std::vector<std::string> faults;
    game.RunFor(1);
    for (const std::string language : {"English", "Spanish"}) {
        Service<Localization>().SetLanguage(language);
        for (const std::string figure : {"1,430", "12,345", "150,000"}) {
            for (const char* readout : {"Stake", "Won"}) {
                const Ref<GameObject> shown = FindObjectNamed(readout);
                ASSERT_TRUE(shown);
                // The figure is written straight into the widget, so each length can be tried
                // without playing for it. The frames after it let the text be laid out anew before
                // it is measured.
                shown->transform().Find("Figure")->GetComponent<Text>()->text = figure;
            }
            game.RunFor(0.1);
            const std::vector<SeenText> texts = ReadableTexts();
            for (const char* readout : {"Stake", "Won"}) {
                const std::string which = fmt::format("{} {} \"{}\"", language, readout, figure);
                // The name is at 0 and the figure at 1, in the order of parts. An entry stays
                // empty when the text was not read.
                std::optional<Rect> areas[2];
                const char* parts[2] = {"Name", "Figure"};
                for (int part = 0; part < 2; ++part) {
                    const Ref<Text> text =
                        FindObjectNamed(readout)->transform().Find(parts[part])->GetComponent<Text>();
                    const std::string path = fmt::format("/{}/{}", readout, parts[part]);
                    for (const SeenText& seen : texts) {
                        // The path of a seen text starts further up the scene, so only its end is
                        // compared.
                        if (seen.path.ends_with(path)) areas[part] = seen.area;
                    }
                    // The size is taken as drawn, with the scale of the objects above it. 20 at a
                    // scale of 0.8 on a height of 720 is 0.0222 and just passes.
                    const float size = text->layout().fontSize * std::abs(text->transform().worldScale().y) / height;
                    if (!areas[part]) faults.push_back(fmt::format("{}: \"{}\" not read", which, text->text));
                    if (size < kLeastTextSize)
                        faults.push_back(fmt::format("{}: \"{}\" at {:.4f} of the height", which, text->text, size));
                }
                // A missing part was noted above, and there is no gap to measure without it.
                if (!areas[0] || !areas[1]) continue;
                // Beside it or above it.
                const Rect& name = *areas[0];
                const Rect& number = *areas[1];
                // A negative distance means that the two overlap in that direction, and one
                // direction that separates them is enough. With a name that ends at x = 100 and a
                // figure of the same height, 20, that starts at 106, the three are 6, -20 and -20,
                // so the gap is 6. A figure to the left of its name finds no gap this way.
                const float gap = std::max({number.x - name.max().x, name.y - number.max().y, number.y - name.max().y});
                if (gap < kLeastGap) faults.push_back(fmt::format("{}: {:.1f} px between name and figure", which, gap));
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

/// Of all the renderers of the object and below it, as the main camera sees them.
std::optional<Rect> ScreenAreaOf(const GameObject& object) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    // The corners start the wrong way round, so the first point that is seen replaces both.
    Vector2 least(std::numeric_limits<float>::max());
    Vector2 most(std::numeric_limits<float>::lowest());
    for (const Ref<Renderer> renderer : object.GetComponentsInChildren<Renderer>()) {
        const Bounds bounds = renderer->bounds();
        for (int corner = 0; corner < 8; ++corner) {
            // Each of the three bits picks the side on one axis. Corner 5 has bits 1 and 4 set,
            // which is +x, -y and +z.
            const Vector3 side((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
            const Vector2 seen(camera->WorldToScreenPoint(bounds.center + side * bounds.extents));
            least = glm::min(least, seen);
            most = glm::max(most, seen);
        }
    }
    // Still the wrong way round means that there was no renderer, and so no area.
    if (least.x > most.x) return std::nullopt;
    return Rect::Between(least, most);
}

TEST_P(ReadableScreensTest, TheOpeningHintNamesTheYellowTargetAndCoversNeitherTheSharkNorTheControls) {
    playtest::Runner& game = StartTheRound();
    const Ref<GameObject> hint = FindObjectNamed("Controls Hint");
    const Ref<PlayerManager> player = FindComponent<PlayerManager>();
    ASSERT_TRUE(hint && player && player->actor);

    int framesRead = 0;
    // Once it has come, frames in which it gave way: to the reticle of the first target, say.
    int framesAway = 0;
    bool namesYellow = false;
    std::vector<std::string> covered;
    game.RunFor(6, [&] {
        const std::vector<SeenText> texts = ReadableTexts();
        // The hint's texts are known by their parent in the path, so that the same words elsewhere
        // do not count.
        const auto inHint = [](const SeenText& text) { return text.path.find("Controls Hint/") != std::string::npos; };
        // A hint that is switched off has ended or not begun. Those frames count neither as read
        // nor as away.
        if (!hint->activeInHierarchy()) return;
        if (std::ranges::none_of(texts, inHint)) {
            // Before the hint has been read for the first time it may still be on its way in, so
            // only gaps after that are counted.
            framesAway += framesRead > 0;
            return;
        }
        ++framesRead;
        for (const SeenText& text : texts)
            namesYellow |= inHint(text) && text.words.find("yellow") != std::string::npos;
        const std::optional<Rect> area = ScreenRectOf(*hint);
        if (!area) return;
        if (const std::optional<Rect> shark = ScreenAreaOf(player->actor->gameObject());
            shark && Overlap(*area, *shark))
            Note(covered, {"the shark"});
        for (const char* control : {"Stick", "Bite Button", "Target Button", "Boost Button"}) {
            const Ref<GameObject> shown = FindObjectNamed(control);
            // A control that this screen does not have, or does not show, gives no area and cannot
            // be covered.
            const std::optional<Rect> seen = shown && shown->activeInHierarchy() ? ScreenRectOf(*shown) : std::nullopt;
            if (seen && Overlap(*area, *seen)) Note(covered, {control});
        }
    });
    // Makes sure that the hint was up long enough for the checks of the shark and the controls to
    // mean something.
    EXPECT_GT(framesRead, 60 * 4);
    EXPECT_EQ(framesAway, 0);
    EXPECT_TRUE(namesYellow) << "the hint names no control that takes a yellow target";
    EXPECT_THAT(covered, testing::IsEmpty());
}

TEST_P(ReadableScreensTest, TheOpeningHintGivesWayWhollyToTheNoticesAndBuffsOfItsFirstSeconds) {
    playtest::Runner& game = StartTheRound();
    const Ref<GameObject> hint = FindObjectNamed("Controls Hint");
    const Ref<Buff_Spinvincible> spinvincible = FindComponent<Buff_Spinvincible>();
    // The buff has to have its slot as well, since the free spins are added through it.
    ASSERT_TRUE(hint && spinvincible && spinvincible->slot);
    // The first kill's spin is free: "Spinvincible!" and its bar come while the hint is up, where it stands.
    spinvincible->slot->slot->AddFreeSpin(5);
    playtest::Hunter hunter;
    int framesTogether = 0;
    std::vector<std::string> mixed;
    game.RunFor(7, [&] {
        hunter.Play();
        if (!hint->activeInHierarchy()) return;
        // Even a faint one garbles a text that it lies under or over.
        const std::vector<SeenText> texts = ReadableTexts(0.1f);
        const auto inHint = [](const SeenText& text) { return text.path.find("Controls Hint/") != std::string::npos; };
        bool isTogether = false;
        for (const SeenText& text : texts) {
            // Only what comes up among the buffs and the messages matters here. Other texts are
            // passed over.
            if (text.path.find("/Buffs/") == std::string::npos && text.path.find("/Messages/") == std::string::npos)
                continue;
            isTogether = true;
            // Each notice is compared with each text of the hint, as a single line of it may be
            // enough to garble both.
            for (const SeenText& help : texts) {
                if (inHint(help) && Overlap(text.area, help.area))
                    Note(mixed, {"\"" + text.words + "\" / \"" + help.words + "\" (" + help.path + ")"});
            }
        }
        // Counts frames in which a notice or buff was read while the hint was active, whether or
        // not the hint itself could be read. That is the moment in which it has to give way.
        framesTogether += isTogether;
    });
    EXPECT_GT(framesTogether, 60) << "no notice or buff came while the hint was up";
    EXPECT_THAT(mixed, testing::IsEmpty());
}

// A win's pop-up rises below the machine, and lands where the machine's scatter puts it: a few wins, of the size of
// the player's usual stake.
TEST_P(ReadableScreensTest, TheMachinesPopUpsKeepOffTheOnScreenControls) {
    playtest::Runner& game = StartTheRound();
    // The credits are set high enough that four stakes of 10 cannot run out.
    game.Play("set PlayerInfo.credits 1000000\ncall CustomSlot.SetBet 10");
    int framesRead = 0;
    std::vector<std::string> covered;
    for (int win = 0; win < 4; ++win) {
        // The machine is set up again before each spin, so no win depends on what the one before
        // it left behind.
        game.Play("call CustomSlot.SetManipulation 1 Octopus\ncall SlotPlayProcessor.TriggerCasinoGame");
        game.RunFor(5, [&] {
            for (const SeenText& text : ReadableTexts()) {
                // The pop-ups are found by their place in the scene, because their words change
                // with the win.
                if (text.path.find("/Money") == std::string::npos) continue;
                // Counts texts, so a frame with two pop-ups adds two.
                ++framesRead;
                for (const char* control : {"Stick", "Bite Button", "Target Button", "Boost Button"}) {
                    const Ref<GameObject> shown = FindObjectNamed(control);
                    const std::optional<Rect> seen =
                        shown && shown->activeInHierarchy() ? ScreenRectOf(*shown) : std::nullopt;
                    if (seen && Overlap(text.area, *seen)) Note(covered, {"\"" + text.words + "\" over " + control});
                }
            }
        });
    }
    EXPECT_GT(framesRead, 60 * 4) << "no win was read";
    EXPECT_THAT(covered, testing::IsEmpty());
}

bool IsADamageNumber(const SeenText& text) { return text.path.find("Damage Number") != std::string::npos; }

TEST_P(ReadableScreensTest, TheNoticesOfADeathAndTheSummaryAreReadOneAfterAnother) {
    playtest::Runner& game = Launch("Ocean");
    // With hardly any health left, the shark dies within the frames watched below, and both
    // notices of its death come up.
    game.Play("until UserManager.startGameTriggered\nset PlayerManager.actor.character.health 0.01");
    // The last bites of a hunt go on showing their numbers, here in the view where the notices stand, under the red
    // of hunger.
    const Ref<IFlyText> bitten = FindComponent<IFlyText>();
    // Any object that shows fly texts will do, since the test moves it about.
    ASSERT_TRUE(bitten);
    const auto bite = [&](float sideways) {
        if (const Ref<Camera> camera = Camera::Main()) {
            const Transform& view = camera->transform();
            const Vector3 ahead = view.position() + view.forward() * 6.0f + view.right() * sideways;
            // The offset is taken off so that the number itself, and not the object below it,
            // comes to the chosen place.
            bitten->transform().SetPosition(ahead - bitten->offset);
            // Calls the reaction directly. The test needs the number on the screen, not the wound.
            bitten->OnAttackReceived({.type = DamageInfo::DamageType::Piercing, .damage = 12});
        }
    };
    std::vector<std::string> overTexts;
    // The display's own notice, and the scene's.
    int youDiedFrames = 0;
    int gameOverFrames = 0;
    int numberFrames = 0;
    game.RunFor(6, [&] {
        // The frame just drawn, before the next bite moves the numbers on.
        const std::vector<SeenText> texts = ReadableTexts();
        for (const SeenText& text : texts) {
            // One notice is a text that is itself named Death Notice, the other a text below an
            // object of that name. The slash at the front or at the end tells them apart.
            youDiedFrames += text.path.ends_with("/Death Notice");
            gameOverFrames += text.path.find("Death Notice/") != std::string::npos;
        }
        numberFrames += std::ranges::any_of(texts, IsADamageNumber);
        Note(overTexts, OverlappingTexts(texts));
        // Every frame brings a new number, so there are always some in the air while the notices
        // change.
        bite(0);
    });
    // Each notice needs its own share of frames. If one replaced the other at once, the texts
    // would not overlap and yet could not be read.
    EXPECT_GT(youDiedFrames, 45);
    EXPECT_GT(gameOverFrames, 45);
    EXPECT_GT(numberFrames, 60 * 3) << "the numbers were not read under the red of hunger";
    EXPECT_THAT(overTexts, testing::IsEmpty());

    // The summary's dimmer hides those that fly beside its panel.
    game.Play("until GameManager.currentGameState == GAMEOVER\nwait 2");
    int numbersShown = 0;
    int numbersRead = 0;
    game.RunFor(1, [&] {
        // Goes by the text's own colour and place and does not ask what lies over it. Together
        // with the count below, this shows that numbers were flying and that the dimmer was what
        // hid them.
        numbersShown += std::ranges::any_of(FindComponents<FlyText>(), [](const Ref<FlyText>& number) {
            const Text& text = *number->textMesh;
            return text.color.a * text.tint().a > kReadable && SeenArea(text);
        });
        numbersRead += std::ranges::any_of(ReadableTexts(), IsADamageNumber);
        // Far enough to the side to fly beside the panel, where only the dimmer can hide a number.
        bite(5.5f);
    });
    EXPECT_GT(numbersShown, 30);
    EXPECT_EQ(numbersRead, 0) << "frames with a number read through the summary's dimmer";
}

TEST_P(ReadableScreensTest, TheLoadingScreenHidesTheDialogBelowItFromItsFirstFrame) {
    playtest::Runner& game = Launch("SignIn");
    game.Play("click \"Guest Button\"\nuntil scene MainMenu\nclick \"Play Button\"\nwait 0.5\nclick \"Dive Button\"");
    std::vector<std::string> showingThrough;
    int loadingFrames = 0;
    const auto look = [&] {
        const Ref<SceneLoader> loader = SceneLoader::instance;
        const bool isShown = loader && loader->loadingCanvas && loader->loadingCanvas->isActiveAndEnabled();
        // Once the next scene is active, the dialog is gone and there is nothing left to show
        // through.
        if (!isShown || Service<Scenes>().activeScene().name != "MainMenu") return;
        ++loadingFrames;
        // Even faintly: the first frame stays up for as long as the load holds the game.
        std::vector<std::string> below;
        for (const SeenText& text : ReadableTexts(0.05f)) {
            if (text.path.find("Loading Screen") == std::string::npos)
                below.push_back(text.words + " (" + text.path + ")");
        }
        Note(showingThrough, below);
    };
    // Looks at the frame that the script ended on, before RunFor draws another. The first frame of
    // the loading screen would be missed otherwise.
    look();
    game.RunFor(1, look);
    // Without a frame in which the loading screen stood over the menu, the next check would pass
    // on an empty list.
    EXPECT_GT(loadingFrames, 0);
    EXPECT_THAT(showingThrough, testing::IsEmpty());
}

/// As a share of the screen's height, as it is drawn.
float HeightShare(Text& text) {
    return text.layout().fontSize * std::abs(text.transform().worldScale().y) / Service<reef::Screen>().size().y;
}

// On a 4:3 screen the menus are drawn at 0.8 of their design, and their small print with them.
TEST_P(ReadableScreensTest, TheSmallPrintOfTheWayInIsAsLargeAsTheHudKeeps) {
    playtest::Runner& game = Launch("SignIn");
    // The loading screen is up for the frame that the load holds.
    const struct {
        // The steps build on each other: each starts on the screen that the one before it left.
        // The second row changes the language, which the rows after it keep.
        const char* step;
        const char* text;
    } cases[] = {
        {"until clickable \"Guest Button\"\nwait 0.1", "Off Word"},
        {"click \"Language Selector\"\nclick \"Español\"\nwait 0.3", "Off Word"},
        {"click \"Register Button\"\ntype \"Register Username Input\" \"ma\"\nwait 0.1", "Register Status"},
        {"click \"Register Back Button\"\nclick \"Guest Button\"\nuntil scene MainMenu\nwait 1", "Version"},
        {"click \"Play Button\"\nclick \"Dive Button\"", "Loading Meter/Value"},
    };
    std::vector<std::string> faults;
    for (const auto& row : cases) {
        game.Play(row.step);
        const std::vector<std::string> names = Split(row.text, '/');
        Ref<GameObject> shown = FindObjectNamed(names.front());
        // Only the first name is looked up in the whole scene. A name as common as Value is then
        // searched for below it, so that no other one is picked.
        if (shown && names.size() > 1) shown = shown->transform().Find(names.back())->gameObject();
        const Ref<Text> text = shown ? shown->GetComponent<Text>() : nullptr;
        // Having the object is not enough. Its text also has to be among those that can be read at
        // this moment.
        const bool isRead = text && std::ranges::any_of(ReadableTexts(), [&](const SeenText& seen) {
                                return seen.path.ends_with(std::string("/") + row.text);
                            });
        if (!isRead) faults.push_back(fmt::format("{}: not read", row.text));
        // A text that was found is measured even if it was not read, so one row can give two
        // faults.
        if (text && HeightShare(*text) < kLeastTextSize)
            faults.push_back(
                fmt::format("\"{}\" ({}) at {:.4f} of the height", text->text, row.text, HeightShare(*text)));
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

// Once it is filled, a field of the form still says what it holds, and a password is told from its confirmation.
TEST_P(ReadableScreensTest, AFilledFormStillNamesEachOfItsFields) {
    playtest::Runner& game = Launch("SignIn");
    // Each field with the term for its name. The term is translated in the loop, so the expected
    // words follow the language.
    const std::pair<const char*, const char*> fields[] = {
        {"Register Username Input", "field_userName"},
        {"Register Password Input", "field_password"},
        {"Register Confirm Input", "field_confirmPassword"},
        {"Register Email Input", "field_email"},
    };
    std::vector<std::string> faults;
    game.Play("until clickable \"Guest Button\"\nclick \"Register Button\"");
    // The second round goes on in the same form. The names have to change with the language while
    // the form stays open.
    for (const std::string language : {"English", "Spanish"}) {
        Service<Localization>().SetLanguage(language);
        for (const auto& [field, term] : fields) game.Play(fmt::format("type \"{}\" \"tide-pool\"", field));
        game.RunFor(0.3);
        const std::vector<SeenText> texts = ReadableTexts();
        for (const auto& [field, term] : fields) {
            const std::string& name = Service<Localization>().Translate(term);
            // The name has to stand below its own field and match the translation as a whole. A
            // label that says only part of it, or stands by another field, does not count.
            const bool isNamed = std::ranges::any_of(texts, [&](const SeenText& text) {
                return text.path.find(std::string(field) + "/") != std::string::npos && text.words == name;
            });
            if (!isNamed) faults.push_back(fmt::format("{}: {} does not say \"{}\"", language, field, name));
        }
        // Names in another language can be longer, so overlaps are looked for in each round.
        for (const std::string& overlap : OverlappingTexts(texts)) faults.push_back(language + ": " + overlap);
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_P(ReadableScreensTest, TheAboutScreenOpensWithNoTextCutByItsWindowAndNamesItsVersionOnce) {
    playtest::Runner& game = Launch("SignIn");
    game.Play("click \"Guest Button\"\nuntil scene MainMenu\nclick \"Credits Button\"");
    std::vector<std::string> cut;
    std::set<std::string> belowTheRoll;
    int frames = 0;
    // Before it rolls, what the first look takes in: a text at the edge should read as going on below it.
    game.RunFor(1, [&] {
        const Ref<GameObject> roll = FindObjectNamed("Roll");
        // The window is the parent of the roll, and its edges are what cuts the text.
        const std::optional<Rect> window = roll ? ScreenRectOf(roll->transform().parent()->gameObject()) : std::nullopt;
        if (!window) return;
        ++frames;
        for (const SeenText& text : ReadableTexts()) {
            if (text.path.find("/Roll/") == std::string::npos) {
                // What stands outside the roll is collected, apart from the title. A set keeps
                // each text once, however many frames it is read in.
                if (text.path.find("Title Plate") == std::string::npos) belowTheRoll.insert(text.words);
                continue;
            }
            // The window's mask cuts off the letters that leave it.
            const bool isCut = text.area.y <= window->y + 1 || text.area.max().y >= window->max().y - 1;
            if (isCut) Note(cut, {"\"" + text.words + "\""});
        }
    });
    // The roll and its window were really found, so the empty list of cut texts means something.
    EXPECT_GT(frames, 30);
    EXPECT_THAT(cut, testing::IsEmpty()) << "texts read while the window's edge cuts them";
    // One entry and no other: the version stands below the roll and nothing else does.
    EXPECT_THAT(belowTheRoll, testing::ElementsAre("v" + std::string(kApplicationVersion)));
}

TEST_P(ReadableScreensTest, NoDialogOfTheMenusOrTheRoundLeavesAButtonOverTheControlsBelowIt) {
    playtest::Runner& game = Launch("SignIn");
    std::vector<std::string> strays;
    // Plays a step, gives the dialogs half a second to open or close, and then looks. Strays are
    // collected with the step that led to them, so one fault does not hide those of later steps.
    const auto check = [&](std::string_view step) {
        game.Play(step);
        game.RunFor(0.5);
        for (const std::string& stray : ControlsOverControls()) strays.push_back(std::string(step) + ": " + stray);
    };
    // One walk through the game, in which each step needs the screen that the last one left. A
    // dialog is therefore closed before the next is opened, and a step put in between has to leave
    // things as it found them.
    for (const std::string_view step : {
             "until clickable \"Guest Button\"",
             "click \"Register Button\"",
             "click \"Register Back Button\"",
             "click \"Forgot Password Button\"",
             "click \"Reset Close Button\"",
             "click \"Privacy Button\"",
             "click \"Privacy Close Button\"",
             "click \"Guest Button\"\nuntil scene MainMenu",
             "click \"Account Button\"",
             "click \"Account Close Button\"",
             "click \"Tools/Privacy Button\"",
             "click \"Main Menu/Privacy Close Button\"",
             "click \"Leaderboard Button\"",
             "click \"Leaderboard Close Button\"",
             "click \"How To Play Button\"",
             "click \"How To Play Close Button\"",
             "click \"Settings Button\"",
             "click \"Settings Close Button\"",
             "click \"Rewards Button\"",
             "key Escape",
             "click \"Video Offer Button\"",
             "key Escape",
             "click \"Credits Button\"",
             "key Escape",
             "click \"Play Button\"",
             "click \"Close Bet Button\"",
             "click \"Sign Out Button\"",
             "click \"No Button\"",
             "click \"Play Button\"\nclick \"Dive Button\"\nuntil GameManager.currentGameState == RUNNING",
             "click \"Pause Button\"",
             "click \"Settings Button\"",
             "click \"Settings Close Button\"",
             "click \"How To Play Button\"",
             "click \"How To Play Close Button\"",
             "click \"Resume Button\"",
             "set PlayerManager.actor.character.health 0.01\nuntil GameManager.currentGameState == GAMEOVER\nwait 4",
             "start SlotDemo\nrestart\nuntil scene SlotDemo\nwait 2",
             "start BackendDemo\nrestart\nuntil scene BackendDemo\nwait 1",
         }) {
        check(step);
    }
    EXPECT_THAT(strays, testing::IsEmpty());
}

}  // namespace
}  // namespace reef
