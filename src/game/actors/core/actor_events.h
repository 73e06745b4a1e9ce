#pragma once

#include "engine/scene/event.h"
#include "game/actors/damage/damage_info.h"

namespace reef {

class TarvoActor;

/// What actors tell each other and the rest of the game.
struct ActorEvents {
    static inline Event<Ref<TarvoActor>> eventLoadCharacterData;
    static inline Event<Ref<TarvoActor>> eventRegisterNPC;
    static inline Event<Ref<TarvoActor>> eventRegisterPlayer;
    static inline Event<> eventDisablePlayerControl;
    /// Everybody hears every hit. The handler that it names applies it, and leaves in it the damage that was done.
    static inline Event<DamageInfo&> eventDamageDealt;
    /// A hit that also lands on its own source, and on a handler that is disabled.
    static inline Event<DamageInfo&> eventDamageDealtHard;
    /// The victim, then the killer, who may be empty. Raised once per life.
    static inline Event<Ref<TarvoActor>, Ref<TarvoActor>> eventActorKilled;
};

}  // namespace reef
