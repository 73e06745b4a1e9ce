#pragma once

#include "engine/scene/data_files.h"
#include "game/core/player_data/player_info.h"

namespace reef {

/// An object "Player" with the player manager and its record, but no account.
inline PlayerInfo& AddPlayerRecord() {
    const auto objects = BuildObjects("[{name: Player, components: {PlayerManager: , PlayerInfo: }}]");
    return *objects.at(0)->GetComponent<PlayerInfo>();
}

}  // namespace reef
