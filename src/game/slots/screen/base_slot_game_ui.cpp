/*
 * Keeps a machine's screen in step with its slot. Created subscribes a handler to the slot's
 * callbacks, and each handler puts a label in the debug text, then rewrites those texts and panels
 * that its event concerns. The figures are read afresh from slot->gameInfo at each refresh, so no
 * copy of them is kept here. Requests run the other way: SetBet and the two line methods pass them
 * on to the slot or its line manager.
 */
#include "game/slots/screen/base_slot_game_ui.h"

#include <limits>

#include "engine/base/format.h"
#include "engine/scene/data_check.h"
#include "engine/widgets/text.h"
#include "game/core/objects/optional_parts.h"
#include "game/slots/lines/hit_info.h"
#include "game/slots/lines/line_manager.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/symbols/symbol.h"
#include "game/ui/widgets/screen_parts.h"

namespace reef {
REGISTER(BaseSlotGameUI)

void BaseSlotGameUI::CheckData(const DataCheck& check) const {
    for (std::size_t index = 0; index < betList.size(); ++index) {
        // Each entry is checked under its own position, so the third one is reported as betList.2.
        check.ExpectBetween(*this, fmt::format("betList.{}", index), betList[index], 0,
                            std::numeric_limits<int>::max());
    }
}

void BaseSlotGameUI::Created() {
    slot->SetBaseSlotGameUI(this);
    CustomSlot::Callbacks& on = slot->callbacks;
    // These are pointers to virtual methods, so a derived screen that overrides a handler is
    // called without subscribing again.
    on.onActivated.AddListener(this, &BaseSlotGameUI::OnActivated);
    on.onDeactivated.AddListener(this, &BaseSlotGameUI::OnDeactivated);
    on.onRoundStart.AddListener(this, &BaseSlotGameUI::OnRoundStart);
    on.onReelStart.AddListener(this, &BaseSlotGameUI::OnReelStart);
    on.onReelStop.AddListener(this, &BaseSlotGameUI::OnReelStop);
    on.onProcessHit.AddListener(this, &BaseSlotGameUI::OnProcessHit);
    on.onRoundComplete.AddListener(this, &BaseSlotGameUI::OnRoundComplete);
    on.onSlotStateChange.AddListener(this, &BaseSlotGameUI::OnSlotStateChange);
    on.onSlotModeChange.AddListener(this, &BaseSlotGameUI::OnSlotModeChange);
    on.onLineSwitch.AddListener(this, &BaseSlotGameUI::OnLineSwitch);
    // The listeners are in place before this call, so whatever callbacks it raises reach the
    // screen. Initialize follows, so the first figures are those that the slot holds after
    // activation.
    slot->Activate();
    Initialize();
}

void BaseSlotGameUI::Initialize() {
    RefreshMoney();
    RefreshBet();
    RefreshRoundCost();
    SetShown(goFreeSpin, false);
    SetShown(goBonus, false);
}

void BaseSlotGameUI::OnActivated() { ShowDebugText("onActivated"); }

void BaseSlotGameUI::OnDeactivated() { ShowDebugText("onDeactivated"); }

void BaseSlotGameUI::OnRoundStart() {
    ShowDebugText("onRoundStart");
    RefreshRoundInfo();
}

void BaseSlotGameUI::OnReelStart(const ReelInfo& info) {
    ShowDebugText("onStartSpin");
    // The figures are refreshed at the first reel only; the starts of the other reels just change
    // the debug text.
    if (!info.isFirstReel()) return;
    RefreshRoundInfo();
    RefreshMoney();
}

void BaseSlotGameUI::OnReelStop(const ReelInfo&) { ShowDebugText("onStopReel"); }

void BaseSlotGameUI::OnProcessHit(HitInfo& info) {
    ShowDebugText("onProcessHit");
    // The balance text is rewritten only for a symbol that pays credits. Free spins and bonuses
    // have counts of their own, which RefreshRoundInfo rewrites below.
    if (info.hitSymbol->payType == Symbol::PayType::Normal) RefreshMoney();
    RefreshRoundInfo();
}

void BaseSlotGameUI::OnRoundComplete() { ShowDebugText("onRoundComplete"); }

void BaseSlotGameUI::OnSlotStateChange() { ShowDebugText("onSlotStateChange"); }

void BaseSlotGameUI::OnSlotModeChange(const SlotModeInfo& info) {
    ShowDebugText("onSlotModeChange");
    const SlotModeManager& modes = slot->modes;
    // The mode that was left is recognised by its address in the slot's mode manager. Hiding comes
    // before showing, so a change from free spins to free spins ends with the panel visible.
    if (info.lastMode == &modes.freeSpinMode) ToggleFreeSpin(false);
    if (info.lastMode == &modes.bonusMode) ToggleBonus(false);
    if (modes.isFreeSpin()) ToggleFreeSpin(true);
    if (modes.isBonus()) ToggleBonus(true);
    RefreshFreeSpin();
    RefreshBonus();
}

void BaseSlotGameUI::OnLineSwitch(const LineInfo&) {
    ShowDebugText("onLineSwitch");
    RefreshRoundCost();
    RefreshRoundInfo();
}

void BaseSlotGameUI::ShowDebugText(std::string_view detail) {
    if (debugText) debugText->text = fmt::format("Last Callback: {}", detail);
}

void BaseSlotGameUI::RefreshRoundCost() { ShowText(textRoundCost, std::to_string(slot->gameInfo.roundCost())); }

void BaseSlotGameUI::RefreshMoney() { ShowText(textMoney, FormatNumber(slot->gameInfo.balance, "N0")); }

void BaseSlotGameUI::RefreshBet() { ShowText(textBet, std::to_string(slot->gameInfo.bet)); }

void BaseSlotGameUI::RefreshRoundInfo() {
    // Counts the round in progress: with 0 rounds completed the text reads "Round 1".
    // OnRoundComplete does not refresh it, so the number stands until a later event does.
    ShowText(textRound, fmt::format("Round {}", slot->gameInfo.roundsCompleted + 1));
    ShowText(textIncome, FormatNumber(slot->gameInfo.roundBalance, "N0"));
    RefreshFreeSpin();
    RefreshBonus();
}

void BaseSlotGameUI::ToggleFreeSpin(bool enable) { SetShown(goFreeSpin, enable); }

void BaseSlotGameUI::RefreshFreeSpin() { ShowText(textFreeSpin, std::to_string(slot->gameInfo.freeSpins)); }

void BaseSlotGameUI::ToggleBonus(bool enable) { SetShown(goBonus, enable); }

void BaseSlotGameUI::RefreshBonus() { ShowText(textBonus, std::to_string(slot->gameInfo.bonuses)); }

bool BaseSlotGameUI::SetBet(int index) {
    // Refused before anything is changed. This is also what stops RaiseBet and LowerBet at the
    // ends: with four bets and betIndex 3, RaiseBet asks for 4 and gets false. An empty list
    // refuses every index.
    if (index < 0 || index >= std::ssize(betList)) return false;
    betIndex = index;
    slot->SetBet(betList[index]);
    // The text comes from gameInfo.bet and not from betList, so it shows the bet that the slot
    // holds.
    RefreshBet();
    RefreshRoundCost();
    return true;
}

// Rewrites no text itself; the cost and round figures are refreshed in OnLineSwitch.
bool BaseSlotGameUI::EnableNextLine() { return slot->lineManager->EnableNextLine(); }

bool BaseSlotGameUI::DisableCurrentLine() { return slot->lineManager->DisableCurrentLine(); }

}  // namespace reef
