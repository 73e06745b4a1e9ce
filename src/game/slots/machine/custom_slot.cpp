/*
 * Runs a slot machine from set-up through round after round. Update serves the step queue first
 * and looks at the state only in frames that no step holds. A round goes from NotStarted to Idle
 * in StartRound, then through the starting, spinning and stopping states to Result, where hits are
 * paid until none is left. Automatic stops run as a routine beside the queue and share
 * `currentReelIndex` with manual ones. Initialize must come before the first round, since it
 * gathers the reels and prepares symbols and lines.
 */
#include "game/slots/machine/custom_slot.h"

#include <algorithm>
#include <limits>

#include "engine/scene/data_check.h"
#include "engine/widgets/layout_groups.h"
#include "engine/widgets/rect_transform.h"
#include "game/core/player_data/player_info.h"
#include "game/core/player_data/player_manager.h"
#include "game/slots/layout/skin_manager.h"
#include "game/slots/lines/line_manager.h"
#include "game/slots/machine/util.h"
#include "game/slots/reels/reel.h"
#include "game/slots/reels/row.h"
#include "game/slots/screen/base_slot_game_ui.h"
#include "game/slots/symbols/symbol_manager.h"

// Set-up, the queue and the spin. What a round pays is in custom_slot_results.cpp.

