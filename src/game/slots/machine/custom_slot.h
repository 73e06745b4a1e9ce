#pragma once

#include <deque>
#include <memory>

#include "engine/scene/component.h"
#include "game/slots/design/symbol_gen.h"
#include "game/slots/effects/slot_effect_manager.h"
#include "game/slots/layout/slot_layouter.h"
#include "game/slots/machine/game_info.h"
#include "game/slots/machine/slot_callbacks.h"
#include "game/slots/machine/slot_config.h"
#include "game/slots/machine/slot_debug.h"
#include "game/slots/machine/slot_event.h"
#include "game/slots/machine/slot_mode.h"

namespace reef {

class BaseSlotGameUI;
class GridLayoutGroup;
class LineManager;
class PlayerManager;
class RectTransform;
class Reel;
class Row;
class SkinManager;
class SymbolHolder;
class SymbolManager;

/// A reel machine that plays one round after another. Whatever takes time is a step in its queue, and while a
/// step runs or waits the machine is locked.
class CustomSlot : public Component {
public:
    enum class State { NotStarted, Idle, SpinStarting, Spinning, SpinStopping, Result };
    using Callbacks = SlotCallbacks;

    Ref<SkinManager> skin;
    Ref<LineManager> lineManager;
    Ref<SymbolManager> symbolManager;
    SymbolGen symbolGen;
    Ref<GridLayoutGroup> layoutReel;
    Ref<GridLayoutGroup> layoutRow;
    Ref<RectTransform> mainScreen;
    SlotConfig config;
    SlotModeManager modes;
    SlotEffectManager effects;
    Callbacks callbacks;
    SlotLayouter layout;
    SlotDebug debug;

    std::vector<Ref<Reel>> reels;
    /// From the top, hidden rows included.
    std::vector<Ref<Row>> rows;
    GameInfo gameInfo;
    State state = State::NotStarted;
    Ref<BaseSlotGameUI> baseSlotGameUI;
    bool isInitialized = false;
    /// The next reel to stop.
    int currentReelIndex = 0;

    CustomSlot();

    bool isLocked() const { return currentEvent || !events.empty(); }
    bool isIdle() const { return !isLocked() && state == State::Idle; }
    const SlotMode& currentMode() const { return modes.current(); }
    int reelCount() const { return static_cast<int>(reels.size()); }

    void Initialize();
    /// Builds what the layout lacks, and prepares symbols, lines and reels.
    void Validate();
    void Activate();
    void Deactivate(bool destroy);

    void StartRound();
    /// The play button: starts a spin or, in the manual modes, stops reels.
    void Play();
    /// Charges the round even when the balance does not cover it. With a `duration` of 0 the mode decides when
    /// the reels stop.
    void StartSpin(float duration = 0);
    void StopSpin();
    void StartReel();
    void StopReel();
    void SwitchState(State next);
    void SwitchMode();

    std::shared_ptr<SlotEvent> AddEvent(std::shared_ptr<SlotEvent> step);
    std::shared_ptr<SlotEvent> AddEvent(const Tween& tween);
    std::shared_ptr<SlotEvent> AddEvent(Tween::Callback action);
    std::shared_ptr<SlotEvent> AddEvent(float duration, Tween::Callback onStart = {}, Tween::Callback onComplete = {});

    void AddFreeSpin(int amount);
    void AddBonus(int amount);
    void SetBet(int amount) { gameInfo.bet = amount; }
    void SetBaseSlotGameUI(Ref<BaseSlotGameUI> screen) { baseSlotGameUI = screen; }

    /// Row by row from the top, left to right.
    std::vector<Ref<SymbolHolder>> GetVisibleHolders() const;
    std::vector<Ref<SymbolHolder>> GetAllHolders() const;
    Ref<Reel> GetReelAt(int index) const;

    // These force the next stop: the symbol or strip index comes to rest in visible row `rowOffset`.
    void SetManipulation(int rowOffset, const std::string& symbolId);
    void SetManipulation(int rowOffset, Ref<Symbol> symbol);
    void SetManipulation(int rowOffset, const std::vector<Ref<Symbol>>& symbols);
    void SetManipulation(int rowOffset, const std::vector<int>& symbolIndexes);
    void ClearManipulation();

    void ProcessHit(HitInfo& info);
    Sequence DisplayHitEffect(HitInfo& info);
    /// Shows the round's wins beside the queue, until the next spin cuts them short.
    void StartPlaybackResult();
    void StopPlaybackResult();

    DESCRIBE(CustomSlot,
             FIELDS(skin, lineManager, symbolManager, symbolGen, layoutReel, layoutRow, mainScreen, config, modes,
                    effects, callbacks, layout, debug),
             STATE(reels, rows, gameInfo, state, baseSlotGameUI, isInitialized, currentReelIndex),
             PROPERTIES(isLocked, isIdle, currentMode),
             OPERATIONS(Activate, Deactivate, StartRound, Play, StartSpin, StopSpin, StartReel, StopReel, SwitchMode,
                        AddFreeSpin, AddBonus, SetBet, SetBaseSlotGameUI, ClearManipulation, StopPlaybackResult),
             OVERLOAD(SetManipulation, int, const std::string&),
             OVERLOAD(SetManipulation, int, const std::vector<int>&))

private:
    void CheckData(const DataCheck& check) const override;
    /// Refuses strips written for another number of reels or of another length.
    void CheckStrips(const DataCheck& check) const;
    void Created() override;
    void Enabled() override;
    void Update() override;

    void FinishActivating();
    void FinishDeactivating(bool destroy);
    /// Returns whether a step holds the machine in this frame.
    bool RunQueue();
    void QueueReelStarts(int first, int end, float gap);
    void StartStopCascade();
    Routine StopSpinCoroutine();
    bool PayNextHit();
    void CompleteRound();

    std::shared_ptr<SlotEvent> currentEvent;
    std::deque<std::shared_ptr<SlotEvent>> events;
    Sequence sequenceResult;
    Task stopCascade;
    Ref<PlayerManager> playerManager;
};

}  // namespace reef
