/*
 * Merges the term tables of the text files into one map per language and looks terms up there. The
 * constructor loads the tables, then restores the remembered language, then sets the number marks,
 * which are themselves terms; each step needs the one before. SetLanguage repeats the last step
 * and tells the listeners.
 */
#include "engine/services/localization.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/data_files.h"
#include "engine/scene/service.h"
#include "engine/services/preferences.h"

namespace reef {
namespace {

constexpr std::string_view kLanguageKey = "Language";
constexpr std::string_view kGroupMarkTerm = "number_groupMark";
constexpr std::string_view kDecimalMarkTerm = "number_decimalMark";
constexpr std::string_view kGroupedFromTerm = "number_groupedFrom";

}  // namespace

REGISTER(TermTable)

Localization::Localization() {
    for (const std::string& file : ListDataFiles("text")) {
        for (const std::shared_ptr<Asset>& asset : LoadAssetFile(file)) {
            if (const auto* table = dynamic_cast<const TermTable*>(asset.get())) Add(*table, file);
        }
    }
    // A remembered language that no longer has a table is passed over, and the default stays.
    if (const std::string chosen = Service<Preferences>().GetString(kLanguageKey); tables.contains(chosen)) {
        language_ = chosen;
    }
    ShowNumbersInLanguage();
}

// The marks are kept outside this object and would outlast it.
Localization::~Localization() { SetNumberMarks({}); }

const std::string& Localization::Translate(std::string_view term) const {
    static const std::string kNone;
    for (const std::string_view language : {std::string_view(language_), kDefaultLanguage}) {
        const auto table = tables.find(language);
        if (table == tables.end()) continue;
        // An entry with an empty text counts as found, so it hides the default language's text.
        if (const auto entry = table->second.find(term); entry != table->second.end()) return entry->second;
    }
    return kNone;
}

void Localization::SetLanguage(const std::string& language) {
    if (!tables.contains(language)) return Log::Error("There is no term table for the language \"{}\"", language);
    if (language == language_) return;

    language_ = language;
    ++version_;
    Service<Preferences>().SetString(kLanguageKey, language);
    ShowNumbersInLanguage();
    // Raised last, so that listeners already see the new language, version and number marks.
    languageChanged.Invoke();
}

std::vector<std::string> Localization::languages() const {
    std::vector<std::string> names;
    for (const auto& table : tables) names.push_back(table.first);
    return names;
}

void Localization::ShowNumbersInLanguage() const {
    NumberMarks marks;
    // Translate falls back to the default language, so a table without these terms takes the marks
    // given there. The initial values of NumberMarks stay only where the text found is empty.
    if (const std::string& group = Translate(kGroupMarkTerm); !group.empty()) marks.group = group;
    if (const std::string& decimal = Translate(kDecimalMarkTerm); !decimal.empty()) marks.decimal = decimal;
    if (const std::optional<int> digits = ParseInt(Translate(kGroupedFromTerm)); digits && *digits > 0) {
        marks.fewestGroupedDigits = *digits;
    }
    SetNumberMarks(std::move(marks));
}

void Localization::Add(const TermTable& table, std::string_view file) {
    Terms& terms = tables[table.name];
    for (const auto& [term, text] : table.terms) {
        // try_emplace keeps the text that came first; a repeat of the same text passes silently.
        if (terms.try_emplace(term, text).first->second != text) {
            Log::Warning("{}: the term \"{}\" already has another text in {}", file, term, table.name);
        }
    }
}

}  // namespace reef
