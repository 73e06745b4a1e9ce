#pragma once

#include "engine/scene/component.h"

namespace reef {

class GameManager;
class Text;

/// Mirrors the machine's money text in the text of its own object, once it is told to watch.
class SlotScoreWatcher : public Component {
public:
    /// False while the game manager has no slot screen.
    bool isWatchingScore = false;

    /// Looks in every frame, whatever the tick.
    Routine WatchSlotsScore(float tick);

    DESCRIBE(SlotScoreWatcher, STATE(isWatchingScore), OPERATIONS(WatchSlotsScore))

private:
    void Created() override;
    void Started() override;

    Ref<Text> myText;
    Ref<GameManager> gameManager;
};

}  // namespace reef
