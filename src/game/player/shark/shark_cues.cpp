/*
 * Turns what happens to the shark into cues, all of which go out through Give. Bites, wounds and
 * kills arrive as events, while boosts and crossings of the surface are found by comparing each
 * frame with the last.
 */
#include "game/player/shark/shark_cues.h"

#include "engine/audio/audio_source.h"
#include "engine/render/effects/particle_system.h"
#include "game/actors/core/actor_events.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/actors/damage/tarvo_damage_handler.h"
#include "game/audio/audio_clip_playlist.h"
#include "game/player/camera/third_person_rpg_camera.h"
#include "game/player/shark/character_controller.h"

namespace reef {

REGISTER(SharkCues, SharkCues::Cue)

void SharkCues::Created() {
    controller = GetComponent<CharacterController>();
    ActorEvents::eventDamageDealt.AddListener(this, &SharkCues::OnDamageDealt);
    ActorEvents::eventActorKilled.AddListener(this, [this](Ref<TarvoActor> victim, Ref<TarvoActor> killer) {
        // The shark is looked up when the event comes, so it need not be known yet in Created. Its
        // own death by hunger is no kill.
        if (killer == controller->actor() && victim != killer) Give(kill);
    });
}

void SharkCues::Update() {
    WatchBoost();
    WatchSurface();
}

void SharkCues::WatchBoost() {
    // The controller stops updating at death and may leave a boosted speed behind, hence the
    // second test.
    const bool isBoosted = controller->currentSpeed() > controller->baseSpeed && !controller->actor()->isDead();
    // Stores the new state and goes on only when it has changed, so that the cue is given once for
    // each boost.
    if (isBoosted == std::exchange(wasBoosted, isBoosted)) return;
    if (isBoosted) Give(boost);
    if (wake) wake->emissionEnabled = isBoosted;
}

void SharkCues::WatchSurface() {
    const bool isInAir = transform().position().y > controller->seaLevel;
    if (isInAir == std::exchange(wasInAir, isInAir)) return;
    // A slow crossing is silent, but it has been noted above and will not splash later.
    if (std::abs(controller->rigidbody->velocity.y) >= splashSpeed) Give(splash);
}

void SharkCues::OnDamageDealt(const DamageInfo& hit) {
    const Ref<TarvoActor> shark = controller->actor();
    if (hit.sourceActor == shark) {
        Give(bite);
    } else if (hit.targetHandler == shark->damageHandler && !shark->isDead() && !shark->isInvincible) {
        Give(wound);
    }
}

void SharkCues::Give(const Cue& cue) {
    if (cue.effect) Instantiate(cue.effect, {.position = (cue.origin ? *cue.origin : transform()).position()});
    if (cue.shake > 0 && controller->playerCamera) controller->playerCamera->CameraShake(cue.shake, 0);
    if (cue.sounds) cue.sounds->PlayAndRemove(*this, GetComponent<AudioSource>());
}

}  // namespace reef
