/*
 * Simulates particles on the CPU and hands the visible ones to the draw list as spots. Each
 * `LateUpdate` first moves and ends the living particles, then lets the emitter add new ones while
 * the system plays. `Begin` starts a run by resetting the loop's clock and making the burst due;
 * stopping only ends emission, whereas disabling also clears the particles.
 */
#include "engine/render/effects/particle_system.h"

#include <algorithm>

#include "engine/render/passes/draw_list.h"
#include "engine/render/render_scene.h"
#include "engine/render/sea/sea.h"

namespace reef {
namespace {

/// The copy of a point, in a space tiled with such boxes, that lies in the box around `center`.
Vector3 WrapInto(Vector3 point, Vector3 center, Vector3 boxSize) {
    // A flat box would otherwise divide by zero below.
    const Vector3 size = glm::max(boxSize, 1e-3f);
    // Subtracts whole boxes. With size 10 and center 0, a point at 12 gives floor(1.2 + 0.5) = 1
    // and lands at 2; the result lies from -5 up to, but not including, 5.
    return point - size * glm::floor((point - center) / size + 0.5f);
}

}  // namespace

REGISTER(ParticleSystem)

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
        // A system that already plays is left alone, so calling this again does not restart its
        // loop or repeat its burst.
        if (!system->isPlaying_) system->Begin();
    }
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) system->isPlaying_ = false;
}

void ParticleSystem::Emit(int count) {
    const float unit = UnitLength();
    // The room left can be negative after `maxParticles` was lowered; then, as with a negative
    // count, the loop does not run.
    for (int i = std::min(count, Clamp(maxParticles, 0, kMostParticles) - particleCount()); i > 0; --i) {
        const Vector3 offset = (Vector3{random.Value(), random.Value(), random.Value()} - 0.5f) * volume;
        particles_.push_back({.position = transform().TransformPoint(offset),
                              .velocity = DrawDirection() * (Draw(startSpeed) * unit),
                              .size = Draw(startSize) * unit,
                              .lifetime = Draw(startLifetime),
                              .variation = random.Value()});
    }
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    if (sizeOverLifetime.keys.empty()) return particle.size;
    return particle.size * sizeOverLifetime.Evaluate(Ratio(particle.age, particle.lifetime));
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return startColor.Evaluate(particle.variation) * colorOverLifetime.Evaluate(Ratio(particle.age, particle.lifetime));
}

void ParticleSystem::Submit(DrawList& list) {
    if (space == ParticleSpace::Screen) return;
    for (const Particle& particle : particles_) {
        const float radius = SizeOf(particle) / 2;
        Vector3 position = particle.position;
        if (space == ParticleSpace::AroundCamera) position = WrapInto(position, list.view().position, volume);
        if (!list.CanSee(position, radius)) continue;
        // `Move` cannot end these in the space around the camera, so they are skipped here at
        // their wrapped height and live on.
        if (popsAtSurface && position.y > list.ambience().seaLevel) continue;
        const Color color = Premultiplied(ColorOf(particle), glow) * list.ambience().Visibility(position);
        list.AddSpot(position, radius, color, shape);
    }
}

void ParticleSystem::Created() { random = RandomSource(static_cast<std::uint64_t>(gameObject().instanceId())); }

void ParticleSystem::Enabled() {
    Drawable::Enabled();
    if (playOnAwake) Begin();
}

void ParticleSystem::LateUpdate() {
    // Moving comes first, so particles that the emitter adds in this step are drawn at their
    // birthplace with age 0.
    Move(Clock::deltaTime());
    if (isPlaying_) {
        RunEmitter(Clock::deltaTime());
    } else if (destroyWhenDone && hasPlayed && particles_.empty()) {
        Destroy(gameObject());
    }
}

void ParticleSystem::Disabled() {
    Drawable::Disabled();
    isPlaying_ = false;
    Clear();
}

void ParticleSystem::Begin() {
    isPlaying_ = hasPlayed = isBurstDue = true;
    loopTime = owed = 0;
}

void ParticleSystem::RunEmitter(float seconds) {
    if (emissionEnabled) {
        // A run that does not loop earns nothing past its end: with rate 10, duration 1 and
        // `loopTime` 0.9, a step of 0.25 seconds counts as 0.1 and earns one particle.
        owed += rate * (loop ? seconds : std::min(seconds, duration - loopTime));
        const int due = ToInt(owed);
        owed -= static_cast<float>(due);
        Emit(SaturatingAdd(due, isBurstDue ? burst : 0));
    }
    // Cleared even with emission off, so switching that on in the middle of a loop brings no late
    // burst.
    isBurstDue = false;
    loopTime += seconds;
    if (loopTime < duration) return;
    loopTime = 0;
    isPlaying_ = isBurstDue = loop;
}

void ParticleSystem::Move(float seconds) {
    if (particles_.empty()) return;
    const Vector3 push = acceleration * (seconds * UnitLength());
    // Exponential decay makes two half steps slow a particle by the same factor as one whole step.
    const float keep = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = particle.velocity * keep + push;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    const Ref<Sea> sea = Service<RenderScene>().sea;
    // Around the camera, a particle's height is known only when it is drawn.
    const bool pops = popsAtSurface && sea && space == ParticleSpace::World;
    const float ceiling = pops ? sea->level() : std::numeric_limits<float>::infinity();
    std::erase_if(particles_, [&](const Particle& p) { return p.age >= p.lifetime || p.position.y > ceiling; });
}

Vector3 ParticleSystem::DrawDirection() {
    // Drawing the cosine evenly, rather than the angle, spreads directions evenly over the
    // sphere's cap instead of crowding them at the axis. A spread of 180 gives -1 to 1, the whole
    // sphere; 0 gives straight ahead.
    const float ahead = random.Range(std::cos(spread * kDegreesToRadians), 1.0f);
    const float around = random.Range(0.0f, 2 * kPi);
    const float aside = std::sqrt(std::max(1 - ahead * ahead, 0.0f));
    return transform().TransformDirection({aside * std::cos(around), aside * std::sin(around), ahead});
}

// Only the x scale counts, and a mirrored object still gives a positive length.
float ParticleSystem::UnitLength() const { return std::abs(transform().worldScale().x); }

}  // namespace reef
