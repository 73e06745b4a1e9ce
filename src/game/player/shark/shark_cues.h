#pragma once

#include "engine/scene/component.h"

namespace reef {

class AudioClipPlaylist;
class CharacterController;
class ParticleSystem;
struct DamageInfo;

/// Gives the shark's moments their sounds, effects and jolts of the camera.
class SharkCues : public Component {
public:
    /// What one moment brings.
    struct Cue {
        AssetRef<AudioClipPlaylist> sounds;
        /// How far the camera shakes.
        float shake = 0;
        /// Made at `origin`, or at the shark.
        Ref<GameObject> effect;
        Ref<Transform> origin;

        DESCRIBE(Cue, FIELDS(sounds, shake, effect, origin), AT_LEAST(shake, 0))
    };

    Cue bite;
    Cue kill;
    /// Any harm but hunger.
    Cue wound;
    Cue boost;
    /// Through the surface, either way.
    Cue splash;
    /// The vertical speed that it takes to splash.
    float splashSpeed = 2.5f;
    /// Plays for as long as the shark is boosted.
    Ref<ParticleSystem> wake;

    DESCRIBE(SharkCues, FIELDS(bite, kill, wound, boost, splash, splashSpeed, wake), AT_LEAST(splashSpeed, 0))

private:
    void Created() override;
    void Update() override;

    void WatchBoost();
    void WatchSurface();
    void OnDamageDealt(const DamageInfo& hit);
    void Give(const Cue& cue);

    Ref<CharacterController> controller;
    bool wasBoosted = false;
    bool wasInAir = false;
};

}  // namespace reef
