/*
 * Copies the slot screen's money text into the text of its own object, in a routine that has no
 * end of its own once started.
 */
#include "game/slots/bridge/slot_score_watcher.h"

#include "engine/widgets/text.h"
#include "game/core/state/game_manager.h"
#include "game/slots/screen/base_slot_game_ui.h"

namespace reef {

REGISTER(SlotScoreWatcher)

void SlotScoreWatcher::Created() { gameManager = FindComponent<GameManager>(); }

void SlotScoreWatcher::Started() { myText = GetComponent<Text>(); }

Routine SlotScoreWatcher::WatchSlotsScore(float /*tick*/) {
    for (;;) {
        // The screen is fetched again on each pass, so one that appears late or is replaced gets
        // picked up, and the flag follows.
        const Ref<BaseSlotGameUI> screen = gameManager->slotsGame;
        isWatchingScore = screen != nullptr;
        if (screen && screen->textMoney && myText) myText->text = screen->textMoney->text;
        co_await NextFrame();
    }
}

}  // namespace reef
