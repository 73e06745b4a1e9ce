#pragma once

#include "engine/input/input.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/player/shark/player_controller.h"
#include "game/player/targeting/auto_target.h"
#include "support/world_test.h"

namespace reef {

/// A plain shark with the default tuning at the origin, ten units under water, and prey to put before it.
class SharkWorld : public WorldTest {
protected:
    /// `components` is laid over the shark's own: "PlayerController: {seaLevel: -5}".
    void AddShark(std::string_view components = {});
    /// It stands still. The shark drags a "Fish", but not a "Whale".
    Ref<TarvoActor> AddPrey(Vector3 position, std::string_view kind = "Fish");
    void Kill(Ref<TarvoActor> victim, Ref<TarvoActor> killer);

    static void Hold(int button, bool held = true);
    /// For one frame.
    void Tap(int button);

    Ref<TarvoActor> shark;
    Ref<PlayerController> controller;
    Ref<AutoTarget> aim;
};

}  // namespace reef
