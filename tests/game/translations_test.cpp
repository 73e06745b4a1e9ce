// The shipped term tables, and the screens that they serve.

#include "engine/scene/data_files.h"
#include "engine/services/localization.h"
#include "engine/widgets/text.h"
#include "support/world_test.h"

namespace reef {
namespace {

class TranslationsTest : public WorldTest {
protected:
    using Terms = std::map<std::string, std::string>;

    static Terms TermsOf(std::string_view language) {
        Terms terms;
        for (const std::string& file : ListDataFiles("text")) {
            for (const std::shared_ptr<Asset>& asset : LoadAssetFile(file)) {
                const auto& table = dynamic_cast<const TermTable&>(*asset);
                if (table.name == language) terms.insert(table.terms.begin(), table.terms.end());
            }
        }
        return terms;
    }

    /// Not a figure, the letter of a key, or the game's name.
    static bool NeedsTranslation(const std::string& text) {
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
        for (const char mark : {'{', '<', '\n'})
            EXPECT_EQ(std::ranges::count(translation->second, mark), std::ranges::count(english, mark)) << term;
    }
}

TEST_F(TranslationsTest, EveryLabelOfEveryScreenIsAKnownTermOrHasNoWords) {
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
        for (const Ref<Text>& label :
             LoadTemplate("templates/" + screen)->GetComponentsInChildren<Text>(Inactive::Include)) {
            EXPECT_TRUE(label->term.empty() ? !NeedsTranslation(label->text) : english.contains(label->term))
                << screen << ": " << label->gameObject().name << " has \"" << label->text << "\" and the term \""
                << label->term << '"';
        }
    }
}

}  // namespace
}  // namespace reef
