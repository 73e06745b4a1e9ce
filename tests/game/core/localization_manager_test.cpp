#include "game/core/localization/localization_manager.h"

#include "engine/services/localization.h"
#include "support/world_test.h"

namespace reef {
namespace {

class LocalizationManagerTest : public WorldTest {};

TEST_F(LocalizationManagerTest, TitleCaseSparesShortBracketedAndCapitalWords) {
    const std::pair<const char*, const char*> cases[] = {{"the USA great wHITE", "the USA Great White"},
                                                         {"press [space] or [left shift]", "Press [space] or [left shift]"},
                                                         {"BONUS  round", "BONUS  Round"},
                                                         {"aún última NIÑa", "aún Última Niña"},
                                                         {"", ""}};
    for (const auto& [text, titled] : cases) {
        EXPECT_EQ(LocalizationManager::ToTitleCase(text, false), titled);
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
    EXPECT_EQ(manager->GetLocalizedText("test_fish", true, true, false), "pez Pequeño");
    EXPECT_EQ(manager->GetLocalizedText("no such term", true, true, false), "");

    Make<LocalizationManager>();
    Step();
    EXPECT_THAT(FindComponents<LocalizationManager>(), testing::ElementsAre(manager));
}

}  // namespace
}  // namespace reef
