#pragma once

#include <memory>
#include <vector>

namespace reef {

class Sprite;
class Texture;

/// The textures that have been made of one sprite, at the sizes at which it has been shown. A copy starts empty.
class SpriteRenditions {
public:
    SpriteRenditions() = default;
    SpriteRenditions(const SpriteRenditions&) {}
    SpriteRenditions& operator=(const SpriteRenditions&);

    Texture& For(const Sprite& sprite, float pixelsPerUnit);

private:
    struct Rendition {
        float density;
        std::shared_ptr<Texture> texture;
    };

    std::vector<Rendition> renditions;
};

}  // namespace reef
