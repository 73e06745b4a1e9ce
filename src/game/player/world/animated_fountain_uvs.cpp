#include "game/player/world/animated_fountain_uvs.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"

namespace reef {
namespace {

/// When the newest scene was loaded, as far as anybody has asked.
class SceneAge : public Entity {
public:
    SceneAge() {
        Service<Scenes>().sceneLoaded.AddListener(this, [this] { loadTime = Clock::time(); });
    }

    float seconds() const { return Clock::time() - loadTime; }

private:
    float loadTime = Clock::time();
};

}  // namespace

REGISTER(AnimatedFountainUVs)

void AnimatedFountainUVs::Started() {
    _myRenderer = GetComponent<Renderer>();
    if (!_myRenderer || _uvTieX < 1 || _uvTieY < 1) return SetEnabled(false);
    _size = 1.0f / Vector2(_uvTieX, _uvTieY);
}

void AnimatedFountainUVs::Update() {
    // Wide, since the counts of tiles across and down come from data.
    const std::int64_t tiles = std::int64_t{_uvTieX} * _uvTieY;
    const auto index = static_cast<int>(ToInt(Service<SceneAge>().seconds() * static_cast<float>(_fps)) % tiles);
    if (index == std::exchange(_lastIndex, index)) return;
    const Vector2 corner = Vector2(index % _uvTieX, index / _uvTieX) * _size;
    const AssetRef<Material> material = _myRenderer->material();
    material->mainTextureOffset = {corner.x, 1 - _size.y - corner.y};
    material->mainTextureScale = _size;
}

}  // namespace reef
