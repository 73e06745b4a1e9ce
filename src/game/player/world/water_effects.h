/*
 * Two components that start short effects and stay busy until a timer runs out. The explosion is
 * set off by input that is polled in each frame, while the splashes are called from outside, once
 * per foot, and share one private method.
 */
#pragma once

#include "engine/scene/component.h"

namespace reef {

class AudioSource;
class ParticleSystem;

/// Shows an explosion for a while when "Fire1" is pressed.
class Underwater_Explosion : public Component {
public:
    // Must be set, since it is used without a check from the start on.
    Ref<GameObject> underwaterExplosion;
    bool activeExplosion = false;

    DESCRIBE(Underwater_Explosion, FIELDS(underwaterExplosion), STATE(activeExplosion))

private:
    // Hides an explosion that the scene left active, and brings the flag into line with it.
    void Started() override { Show(false); }
    void Update() override;

    void Show(bool shown);
};

/// The splashes of a wader's feet, which the events of its animation set off.
class Foot_Splash : public Component {
public:
    // A particle system that is not set is skipped, and the others still play.
    Ref<ParticleSystem> LeftFootSplashParticles;
    Ref<ParticleSystem> LeftFootRippleParticles;
    Ref<ParticleSystem> LeftFootDropletParticles;
    Ref<ParticleSystem> RightFootSplashParticles;
    Ref<ParticleSystem> RightFootRippleParticles;
    Ref<ParticleSystem> RightFootDropletParticles;
    Ref<AudioSource> SplashAudio_A;
    Ref<AudioSource> SplashAudio_B;
    // Holds 0 or 1. Each foot has its own flag, so a left step does not block a right one that
    // follows within the same 0.4 seconds.
    int leftIsSplashing = 0;
    int rightIsSplashing = 0;

    void LeftFootSplash();
    void RightFootSplash();

    DESCRIBE(Foot_Splash,
             FIELDS(LeftFootSplashParticles, LeftFootRippleParticles, LeftFootDropletParticles,
                    RightFootSplashParticles, RightFootRippleParticles, RightFootDropletParticles, SplashAudio_A,
                    SplashAudio_B),
             STATE(leftIsSplashing, rightIsSplashing), OPERATIONS(LeftFootSplash, RightFootSplash))

private:
    // `isSplashing` must be a member of this object, not a local of the caller: the delayed reset
    // writes through the reference after the call has returned.
    void Splash(int& isSplashing, std::initializer_list<Ref<ParticleSystem>> spray, Ref<AudioSource> sound);
};

}  // namespace reef
