/*
 * Drives the shipped main menu through its buttons and sliders and judges the settings by what is
 * heard or read afterwards. The volume tests play one looped clip through a mixer channel before
 * and after a change and compare the decibels, so no stored setting is looked at. The language
 * test notes the text of the labels, picks another language and compares.
 */
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/pointer_queries.h"
#include "engine/widgets/slider.h"
#include "game/core/localization/language_selector.h"
#include "game/core/screens/main_menu.h"
#include "game/core/screens/ui_manager.h"
#include "game/online/accounts/account_test.h"
#include "support/hearing.h"

namespace reef {
namespace {

/// The shipped main menu, without its music and its reef.
class SettingsPanelTest : public AccountTest {
protected:
    // Launches the game anew, so a second call within a test stands for a restart.
    void OpenMenu() {
        Launch();
        Press("Guest Button");
        StartListening();
        Build("[{template: templates/menus/screen_manager}, {template: templates/menus/main_menu}]");
        Settle();
    }

    // A fraction of 0.5 clicks the middle of the track; 0.4 on a track 200 wide clicks 20 to the
    // left of it.
    void Slide(std::string_view row, float fraction) {
        const Rect track = *ScreenRectOf(Object(row).transform().Find("Slider/Track/Travel")->gameObject());
        ClickAt(track.center() + Vector2((fraction - 0.5f) * track.width, 0));
    }

    /// Of one and the same sound, sent through that channel.
    float Level(std::string_view channel) {
        RunFor(0.5f);
        AudioSource& source = Make<AudioSource>(fmt::format(
            "clip: sounds/slots#ReelLoop, loop: true, playOnStart: true, outputAudioMixerGroup: sounds/mixer#{}",
            channel));
        const float decibels = Hear(0.3f).decibels();
        // The clip loops, so a source left alive would add to the next measurement.
        DestroyNow(source.gameObject());
        return decibels;
    }

    static constexpr float kSilent = -90;
};

TEST_F(SettingsPanelTest, EachSliderChangesWhatIsHeardOfItsChannelAndOfNoOther) {
    // The last number is the setting that the slider starts from. Music going from 0.8 to 0.4
    // should fall by 30 * log10(0.5), about 9 dB.
    const std::tuple<const char*, const char*, float> sliders[] = {
        {"Music Volume", "Music", 0.8f}, {"Action Volume", "Action", 0.9f}, {"Slots Volume", "Slots", 0.8f}};
    OpenMenu();
    Press("Settings Button");
    for (const auto& [row, channel, setting] : sliders) {
        SCOPED_TRACE(row);
        const float before = Level(channel);
        // No row of the table moves this channel, so it shows whether a slider reaches past its
        // own.
        const float other = Level("Ambient");
        Slide(row, 0.4f);
        EXPECT_NEAR(Level(channel) - before, 30 * std::log10(0.4f / setting), 0.5f);
        EXPECT_NEAR(Level("Ambient"), other, 0.1f);
    }
    Slide("Master Volume", 0);
    EXPECT_LT(Level("Ambient"), kSilent);
}

TEST_F(SettingsPanelTest, ASwitchSilencesItsChannelAcrossARestartAndComesBackAtItsSlidersLevel) {
    for (const auto& [toggle, row, channel] :
         {std::tuple("Music Toggle", "Music Volume", "Music"), {"Sound Toggle", "Action Volume", "Action"}}) {
        SCOPED_TRACE(toggle);
        OpenMenu();
        Press("Settings Button");
        Slide(row, 0.5f);
        const float chosen = Level(channel);
        Press(toggle);
        EXPECT_LT(Level(channel), kSilent);

        OpenMenu();
        // Measured before the settings are opened, so the silence has to outlast the restart
        // without the panel's help.
        EXPECT_LT(Level(channel), kSilent);
        Press("Settings Button");
        Press(toggle);
        EXPECT_NEAR(Level(channel), chosen, 0.1f);
    }
}

TEST_F(SettingsPanelTest, TheLanguageSelectorChangesEveryTextThatHasWords) {
    OpenMenu();
    const Ref<MainMenu> menu = FindComponent<MainMenu>();
    menu->StartGameButtonClick();
    Instantiate(LoadTemplate("templates/menus/credits"), {.parent = menu->transform()});
    Instantiate(LoadTemplate("templates/menus/summary"), {.parent = menu->transform()});
    // The search below does not ask for inactive objects, so the pages are switched on first.
    for (Transform* page : menu->transform().children()) page->gameObject().SetActive(true);
    Settle();

    std::vector<std::pair<Ref<Text>, std::string>> english;
    for (const Ref<Text>& label : menu->GetComponentsInChildren<Text>()) english.emplace_back(label, label->text);
    ASSERT_GT(english.size(), 80u);
    menu->GetComponentInChildren<LanguageSelector>()->GetComponent<Dropdown>()->SetValue(1);
    Settle();

    // Two letters at least make a word, so "100" or "5x" may read the same in both languages.
    const auto hasWord = [](const std::string& text) { return std::ranges::count_if(text, ::isalpha) > 1; };
    for (const auto& [label, before] : english) {
        EXPECT_EQ(before.find('_'), std::string::npos) << "no such term: " << before;
        if (hasWord(before) && label->gameObject().name != "Logo Name") {
            EXPECT_NE(label->text, before);
        }
    }
}

}  // namespace
}  // namespace reef
