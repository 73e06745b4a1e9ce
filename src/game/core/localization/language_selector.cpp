/*
 * Builds the dropdown's options from the list of languages and ties the two together: a choice
 * sets the language, and a change of language moves the selection. Options and languages share one
 * order, so an option's index is also its language's.
 */
#include "game/core/localization/language_selector.h"

#include <algorithm>

#include "engine/services/localization.h"
#include "engine/widgets/dropdown.h"

namespace reef {

REGISTER(LanguageSelector)

void LanguageSelector::Created() {
    Localization& localization = Service<Localization>();
    dropdown = GetComponent<Dropdown>();
    dropdown->options.clear();
    for (const std::string& language : localization.languages()) {
        const std::string& ownName = localization.Translate("language_" + language);
        dropdown->options.push_back(ownName.empty() ? language : ownName);
    }
    // Comes before the listeners are added, so that showing the initial language does not count as
    // a choice.
    ShowLanguage();

    localization.languageChanged.AddListener(this, &LanguageSelector::ShowLanguage);
    dropdown->onValueChanged.AddListener(
        this, [&localization](int index) { localization.SetLanguage(localization.languages().at(index)); });
}

void LanguageSelector::ShowLanguage() {
    const std::vector<std::string> languages = Service<Localization>().languages();
    dropdown->value =
        static_cast<int>(std::ranges::find(languages, Service<Localization>().language()) - languages.begin());
}

}  // namespace reef
