#include "game/slots/bridge/slot_play_processor.h"

#include "game/core/player_data/player_manager.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/screen/base_slot_game_ui.h"

namespace reef {

REGISTER(SlotPlayProcessor)

void SlotPlayProcessor::Created() { playerManager = FindComponent<PlayerManager>(); }

void SlotPlayProcessor::Enabled() {
    slotsGame = FindComponent<BaseSlotGameUI>();
    FollowBalance();
    ProcessSlotsQueue();
}

void SlotPlayProcessor::Started() {
    if (!playerManager || !slot()) return;
    // The player manager's record may have been created after the bridge was enabled.
    FollowBalance();
    playerManager->ApplySlotsBet(*slot(), slotsGame->betList);
    slotsGame->RefreshRoundCost();
}

}  // namespace reef
