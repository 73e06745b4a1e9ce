/*
 * Draws each particle of the system on the same object as a square sprite, tinted by the particle
 * and placed in the graphic's own space.
 */
#include "engine/widgets/particle_graphic.h"

#include "engine/render/effects/particle_system.h"

namespace reef {

REGISTER(ParticleGraphic)

void ParticleGraphic::Populate(GraphicMesh& mesh, const Rect&) {
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    if (!sprite || !system) return;
    for (const Particle& particle : system->particles()) {
        const Vector2 center(transform().InverseTransformPoint(particle.position));
        // A size of 8 at 2 pixels to a unit gives a radius of 2.
        const float radius = system->SizeOf(particle) / mesh.pixelsPerUnit / 2;
        mesh.AddSprite(*sprite, Rect::Between(center - radius, center + radius), color * system->ColorOf(particle));
    }
    mesh.spriteScale = Ratio(system->startSize.max, sprite->size.x);
}

}  // namespace reef
