/*
 * Runs a single routine from start to removal: it finds the longest particle lifetime among the
 * systems below it, waits for a drawn time or for Stop, ends the emission, and then waits out that
 * lifetime before it destroys the object.
 */
#include "game/core/behaviours/particle_system_destuctor.h"

#include "engine/render/effects/particle_system.h"
#include "engine/scene/data_check.h"

namespace reef {

REGISTER(ParticleSystemDestuctor)

void ParticleSystemDestuctor::CheckData(const DataCheck& check) const {
    // The stop time is drawn between the two.
    check.ExpectOrdered(*this, "minDuration", minDuration, "maxDuration", maxDuration);
}

Routine ParticleSystemDestuctor::BurnOut() {
    const auto systems = GetComponentsInChildren<ParticleSystem>();
    for (const auto& system : systems) m_MaxLifetime = std::max(m_MaxLifetime, system->startLifetime.max);

    const float stopTime = Clock::time() + Random::Range(minDuration, maxDuration);
    while (Clock::time() < stopTime && !m_EarlyStop) co_await NextFrame();

    for (const auto& system : systems) {
        // A system may have been destroyed during the wait, as the list was made before it.
        if (system) system->emissionEnabled = false;
    }
    SendMessage("Extinguish", Reach::Children);
    // Nothing new is emitted by now, so the longest lifetime is enough for what is left: with
    // systems of 2 s and 5 s the object goes after 5 s.
    co_await Seconds(m_MaxLifetime);
    Destroy(gameObject());
}

}  // namespace reef
