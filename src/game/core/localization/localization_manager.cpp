/*
 * Looks terms up in the localization service and shapes the result: title case, capitals, English
 * as the fallback, or a closing full stop. The component holds no texts itself; `Instance` finds
 * or makes it, and it stays across scenes. The case functions work on UTF-8 bytes and treat only
 * ASCII and the accented letters of Latin-1.
 */
#include "game/core/localization/localization_manager.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/services/localization.h"

namespace reef {
namespace {

constexpr const char* kObjectName = "LocalizationManager";
constexpr int kLongestMinorWord = 3;

// Continuation bytes in UTF-8 have the form 10xxxxxx, so counting the other bytes counts
// characters: "é" is two bytes but one character.
bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

/// Changes the case of the ASCII letters and of the accented ones of Latin-1, which Spanish needs.
std::string InCase(std::string_view text, bool upper) {
    // In UTF-8 those are 0xc3 and a byte in which one bit tells the cases apart; × ÷ ß ÿ have no partner there.
    constexpr char kLowerCaseBit = 0x20;
    std::string result = upper ? ToUpper(text) : ToLower(text);
    for (std::size_t i = 1; i < result.size(); ++i) {
        // Clearing the bit turns é (c3 a9) into É (c3 89). It also takes × and ÷ to 0x97, and ß
        // and ÿ to 0x9f, which is why the next line skips those two values.
        const auto capital = static_cast<char>(result[i] & ~kLowerCaseBit);
        if (result[i - 1] != '\xc3' || capital == '\x97' || capital == '\x9f') continue;
        result[i] = upper ? capital : static_cast<char>(capital | kLowerCaseBit);
    }
    return result;
}

std::string Capitalized(std::string_view word) {
    // An empty word has 0 characters and is kept here, so `begin() + 1` below stays within the
    // word.
    const bool isKept = std::ranges::count_if(word, StartsCharacter) <= kLongestMinorWord || word.starts_with('[') ||
                        word.ends_with(']') || word == InCase(word, true);
    if (isKept) return std::string(word);
    // The first character may take several bytes: "élan" is split into "é" and "lan" and becomes
    // "Élan".
    const auto second = std::find_if(word.begin() + 1, word.end(), StartsCharacter);
    return InCase({word.begin(), second}, true) + InCase({second, word.end()}, false);
}

}  // namespace

REGISTER(LocalizationManager)

Ref<LocalizationManager> LocalizationManager::Instance() {
    if (instance) return instance;
    // An object of that name without the component leaves `instance` empty, so one is still made
    // below.
    if (const auto found = FindObjectNamed(kObjectName)) instance = found->GetComponent<LocalizationManager>();
    if (!instance) instance = GameObject::Create(kObjectName).AddComponent<LocalizationManager>();
    return instance;
}

// Text layout orders right-to-left text itself, so `fixRTL` leaves nothing to do here.
std::string LocalizationManager::GetLocalizedText(std::string_view termKey, bool /*fixRTL*/, bool doTitleCase,
                                                  bool ignoreAllCaps) const {
    const std::string& translation = Service<Localization>().Translate(termKey);
    // `ToTitleCase` returns its input when `ignoreAllCaps` is set, so title case takes effect only
    // with `doTitleCase` true and `ignoreAllCaps` false.
    return doTitleCase ? ToTitleCase(translation, ignoreAllCaps) : translation;
}

std::string LocalizationManager::ToTitleCase(std::string_view value, bool ignoreAllCaps) {
    if (ignoreAllCaps) return std::string(value);
    std::vector<std::string> words = Split(value, ' ');
    for (std::string& word : words) word = Capitalized(word);
    return Join(words, " ");
}

std::string LocalizationManager::ToUpperCase(std::string_view value) { return InCase(value, true); }

void LocalizationManager::Created() {
    // A second manager removes its whole object and leaves the first in place.
    if (instance && instance != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    gameObject().KeepAcrossScenes();
}

std::string Translated(std::string_view english) {
    const std::string& translation = Service<Localization>().Translate(english);
    return translation.empty() ? std::string(english) : translation;
}

std::string TranslatedReason(std::string_view english) {
    std::string reason = Translated(english);
    // The ellipsis is more than one byte in UTF-8, so the endings are compared as strings and not
    // as characters.
    const bool isEnded = std::ranges::any_of(std::initializer_list<std::string_view>{".", "!", "?", "…"},
                                             [&](std::string_view end) { return reason.ends_with(end); });
    // "Timed out" becomes "Timed out.", while an empty reason stays empty instead of turning into
    // a lone full stop.
    if (!reason.empty() && !isEnded) reason += '.';
    return reason;
}

}  // namespace reef
