/*
 * Runs timed effects that ignore a new trigger while they are busy. Both components work alike: a
 * flag is set, the effect starts, and a delayed call clears the flag.
 */
#include "game/player/world/water_effects.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/effects/particle_system.h"
#include "game/core/objects/optional_parts.h"

namespace reef {
namespace {

constexpr float kExplosionTime = 4;
constexpr float kFootSplashTime = 0.4f;

}  // namespace

REGISTER(Underwater_Explosion, Foot_Splash)

void Underwater_Explosion::Update() {
    // A press during the explosion is dropped: it is not queued, and it does not prolong the time.
    if (activeExplosion || !Service<Input>().button("Fire1").wentDown()) return;
    Show(true);
    CallAfter(kExplosionTime, [this] { Show(false); });
}

void Underwater_Explosion::Show(bool shown) {
    activeExplosion = shown;
    underwaterExplosion->SetActive(shown);
}

void Foot_Splash::LeftFootSplash() {
    Splash(leftIsSplashing, {LeftFootSplashParticles, LeftFootRippleParticles, LeftFootDropletParticles},
           SplashAudio_A);
}

void Foot_Splash::RightFootSplash() {
    Splash(rightIsSplashing, {RightFootSplashParticles, RightFootRippleParticles, RightFootDropletParticles},
           SplashAudio_B);
}

void Foot_Splash::Splash(int& isSplashing, std::initializer_list<Ref<ParticleSystem>> spray, Ref<AudioSource> sound) {
    // The exchange sets the flag and returns its old value, so a single step both tests and claims
    // the foot.
    if (std::exchange(isSplashing, 1) != 0) return;
    // Only the timer frees the foot, however long the particles or the sound last. A second event
    // after 0.3 seconds is ignored, one after 0.5 is played.
    CallAfter(kFootSplashTime, [&isSplashing] { isSplashing = 0; });
    for (const Ref<ParticleSystem> particles : spray) {
        if (particles) particles->Play();
    }
    PlaySound(sound);
}

}  // namespace reef
