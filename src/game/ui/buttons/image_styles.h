#pragma once

#include "engine/scene/component.h"

// Components that set the colour or the picture of the image on their own object.

namespace reef {

class Image;
class Sprite;

/// Colours a gauge by how full it is.
class ImageFillGradient : public Component {
public:
    Gradient gradient;

    DESCRIBE(ImageFillGradient, FIELDS(gradient))

private:
    void Created() override;
    void Update() override;

    Ref<Image> image;
};

/// Lets a listener give the image a set colour.
class SetImageColor : public Component {
public:
    Color color = Color::red;

    void SetColor();

    DESCRIBE(SetImageColor, FIELDS(color), OPERATIONS(SetColor))

private:
    void Created() override;

    Ref<Image> image;
};

/// Shows one of several pictures, picked at random.
class ImageRandomSprite : public Component {
public:
    std::vector<AssetRef<Sprite>> sprites;
    bool setOnAwake = false;
    bool setOnEnable = true;
    bool setOnStart = false;

    void SetImageSprite();

    DESCRIBE(ImageRandomSprite, FIELDS(sprites, setOnAwake, setOnEnable, setOnStart), OPERATIONS(SetImageSprite))

private:
    void Created() override;
    void Enabled() override;
    void Started() override;

    Ref<Image> image;
};

}  // namespace reef
