#pragma once

#include <span>
#include <vector>

#include "engine/render/effects/effect_shape.h"
#include "engine/render/renderer.h"

namespace reef {

struct Particle {
    /// In the world.
    Vector3 position;
    Vector3 velocity;
    float size = 1;
    float age = 0;
    float lifetime = 1;
    /// 0 to 1, drawn at birth: it picks the start colour and keeps neighbours out of step.
    float variation = 0;
};

/// Where particles live.
enum class ParticleSpace {
    /// They stay behind when the emitter moves on.
    World,
    /// They are drawn within the `volume` around the camera: one that is left behind comes back in ahead.
    AroundCamera,
    /// For an object of a screen canvas: a `ParticleGraphic` draws them, and lengths are the canvas's units.
    Screen,
};

/// Emits small shapes that face the camera. They move by the clock whether or not anything is drawn.
/// Sizes and speeds grow with the scale of its object.
class ParticleSystem : public Drawable {
public:
    /// The most alive at once in one system, which bounds the memory that data can ask for.
    static constexpr int kMostParticles = 10'000;

    bool playOnAwake = true;
    bool loop = true;
    /// Seconds of emission, for each loop.
    float duration = 1;
    /// Switches the rate and the burst, but not `Emit`.
    bool emissionEnabled = true;
    /// Particles each second.
    float rate = 10;
    /// Particles at the start of each loop.
    int burst = 0;
    int maxParticles = 200;
    /// Destroys its object once it has played to the end and the last particle is gone.
    bool destroyWhenDone = false;

    /// The size of the box that they start in.
    Vector3 volume;
    /// They leave within this many degrees of the object's forward axis; 180 is every way.
    float spread = 180;
    RangedFloat startLifetime{1, 1};
    RangedFloat startSpeed{1, 1};
    RangedFloat startSize{0.2f, 0.2f};
    /// In the world's axes.
    Vector3 acceleration;
    /// The share of their speed that they lose each second.
    float drag = 0;
    /// Ends those that rise out of the sea.
    bool popsAtSurface = false;
    ParticleSpace space = ParticleSpace::World;

    EffectShape shape = EffectShape::Soft;
    /// Each starts with a colour from somewhere along it.
    Gradient startColor;
    Gradient colorOverLifetime;
    /// Scales the start size; without keys it stays.
    Curve sizeOverLifetime;
    /// 0 covers what is behind, 1 only adds light to it.
    float glow = 0;

    /// `Play` and `Stop` reach the systems of the objects below too. Stopping lets living particles run out.
    void Play();
    void Stop();
    void Clear() { particles_.clear(); }
    /// At once, playing or not.
    void Emit(int count);
    bool isPlaying() const { return isPlaying_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Set a particle's `age` to its `lifetime` to end it.
    std::span<Particle> particles() { return particles_; }
    /// How a particle looks at its age.
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    void Submit(DrawList& list) override;

    DESCRIBE(ParticleSystem,
             FIELDS(playOnAwake, loop, duration, emissionEnabled, rate, burst, maxParticles, destroyWhenDone, volume,
                    spread, startLifetime, startSpeed, startSize, acceleration, drag, popsAtSurface, space, shape,
                    startColor, colorOverLifetime, sizeOverLifetime, glow),
             AT_LEAST(duration, 0), AT_LEAST(rate, 0), BETWEEN(burst, 0, kMostParticles),
             BETWEEN(maxParticles, 0, kMostParticles), BETWEEN(spread, 0, 180), ORDERED(startLifetime),
             AT_LEAST(startLifetime, 0), ORDERED(startSpeed), ORDERED(startSize), AT_LEAST(startSize, 0),
             AT_LEAST(drag, 0), BETWEEN(glow, 0, 1), PROPERTIES(isPlaying, particleCount),
             OPERATIONS(Play, Stop, Clear, Emit), AT_LEAST(volume, 0))

private:
    void Created() override;
    void Enabled() override;
    void LateUpdate() override;
    void Disabled() override;

    void Begin();
    void RunEmitter(float seconds);
    void Move(float seconds);
    float Draw(RangedFloat range) { return random.Range(range.min, range.max); }
    Vector3 DrawDirection();
    float UnitLength() const;

    std::vector<Particle> particles_;
    /// Its own, so that retouching an effect does not change the course of a seeded game.
    RandomSource random{0};
    bool isPlaying_ = false;
    bool hasPlayed = false;
    bool isBurstDue = false;
    float loopTime = 0;
    /// The part of a particle that the rate has earned and not yet emitted.
    float owed = 0;
};

}  // namespace reef
