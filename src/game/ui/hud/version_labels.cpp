/*
 * Writes the version and the build number to their labels in every update, so a changed field
 * shows without further calls. Both use the same cutting of a nine-digit number into dotted
 * groups, the version only when overridden.
 */
#include "game/ui/hud/version_labels.h"

#include "engine/base/format.h"
#include "engine/widgets/text.h"
#include "game/core/version.h"

namespace reef {
namespace {

/// Empty for a number of fewer than nine digits.
std::string DottedVersion(int number, std::string_view suffix = {}) {
    // Guards the cuts below, since substr throws when it starts past the end, as it would for the
    // initial build number of -1.
    if (number < 100'000'000) return {};
    const std::string digits = std::to_string(number);
    // 123456789 reads v1.23.456.789.
    return Format("v{0}.{1}.{2}.{3}{4}", digits.substr(0, 1), digits.substr(1, 2), digits.substr(3, 3),
                  digits.substr(6, 3), suffix);
}

}  // namespace

REGISTER(DisplayAppVersion, DisplayBuildID)

void DisplayAppVersion::Created() {
    if (!versionText) versionText = GetComponent<Text>();
}

void DisplayAppVersion::Update() {
    if (!versionText) return;
    const std::string_view suffix = isBeta ? "ᵦ" : isAlpha ? "ɑ" : "";
    versionText->text =
        overrideAppVersion ? DottedVersion(versionOverride, suffix) : Format("v{0}{1}", kApplicationVersion, suffix);
}

void DisplayBuildID::Created() {
    // A later copy leaves before it can replace Instance.
    if (Instance) return Destroy(gameObject());
    Instance = this;
    if (!m_buildIDText) m_buildIDText = GetComponent<Text>();
}

void DisplayBuildID::Update() {
    if (m_buildIDText) m_buildIDText->text = DottedVersion(m_buildVersionID);
}

}  // namespace reef
