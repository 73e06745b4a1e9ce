#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/event.h"

namespace reef {

/// Texts by term, in the language that the asset is named after. Any file in assets/text/ may add to a language:
///
///     English: {type: TermTable, terms: {menu_play: Play}}
///     Spanish: {type: TermTable, terms: {menu_play: Jugar}}
class TermTable : public Asset {
public:
    std::map<std::string, std::string> terms;

    DESCRIBE(TermTable, FIELDS(terms))
};

/// The term tables and the player's language, which is remembered: `Service<Localization>()`.
class Localization {
public:
    static constexpr std::string_view kDefaultLanguage = "English";

    Event<> languageChanged;

    Localization();
    ~Localization();
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    /// The term's text in the current language, else in the default one, else empty. Good until the world ends.
    const std::string& Translate(std::string_view term) const;

    const std::string& language() const { return language_; }
    /// One that has no table is logged and changes nothing.
    void SetLanguage(const std::string& language);
    /// In alphabetical order.
    std::vector<std::string> languages() const;
    /// Above 0, and grows with each change of language: a label compares it with the one that it last saw.
    int version() const { return version_; }

private:
    using Terms = std::map<std::string, std::string, std::less<>>;

    void Add(const TermTable& table, std::string_view file);
    /// Figures are written with the marks that the language's table gives them.
    void ShowNumbersInLanguage() const;

    std::map<std::string, Terms, std::less<>> tables;
    std::string language_{kDefaultLanguage};
    int version_ = 1;
};

}  // namespace reef
