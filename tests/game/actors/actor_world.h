#pragma once

#include "game/actors/core/actor_events.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/actors/damage/tarvo_damage_handler.h"
#include "support/world_test.h"

namespace reef {

/// A world with templates for a player ("templates/test/player"), a passive creature ("…/prey") and one that
/// fights ("…/hunter"), and with their definitions in "definitions/test".
class ActorWorld : public WorldTest {
protected:
    ActorWorld() { ProvideTemplates(); }

    void Restart() {
        WorldTest::Restart();
        ProvideTemplates();
    }

    /// Builds an object from one of the templates; `keys` are laid over it as in a scene file.
    TarvoActor& Spawn(std::string_view kind, std::string_view keys = {}) {
        return *Build(fmt::format("- {{template: templates/test/{}, {}}}", kind, keys)).GetComponent<TarvoActor>();
    }

    static DamageInfo HitOn(const TarvoActor& victim, float damage, Ref<TarvoActor> source = nullptr) {
        return {DamageInfo::DamageType::Piercing, damage, source, victim.damageHandler};
    }

    static void Hit(const TarvoActor& victim, float damage, Ref<TarvoActor> source = nullptr) {
        DamageInfo hit = HitOn(victim, damage, source);
        ActorEvents::eventDamageDealt.Invoke(hit);
    }

private:
    static void ProvideTemplates();
};

}  // namespace reef
