/*
 * Casts a short line ahead of each living particle once a frame, ends those that hit, and gathers
 * the objects they met. Listeners hear only after the loop, so their code cannot disturb the
 * particles while these are walked through.
 */
#include "engine/physics/particle_collider.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/effects/particle_system.h"

namespace reef {
namespace {

void Report(const GameObject& own, GameObject& other) {
    own.Notify<ParticleContactListener>(
        [&](ParticleContactListener& listener) { listener.OnParticleCollision(other); });
}

}  // namespace

REGISTER(ParticleCollider)

void ParticleCollider::Started() { system = GetComponent<ParticleSystem>(); }

void ParticleCollider::Update() {
    if (!system) return;
    objectsHit.clear();
    for (Particle& particle : system->particles()) {
        if (particle.age >= particle.lifetime) continue;
        // A little more than this frame's way, lest a particle slip into a collider that then cannot be hit.
        const Vector3 ahead = particle.position + particle.velocity * (1.5f * Clock::deltaTime());
        const auto hit = Physics::Linecast(particle.position, ahead, collidesWith, Triggers::Ignore);
        if (!hit) continue;
        // Counts as dead from here on, so the age test above skips it in later frames.
        particle.age = particle.lifetime;
        // This is the body's object when there is one, so hits on several colliders of one body
        // make one report.
        const Ref<GameObject> target = hit->transform().gameObject();
        if (std::ranges::count(objectsHit, target) == 0) objectsHit.push_back(target);
    }

    for (const Ref<GameObject> target : objectsHit) {
        if (target) Report(gameObject(), *target);
        // Asked again, since a listener in the first report may have destroyed the target.
        if (target) Report(*target, gameObject());
    }
}

}  // namespace reef
