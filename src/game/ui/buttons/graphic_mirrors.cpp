/*
 * Holds the colour rule that the mirrors share, and components that copy colour, alpha or wording
 * from one graphic to another in every frame.
 */
#include "game/ui/buttons/graphic_mirrors.h"

#include "engine/widgets/graphic_effects.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace reef {

REGISTER(GraphicUseGraphicColor, MatchImageAlpha, ShadowText)

Color MirrorColor(Color own, Color source, bool alphaOnly, bool blendColors) {
    // Wins over blendColors: the graphic keeps its own red, green and blue and takes just the
    // source's alpha.
    if (alphaOnly) return own.WithAlpha(source.a);
    return blendColors ? own + source : source;
}

void GraphicUseGraphicColor::Enabled() {
    // References that are already set are kept; the search tries the parents before the children.
    if (!sourceGraphic) sourceGraphic = GetComponentInParent<Graphic>();
    if (!sourceGraphic) sourceGraphic = GetComponentInChildren<Graphic>();
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    // The fixed base for blending, taken anew at each enabling.
    if (targetGraphic) startColor = targetGraphic->color;
}

void GraphicUseGraphicColor::Update() {
    // A graphic that was added to itself in every frame would grow without end.
    if (!sourceGraphic || !targetGraphic || sourceGraphic == targetGraphic) return;
    targetGraphic->color = MirrorColor(startColor, sourceGraphic->color, alphaOnly, blendColors);
}

void MatchImageAlpha::Update() {
    if (!parentImage) return;
    if (textObject) textObject->color.a = parentImage->color.a;
    if (buttonObject) buttonObject->color.a = parentImage->color.a;
}

void ShadowText::Enabled() {
    myText = GetComponent<Text>();
    myShadow = GetComponent<Shadow>();
}

void ShadowText::Update() {
    if (!MasterText || !myText) return;
    myText->alignment = MasterText->alignment;
    myText->text = MasterText->text;
    // The colour comes from this object's own shadow, not from the master; without a shadow the
    // text keeps its colour.
    if (myShadow) myText->color = myShadow->effectColor;
}

}  // namespace reef
