/*
 * Checks how texts are looked up, title-cased and refreshed when the language changes. Tests that
 * need known terms put their own tables in place of data files, then switch the language through
 * the shared localization service. A lookup follows the switch directly, the hint texts follow by
 * the next step, and the dropdown is tied to the language in both directions.
 */
#include "game/core/localization/localization_manager.h"

#include "engine/services/localization.h"
#include "engine/widgets/dropdown.h"
#include "game/core/localization/language_selector_actions.h"
#include "game/core/player_data/account_screens.h"
#include "support/world_test.h"

namespace reef {
namespace {

// Keeps the last text shown in each of the three places, so that a test can read what the selector
// wrote. The other two methods are only there to satisfy the interface.
class RecordingScreens : public Entity, public AccountScreens {
public:
    std::string login, registration, password;

    void ShowLoginStatus(const std::string& text) override { login = text; }
    void ShowRegisterStatus(const std::string& text) override { registration = text; }
    void ShowPasswordHint(const std::string& text) override { password = text; }
    bool TakeIsNewUser() override { return false; }
    void LeaderboardsPost() override {}
};

class LocalizationManagerTest : public WorldTest {};

TEST_F(LocalizationManagerTest, TitleCaseSparesShortBracketedAndCapitalWords) {
    // Words of up to three letters, bracketed parts and words all in capitals stay as they are;
    // "wHITE" becomes "White". Brackets also cover the space inside "[left shift]", and the double
    // space after BONUS is kept. "aún" takes four bytes in UTF-8 but has three letters, so letters
    // have to be counted and not bytes.
    const std::pair<const char*, const char*> cases[] = {
        {"the USA great wHITE", "the USA Great White"},
        {"press [space] or [left shift]", "Press [space] or [left shift]"},
        {"BONUS  round", "BONUS  Round"},
        {"aún última NIÑa", "aún Última Niña"},
        {"", ""}};
    for (const auto& [text, titled] : cases) {
        EXPECT_EQ(LocalizationManager::ToTitleCase(text, false), titled);
        // With true as the second argument the text comes back unchanged.
        EXPECT_EQ(LocalizationManager::ToTitleCase(text, true), text);
    }
}

TEST_F(LocalizationManagerTest, ALookUpFollowsTheLanguageAndMakesTheOneManager) {
    ProvideDataFile("text/test", R"(
      English: {type: TermTable, terms: {test_fish: small fish}}
      Spanish: {type: TermTable, terms: {test_fish: pez pequeño}})");
    EXPECT_EQ(Localized("test_fish"), "small fish");
    Service<Localization>().SetLanguage("Spanish");
    const auto manager = LocalizationManager::Instance();
    // The Spanish text is title-cased after the lookup: "pez" is short enough to be spared,
    // "pequeño" is not.
    EXPECT_EQ(manager->GetLocalizedText("test_fish", true, true, false), "pez Pequeño");
    EXPECT_EQ(manager->GetLocalizedText("no such term", true, true, false), "");

    // A second manager gives way by the next step, and the one that Instance returned remains.
    Make<LocalizationManager>();
    Step();
    EXPECT_THAT(FindComponents<LocalizationManager>(), testing::ElementsAre(manager));
}

TEST_F(LocalizationManagerTest, TheSelectorRewritesTheHintsInALanguageChosenJustAfterIt) {
    // Every shipped text file is emptied, so the hints can only come from the table below.
    for (const std::string& file : ListDataFiles("text")) ProvideDataFile(file, "{}");
    ProvideDataFile("text/test", R"(
      English: {type: TermTable, terms: {hint_loginMessage: Sign in, hint_registerMessage: Join, hint_passwordNormal: Key}}
      Spanish: {type: TermTable, terms: {hint_loginMessage: Entra, hint_registerMessage: Únete, hint_passwordNormal: Clave}})");
    RecordingScreens screens;
    auto& actions = Make<LanguageSelectorActions>();
    actions.userManager = screens;

    actions.LocalizeHintText();
    actions.LocalizeSlotsText();
    // The language changes after the hints were asked for but before the step. Spanish texts
    // therefore show that the request is carried out later, with the language of that time.
    Service<Localization>().SetLanguage("Spanish");
    Step();
    EXPECT_EQ(screens.login + " " + screens.registration + " " + screens.password, "Entra Únete Clave");
}

TEST_F(LocalizationManagerTest, TheDropdownSetsTheLanguageAndFollowsIt) {
    Localization& localization = Service<Localization>();
    const std::vector<std::string> languages = localization.languages();
    Dropdown& dropdown =
        *Build("[{template: templates/services/language_selector}]").GetComponentInChildren<Dropdown>();
    // The dropdown's index is used as an index into the languages, so the two lists have to be
    // equally long before the rest makes sense.
    ASSERT_EQ(dropdown.options.size(), languages.size());

    // Setting the value does not stand for a choice by itself, so the event is raised by hand as
    // well.
    dropdown.value = 1;
    dropdown.onValueChanged.Invoke(1);
    EXPECT_EQ(localization.language(), languages.at(1));
    localization.SetLanguage(languages[0]);
    EXPECT_EQ(dropdown.value, 0);
}

}  // namespace
}  // namespace reef