namespace reef {
namespace {

/// Seconds that an automatic stop waits on top of the mode's own time.
constexpr float kAutoStopMargin = 0.1f;

using SpinMode = SlotMode::SpinMode;

}  // namespace

REGISTER(CustomSlot, SlotConfig, SlotConfig::ReelConfig, SlotConfig::AdvancedConfig)

CustomSlot::CustomSlot() {
    // The parts reach the machine only through these pointers; `gameInfo`, for one, reads the mode
    // and the active lines through its own.
    symbolGen.slot = modes.slot = effects.slot = layout.slot = debug.slot = gameInfo.slot = this;
}

// The strip's lower bound follows from the rows: with the default 2 hidden, 3 visible and 1 hidden
// it must hold at least 6 symbols.
void CustomSlot::CheckData(const DataCheck& check) const {
    using Shape = SlotConfig;
    check.ExpectBetween(*this, "config.rows", config.rows, 1, Shape::kMostCells);
    check.ExpectBetween(*this, "config.hiddenTopRows", config.hiddenTopRows, 0, Shape::kMostCells);
    check.ExpectBetween(*this, "config.hiddenBottomRows", config.hiddenBottomRows, 0, Shape::kMostCells);
    check.ExpectBetween(*this, "config.reel.reelLength", config.reel.reelLength, 1, Shape::kMostCells);
    // Every row, hidden ones too, shows a cell of the strip at once.
    check.ExpectBetween(*this, "config.reel.symbolsPerReel", config.reel.symbolsPerReel, config.totalRows(),
                        Shape::kLongestStrip);
    CheckStrips(check);
    if (lineManager) lineManager->CheckPayLines(config, check);
    // A spin that cost less than nothing would pay the player for playing.
    using Kind = SlotModeManager::Kind;
    for (const auto& [kind, path] : {std::pair(Kind::Default, "modes.defaultMode.costPerLine"),
                                     std::pair(Kind::FreeSpin, "modes.freeSpinMode.costPerLine"),
                                     std::pair(Kind::Bonus, "modes.bonusMode.costPerLine")}) {
        // Only the sign needs a limit here, because the round's cost is multiplied with saturation
        // and cannot wrap round to a negative charge.
        check.ExpectBetween(*this, path, modes[kind].costPerLine, 0, std::numeric_limits<int>::max());
    }
}

// No strips at all is accepted. Otherwise the default shape needs exactly 5 strips of 20 symbols
// each.
void CustomSlot::CheckStrips(const DataCheck& check) const {
    const std::vector<Strip>& strips = layout.strips;
    if (strips.empty()) return;
    if (std::ssize(strips) != config.reel.reelLength) {
        check.Refuse(*this, "layout.strips",
                     fmt::format("layout.strips has a strip for {} reels, but config.reel.reelLength is {}",
                                 strips.size(), config.reel.reelLength));
    }
    for (std::size_t reel = 0; reel < strips.size(); ++reel) {
        if (std::ssize(strips[reel]) == config.reel.symbolsPerReel) continue;
        const std::string path = fmt::format("layout.strips.{}", reel);
        check.Refuse(*this, path,
                     fmt::format("{} has {} symbols, but config.reel.symbolsPerReel is {}", path, strips[reel].size(),
                                 config.reel.symbolsPerReel));
    }
}

void CustomSlot::Created() {
    playerManager = FindComponent<PlayerManager>();
    if (playerManager && playerManager->playerInfo) {
        playerManager->playerInfo->ListenForSlotsRoundComplete(callbacks.onRoundComplete);
    }
    if (config.autoActivate) Activate();
}

void CustomSlot::Enabled() {
    // Hiding the machine has ended its cascade, and the reels that it had not reached would spin for ever.
    if (state == State::SpinStopping) StartStopCascade();
}

void CustomSlot::Initialize() {
    if (isInitialized) return;
    // Set before the work, so that a call made during it returns at once.
    isInitialized = true;
    // Nothing that validation works out is kept in data, so only a machine that has had it can go without.
    if (!config.advanced.skipStartupValidation || reels.empty()) Validate();
    modes.Initialize();
    layout.SetActiveLayout();
    // Forced, because an unforced switch is refused while the machine is busy.
    lineManager->SwitchAllLines(false, true, true);
}

// Can be repeated: the layout is built only when it has no reel, inactive ones included, and both
// lists are gathered afresh. They must be read after the build, or a new layout would leave them
// empty.
void CustomSlot::Validate() {
    symbolManager->Validate(*this);
    lineManager->Validate(*this);
    if (!layoutReel->GetComponentInChildren<Reel>(Inactive::Include)) layout.Build();
    reels = layoutReel->GetComponentsInChildren<Reel>(Inactive::Include);
    rows = layoutRow->GetComponentsInChildren<Row>(Inactive::Include);
    for (Ref<Reel> reel : reels) reel->Validate(*this);
}

void CustomSlot::Activate() {
    Initialize();
    gameObject().SetActive(true);
    effects.transitionIn.Play(*this, false, [this] { FinishActivating(); });
}

void CustomSlot::FinishActivating() {
    if (!debug.skipIntro) effects.introAnimation.Play(*this);
    // The start is only queued, so `onActivated` is raised before the round begins. Without
    // `autoStartRound` the machine stays in NotStarted until StartRound is called.
    if (state == State::NotStarted && config.autoStartRound) {
        // With two activations and a long intro between them, the second of these may find a spin under way.
        AddEvent([this] {
            if (state == State::NotStarted || state == State::Idle) StartRound();
        });
    }
    callbacks.onActivated.Invoke();
}

void CustomSlot::Deactivate(bool destroy) {
    effects.transitionOut.Play(*this, true, [this, destroy] { FinishDeactivating(destroy); });
}

// Listeners are told first, while the object still exists and is active.
void CustomSlot::FinishDeactivating(bool destroy) {
    callbacks.onDeactivated.Invoke();
    if (destroy) {
        Destroy(gameObject());
    } else {
        gameObject().SetActive(false);
    }
}

void CustomSlot::Update() {
    if (RunQueue()) return;

    if (state == State::Idle) {
        if (currentMode().forcePlay) StartSpin();
        debug.OnUpdate();
    } else if (state == State::SpinStopping) {
        // One reel still turning keeps the whole machine here, including reels that the cascade
        // has not reached yet.
        if (std::ranges::any_of(reels, [](Ref<Reel> reel) { return reel->isSpinning; })) return;
        callbacks.onRoundInterval.Invoke();
        SwitchState(State::Result);
    } else if (state == State::Result) {
        // One hit at most is paid in a frame. A hit that queues its effect holds the machine until
        // that ends, and only then is the next one looked for.
        if (!PayNextHit()) CompleteRound();
    }
}

// A finished step is dropped and the next one started in the same call, so no state is acted on
// between two queued steps. When the queue runs dry, Update goes on to the state in that same
// frame.
bool CustomSlot::RunQueue() {
    if (currentEvent) {
        currentEvent->Update();
        if (!currentEvent->isDeactivated) return true;
        currentEvent.reset();
    }
    if (events.empty()) return false;

    // The step stays in `currentEvent` while it runs, so the machine counts as locked for anything
    // its callbacks call.
    currentEvent = std::move(events.front());
    events.pop_front();
    currentEvent->Activate();
    return true;
}

// The other overloads end up here. The caller shares ownership with the queue and may keep the
// step after it has run.
std::shared_ptr<SlotEvent> CustomSlot::AddEvent(std::shared_ptr<SlotEvent> step) {
    return events.emplace_back(std::move(step));
}

std::shared_ptr<SlotEvent> CustomSlot::AddEvent(const Tween& tween) {
    return AddEvent(std::make_shared<EventTweenSequence>(tween));
}

// Waits its turn behind the steps already queued instead of running at once.
std::shared_ptr<SlotEvent> CustomSlot::AddEvent(Tween::Callback action) { return AddEvent(0, std::move(action)); }

std::shared_ptr<SlotEvent> CustomSlot::AddEvent(float duration, Tween::Callback onStart, Tween::Callback onComplete) {
    return AddEvent(Util::Sequence(*this, duration, std::move(onStart), std::move(onComplete)));
}

// The state is stored first, so listeners read the new one. They are also told when it stays the
// same: StopSpin enters SpinStopping, and stopping the last reel enters it again.
void CustomSlot::SwitchState(State next) {
    state = next;
    callbacks.onSlotStateChange.Invoke();
}

void CustomSlot::SwitchMode() {
    if (state == State::Idle) modes.SwitchMode(SlotModeManager::KindDue(gameInfo));
}

// Idle must be set before SwitchMode, which does nothing in any other state. `onRoundStart` comes
// after the preparations, so listeners find the mode, symbols and lines ready.
void CustomSlot::StartRound() {
    gameInfo.OnStartRound();
    SwitchState(State::Idle);
    SwitchMode();
    symbolManager->OnStartRound();
    lineManager->OnStartRound();
    callbacks.onRoundStart.Invoke();
    // When a queued step has started the round, that step locks the machine and Play returns
    // without effect. Update then starts the forced spin once the queue is empty.
    if (currentMode().forcePlay) Play();
}

void CustomSlot::Play() {
    if (isLocked()) return;
    if (state == State::Idle) return StartSpin();
    if (state != State::Spinning) return;

    switch (currentMode().spinMode) {
        case SpinMode::AutoStop: break;
        case SpinMode::ManualStopAll: StopSpin(); break;
        case SpinMode::ManualStopOne: StopReel(); break;
        case SpinMode::ManualStartOne:
            // StopReel moves the index on, so StartReel takes the following reel: with the index
            // at 1, reel 1 stops and reel 2 starts. After the last reel StartReel does nothing.
            StopReel();
            StartReel();
            break;
    }
}

void CustomSlot::StartSpin(float duration) {
    if (!isIdle()) return;
    StopPlaybackResult();
    SwitchState(State::SpinStarting);

    const SlotMode& mode = currentMode();
    // A duration given by the caller wins. An `autoStopTime` of 2 gives 2.1 seconds, while the
    // manual modes keep 0 and get no timed stop.
    if (duration == 0 && mode.spinMode == SpinMode::AutoStop) duration = mode.autoStopTime + kAutoStopMargin;
    // Has to precede OnStartSpin, which charges by the number of active lines.
    if (debug.alwaysMaxLines) lineManager->SwitchAllLines(true, true, true);
    currentReelIndex = 0;
    // A cascade still waiting out its last gap would find the index back at 0 and go on to stop
    // the reels of the new spin.
    stopCascade.Stop();

    if (mode.spinMode == SpinMode::ManualStartOne) {
        StartReel();
    } else {
        QueueReelStarts(0, reelCount(), debug.fastSpin ? 0 : mode.spinStartDelay);
    }
    gameInfo.OnStartSpin();
    // Queued behind the reel starts, so the time counts from when they are done.
    if (duration > 0) AddEvent(duration, {}, [this] { StopSpin(); });
}

void CustomSlot::StartReel() {
    if (currentReelIndex >= reelCount()) return;
    QueueReelStarts(currentReelIndex, currentReelIndex + 1, currentMode().spinStartDelay);
}

// Takes the reels from `first` up to but not including `end`, all in one step. The entry after the
// starts moves the machine to Spinning, the state in which Play stops reels.
void CustomSlot::QueueReelStarts(int first, int end, float gap) {
    const Sequence cascade = MakeSequence(this);
    for (int i = first; i < end; ++i) Extension::Append(cascade, *this, gap, [reel = reels[i]] { reel->Spin(); });
    Extension::Append(cascade, *this, currentMode().reelAccelerateTime, [this] { SwitchState(State::Spinning); });
    AddEvent(cascade);
}

// Only the last reel changes the state: of 5 reels, the stop that takes the index from 4 to 5.
// Calls after that do nothing.
void CustomSlot::StopReel() {
    if (currentReelIndex >= reelCount()) return;
    reels[currentReelIndex++]->Stop();
    if (currentReelIndex == reelCount()) SwitchState(State::SpinStopping);
}

void CustomSlot::StopSpin() {
    // Stopping reels that stand still would pay a spin that nobody has bought.
    if (state == State::NotStarted || state == State::Idle || state == State::Result) return;
    SwitchState(State::SpinStopping);
    // A hidden machine only records the state, and Enabled starts the cascade when it is shown
    // again.
    if (isActiveAndEnabled()) StartStopCascade();
}

// At most one cascade runs. Its replacement picks up at `currentReelIndex`, so reels already
// stopped are not stopped again.
void CustomSlot::StartStopCascade() {
    stopCascade.Stop();
    stopCascade = StartRoutine(StopSpinCoroutine());
}

Routine CustomSlot::StopSpinCoroutine() {
    const float gap = debug.fastSpin ? 0 : currentMode().spinStopDelay;
    while (currentReelIndex < reelCount()) {
        // Kept in a local because StopReel moves the index on, and the wait below is for the reel
        // just stopped.
        const Ref<Reel> reel = reels[currentReelIndex];
        StopReel();
        while (reel->isSearchingForSymbol) co_await NextFrame();
        co_await Seconds(gap);
    }
}

std::vector<Ref<SymbolHolder>> CustomSlot::GetVisibleHolders() const {
    std::vector<Ref<SymbolHolder>> holders;
    for (Ref<Row> row : rows) {
        if (!row->isHiddenRow()) holders.insert(holders.end(), row->holders.begin(), row->holders.end());
    }
    return holders;
}

// Goes reel by reel, unlike GetVisibleHolders, so positions in the two lists do not correspond.
std::vector<Ref<SymbolHolder>> CustomSlot::GetAllHolders() const {
    std::vector<Ref<SymbolHolder>> holders;
    for (Ref<Reel> reel : reels) holders.insert(holders.end(), reel->holders.begin(), reel->holders.end());
    return holders;
}

Ref<Reel> CustomSlot::GetReelAt(int index) const { return index >= 0 && index < reelCount() ? reels[index] : nullptr; }

// An id for which no symbol is found leaves the reels as they were.
void CustomSlot::SetManipulation(int rowOffset, const std::string& symbolId) {
    if (const Ref<Symbol> symbol = symbolManager->GetSymbol(symbolId)) SetManipulation(rowOffset, symbol);
}

void CustomSlot::SetManipulation(int rowOffset, Ref<Symbol> symbol) {
    SetManipulation(rowOffset, std::vector(reels.size(), symbol));
}

// Extra symbols are ignored, and 3 symbols on 5 reels leave the last two reels unchanged.
void CustomSlot::SetManipulation(int rowOffset, const std::vector<Ref<Symbol>>& symbols) {
    for (std::size_t i = 0; i < std::min(symbols.size(), reels.size()); ++i) {
        reels[i]->SetManipulation(symbols[i], 0, rowOffset);
    }
}

void CustomSlot::SetManipulation(int rowOffset, const std::vector<int>& symbolIndexes) {
    for (std::size_t i = 0; i < std::min(symbolIndexes.size(), reels.size()); ++i) {
        // The null symbol leaves the strip index to decide; the overload for symbols passes 0 as
        // the index instead.
        reels[i]->SetManipulation(nullptr, symbolIndexes[i], rowOffset);
    }
}

// CompleteRound calls this, so a forced stop does not carry over into the next round.
void CustomSlot::ClearManipulation() {
    for (Ref<Reel> reel : reels) reel->ClearManipulation();
}

}  // namespace reef
