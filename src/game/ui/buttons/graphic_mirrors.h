#pragma once

#include "engine/scene/component.h"

// Components that keep one graphic, in every frame, in step with another.

namespace reef {

class Graphic;
class Image;
class Shadow;
class Text;

/// `own` with the alpha of `source`; else the sum of the two; else `source`.
Color MirrorColor(Color own, Color source, bool alphaOnly, bool blendColors);

/// One graphic takes on the colour of another, as `MirrorColor` says.
class GraphicUseGraphicColor : public Component {
public:
    /// Unless set, the nearest on its object or above, else the first below.
    Ref<Graphic> sourceGraphic;
    /// Its object's own, unless set.
    Ref<Graphic> targetGraphic;
    bool blendColors = true;
    bool alphaOnly = false;

    DESCRIBE(GraphicUseGraphicColor, FIELDS(sourceGraphic, targetGraphic, blendColors, alphaOnly), STATE(startColor))

private:
    void Enabled() override;
    void Update() override;

    Color startColor = Color::white;
};

/// Fades a label and a button along with the image behind them.
class MatchImageAlpha : public Component {
public:
    Ref<Image> parentImage;
    Ref<Text> textObject;
    Ref<Image> buttonObject;

    DESCRIBE(MatchImageAlpha, FIELDS(parentImage, textObject, buttonObject))

private:
    void Update() override;
};

/// Makes its text a copy of another, in the colour of its own shadow effect.
class ShadowText : public Component {
public:
    Ref<Text> MasterText;

    DESCRIBE(ShadowText, FIELDS(MasterText))

private:
    void Enabled() override;
    void Update() override;

    Ref<Text> myText;
    Ref<Shadow> myShadow;
};

}  // namespace reef
