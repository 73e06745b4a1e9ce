#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/scene/asset.h"

namespace reef {

class Texture;

enum class Blend {
    /// Alpha is ignored.
    Opaque,
    /// See-through by its alpha. It still hides what it covers of itself, so a body fades as a whole.
    Fade,
    Additive,
};

/// How a surface looks, on top of the colours of its model.
class Material : public Asset {
public:
    /// The shader that takes light. Any other, by convention "Unlit", shows the colours as they are.
    static constexpr const char* kStandardShader = "Standard";

    std::string shader = kStandardShader;
    Blend blend = Blend::Opaque;
    Color color = Color::white;
    /// Added whatever the light.
    Color emissionColor = Color::black;
    AssetRef<Texture> mainTexture;
    Vector2 mainTextureOffset;
    Vector2 mainTextureScale{1};

    DESCRIBE(Material, FIELDS(shader, blend, color, emissionColor, mainTexture, mainTextureOffset, mainTextureScale))
};

}  // namespace reef
