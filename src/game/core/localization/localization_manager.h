#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Looks up the texts that code puts on the screen. There is one for the whole run.
class LocalizationManager : public Component {
public:
    static inline Ref<LocalizationManager> instance;

    /// Makes one if the scene has none.
    static Ref<LocalizationManager> Instance();

    /// Empty for a term that has no translation.
    std::string GetLocalizedText(std::string_view termKey, bool fixRTL = true, bool doTitleCase = false,
                                 bool ignoreAllCaps = true) const;
    /// Leaves alone words of up to three characters, in square brackets or in capitals, and with `ignoreAllCaps`
    /// every word.
    static std::string ToTitleCase(std::string_view value, bool ignoreAllCaps);
    /// Accented letters too.
    static std::string ToUpperCase(std::string_view value);

    DESCRIBE(LocalizationManager)

private:
    void Created() override;
};

/// A term in the current language, as every screen shows it; empty without a translation.
inline std::string Localized(std::string_view termKey) {
    return LocalizationManager::Instance()->GetLocalizedText(termKey);
}

/// For a text that comes in English, as the server's messages do. It is its own term, and stays as it is unless the
/// current language has a translation.
std::string Translated(std::string_view english);

/// Why something failed, as the server or the transport says it, translated and ended as a sentence is on a screen.
std::string TranslatedReason(std::string_view english);

}  // namespace reef
