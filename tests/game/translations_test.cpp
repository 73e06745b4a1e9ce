// The shipped term tables, and the screens that they serve.

#include "engine/base/format.h"
#include "engine/scene/data_files.h"
#include "engine/services/localization.h"
#include "engine/text/markup.h"
#include "engine/widgets/text.h"
#include "support/world_test.h"

namespace reef {
namespace {

class TranslationsTest : public WorldTest {
protected:
    using Terms = std::map<std::string, std::string>;

    // Merges the tables of one language from all the text files. A language without tables gives
    // an empty map, and a loop over that would check nothing.
    static Terms TermsOf(std::string_view language) {
        Terms terms;
        for (const std::string& file : ListDataFiles("text")) {
            for (const std::shared_ptr<Asset>& asset : LoadAssetFile(file)) {
                // Casting to a reference throws if a text file holds another kind of asset, so a
                // stray one fails the test.
                const auto& table = dynamic_cast<const TermTable&>(*asset);
                // Where two tables share a term, insert keeps the text that was read first.
                if (table.name == language) terms.insert(table.terms.begin(), table.terms.end());
            }
        }
        return terms;
    }

    /// Not a figure, the letter of a key, or the game's name.
    static bool NeedsTranslation(const std::string& text) {
        // Two letters side by side count as a word, so "E" and "250" need no translation but "Bet"
        // does. The parameters are unsigned because isalpha is undefined for negative values,
        // which bytes of UTF-8 text can be as plain char.
        const auto areLetters = [](unsigned char a, unsigned char b) { return std::isalpha(a) && std::isalpha(b); };
        return std::ranges::adjacent_find(text, areLetters) != text.end() && text.find("REEF") == std::string::npos;
    }
};

TEST_F(TranslationsTest, SpanishHasEveryTermWithItsPlacesAndMarkup) {
    const Terms spanish = TermsOf("Spanish");
    for (const auto& [term, english] : TermsOf("English")) {
        // A language is offered under its own name.
        if (term.starts_with("language_")) continue;
        const auto translation = spanish.find(term);
        ASSERT_NE(translation, spanish.end()) << term;
        // Only the numbers of marks are compared, not their order, so a translation may swap {0}
        // and {1} but not drop one.
        for (const char mark : {'{', '<', '\n'})
            EXPECT_EQ(std::ranges::count(translation->second, mark), std::ranges::count(english, mark)) << term;
    }
}

TEST_F(TranslationsTest, FiguresAreWrittenAsTheChosenLanguageWritesThemUntilTheWorldEnds) {
    Service<Localization>().SetLanguage("Spanish");
    // Spanish leaves a number of four digits ungrouped, hence 2000 beside 123.456.909, while
    // English groups both.
    EXPECT_EQ(Format("{0:N0} · {1:F1} · {2:N0}", 123456909, 2.5, 2000), "123.456.909 · 2,5 · 2000");
    Service<Localization>().SetLanguage("English");
    EXPECT_EQ(Format("{0:N0} · {1:F1} · {2:N0}", 123456909, 2.5, 2000), "123,456,909 · 2.5 · 2,000");
    Service<Localization>().SetLanguage("Spanish");
    // Spanish is chosen again so that the world ends with it; otherwise the English figure below
    // would prove nothing.
    Restart();
    EXPECT_EQ(FormatNumber(10000, "N0"), "10,000") << "a language outlived its world";
}

TEST_F(TranslationsTest, SentencesEndWithAStop) {
    // Counts the spaces and adds one, so even an empty line has one word.
    const auto words = [](std::string_view line) { return std::ranges::count(line, ' ') + 1; };
    const auto endsASentence = [](std::string_view line) {
        for (const std::string_view end : {".", "!", "?", "…", ":"}) {
            if (line.ends_with(end)) return true;
        }
        return false;
    };
    for (const std::string language : {"English", "Spanish"}) {
        for (const auto& [term, text] : TermsOf(language)) {
            // Tags go first, or a closing tag after the full stop would hide the end of the
            // sentence.
            const std::string plain = StripMarkup(text);
            // Lists and tables are set one item to a line; only a long text on one line is surely a sentence.
            const std::vector<std::string> lines = Split(plain, '\n');
            const bool isOneLine = lines.size() == 1;
            for (const std::string& line : lines) {
                // The space after the mark matters: "2.5" is no sentence end, and neither is a
                // mark that closes the line.
                const bool holdsASentenceEnd =
                    line.find(". ") != line.npos || line.find("! ") != line.npos || line.find("? ") != line.npos;
                // A single line of eight words must end with a stop, but one of seven need not,
                // unless a sentence already ends inside it. In a text of several lines only that
                // second reason applies, line by line.
                if ((isOneLine && words(line) >= 8) || holdsASentenceEnd) {
                    EXPECT_TRUE(endsASentence(line)) << language << ' ' << term << ": " << line;
                }
            }
        }
    }
}

TEST_F(TranslationsTest, TheWordsAreTheGamesOwnInEachLanguage) {
    // The text is searched in lower case and without regard to word limits, so a longer word that
    // contains "clave" fails as well.
    for (const auto& [term, text] : TermsOf("Spanish")) {
        // A password is a "contraseña" wherever it is named.
        EXPECT_EQ(ToLower(text).find("clave"), std::string::npos) << term << ": " << text;
        // Spanish sets no comma before "y", as English may.
        EXPECT_EQ(text.find(", y "), std::string::npos) << term << ": " << text;
    }
    for (const std::string language : {"English", "Spanish"}) {
        for (const auto& [term, text] : TermsOf(language)) {
            // Names are quoted, and words elided, with typographic marks; the notice of an updated account keeps the
            // wording that it has always had.
            if (language == "English" && term == "account_updated") continue;
            // Both straight marks are refused, so an apostrophe must be the curly one too.
            EXPECT_EQ(text.find_first_of("'\""), std::string::npos) << language << ' ' << term << ": " << text;
        }
    }
}

TEST_F(TranslationsTest, EveryLabelOfEveryScreenIsAKnownTermOrHasNoWords) {
    // Looking terms up in English is enough, since another test requires a Spanish text for the
    // English terms other than the language names.
    const Terms english = TermsOf("English");
    for (const std::string screen : {"accounts/player_manager",
                                     "accounts/leaderboard",
                                     "buffs/frenzy",
                                     "buffs/spinvincible",
                                     "hud/hud",
                                     "hud/pause_menu",
                                     "menus/bet",
                                     "menus/credits",
                                     "menus/death_notice",
                                     "menus/how_to_play",
                                     "menus/main_menu",
                                     "menus/settings",
                                     "menus/summary",
                                     "player/controls",
                                     "rewards/leaderboard",
                                     "rewards/menu_corner",
                                     "rewards/onboarding",
                                     "rewards/rating_prompt",
                                     "rewards/video_card",
                                     "rewards/video_offer",
                                     "services/message_dialog",
                                     "services/scene_loader",
                                     "slots/casino"}) {
        // Inactive labels are included, because much of a screen may be hidden when it is loaded.
        for (const Ref<Text>& label :
             LoadTemplate("templates/" + screen)->GetComponentsInChildren<Text>(Inactive::Include)) {
            // A label with a term is judged by the term alone; its own text matters only when the
            // term is empty.
            EXPECT_TRUE(label->term.empty() ? !NeedsTranslation(label->text) : english.contains(label->term))
                << screen << ": " << label->gameObject().name << " has \"" << label->text << "\" and the term \""
                << label->term << '"';
        }
    }
}

}  // namespace
}  // namespace reef
