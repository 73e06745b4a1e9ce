#pragma once

#include "engine/scene/component.h"

namespace reef {

class Text;

/// Shows the game's version, with a mark for an alpha or a beta.
class DisplayAppVersion : public Component {
public:
    bool isAlpha = true;
    /// Goes before `isAlpha`.
    bool isBeta = false;
    bool overrideAppVersion = false;
    /// Nine digits: 100000001 reads 1.00.000.001.
    int versionOverride = 100000001;
    /// That of its own object, unless set.
    Ref<Text> versionText;

    DESCRIBE(DisplayAppVersion, FIELDS(isAlpha, isBeta, overrideAppVersion, versionOverride, versionText))

private:
    void Created() override;
    void Update() override;
};

/// Shows the number of the build. Any but the first destroys its object.
class DisplayBuildID : public Component {
public:
    static inline Ref<DisplayBuildID> Instance;

    /// Nine digits.
    int m_buildVersionID = -1;
    /// That of its own object, unless set.
    Ref<Text> m_buildIDText;

    DESCRIBE(DisplayBuildID, FIELDS(m_buildVersionID, m_buildIDText))

private:
    void Created() override;
    void Update() override;
};

}  // namespace reef
