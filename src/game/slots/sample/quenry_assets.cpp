/*
 * Registers the asset structs and forwards banner calls to TweenSprite; the text overload sets the
 * words first, because Play copies the banner as it then stands.
 */
#include "game/slots/sample/quenry_assets.h"

#include "engine/audio/audio_source.h"
#include "engine/render/effects/particle_system.h"
#include "game/slots/sample/quenry_popups.h"
#include "game/slots/sample/tween_sprite.h"

namespace reef {

REGISTER(QuenryAssets, QuenryAssets::Tweens)

void ShowBanner(Ref<TweenSprite> banner) {
    if (banner) banner->Play();
}

void ShowBanner(Ref<TweenSprite> banner, const std::string& text, int fontSize) {
    if (banner) banner->SetText(text, fontSize).Play();
}

}  // namespace reef
