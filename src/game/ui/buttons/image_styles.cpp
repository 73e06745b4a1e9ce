/*
 * Colours the image on the same object or swaps its sprite; each component looks that image up at
 * creation and does nothing without one.
 */
#include "game/ui/buttons/image_styles.h"

#include "engine/widgets/image.h"

namespace reef {

REGISTER(ImageFillGradient, SetImageColor, ImageRandomSprite)

void ImageFillGradient::Created() { image = GetComponent<Image>(); }

void ImageFillGradient::Update() {
    // The clamp holds a fill outside 0 to 1 at the gradient's ends: 1.3 takes the colour at 1.
    if (image) image->color = gradient.Evaluate(Clamp01(image->fillAmount));
}

void SetImageColor::SetColor() {
    if (image) image->color = color;
}

void SetImageColor::Created() { image = GetComponent<Image>(); }

void ImageRandomSprite::SetImageSprite() {
    if (image && !sprites.empty()) image->sprite = Random::Pick(sprites);
}

void ImageRandomSprite::Created() {
    image = GetComponent<Image>();
    if (setOnAwake) SetImageSprite();
}

void ImageRandomSprite::Enabled() {
    if (setOnEnable) SetImageSprite();
}

void ImageRandomSprite::Started() {
    if (setOnStart) SetImageSprite();
}

}  // namespace reef
