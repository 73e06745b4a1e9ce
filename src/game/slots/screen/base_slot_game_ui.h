#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/slots/machine/slot_callbacks.h"

namespace reef {

class CustomSlot;
class DataCheck;
class Text;

/// The screen of one machine: its figures, and its buttons for the bet and the lines. A screen shows only the
/// texts and panels that it is given.
class BaseSlotGameUI : public Component {
public:
    Ref<CustomSlot> slot;
    Ref<Text> textMoney;
    Ref<Text> textRoundCost;
    Ref<Text> textRound;
    Ref<Text> textIncome;
    Ref<Text> textBet;
    Ref<Text> textFreeSpin;
    Ref<Text> textBonus;
    Ref<Text> debugText;
    Ref<GameObject> goFreeSpin;
    Ref<GameObject> goBonus;
    std::vector<int> betList{1, 2, 5, 10};
    int targetFrameRate = 70;
    int betIndex = 0;

    virtual void Initialize();

    virtual void OnActivated();
    virtual void OnDeactivated();
    virtual void OnRoundStart();
    virtual void OnReelStart(const ReelInfo& info);
    virtual void OnReelStop(const ReelInfo& info);
    virtual void OnProcessHit(HitInfo& info);
    virtual void OnRoundComplete();
    virtual void OnSlotStateChange();
    virtual void OnSlotModeChange(const SlotModeInfo& info);
    virtual void OnLineSwitch(const LineInfo& info);

    virtual void ShowDebugText(std::string_view detail);
    virtual void RefreshRoundCost();
    virtual void RefreshMoney();
    virtual void RefreshBet();
    virtual void RefreshRoundInfo();
    virtual void ToggleFreeSpin(bool enable);
    virtual void RefreshFreeSpin();
    virtual void ToggleBonus(bool enable);
    virtual void RefreshBonus();

    /// Each of these returns whether it was accepted.
    virtual bool SetBet(int index);
    virtual bool RaiseBet() { return SetBet(betIndex + 1); }
    virtual bool LowerBet() { return SetBet(betIndex - 1); }
    virtual bool EnableNextLine();
    virtual bool DisableCurrentLine();

    /// Refuses a bet below nothing, whose spins would pay the player for playing.
    void CheckData(const DataCheck& check) const override;

    DESCRIBE(BaseSlotGameUI,
             FIELDS(slot, textMoney, textRoundCost, textRound, textIncome, textBet, textFreeSpin, textBonus, debugText,
                    goFreeSpin, goBonus, betList, targetFrameRate, betIndex),
             OPERATIONS(RefreshRoundCost, RefreshMoney, RefreshBet, RefreshRoundInfo, SetBet, RaiseBet, LowerBet,
                        EnableNextLine, DisableCurrentLine),
             INDEX_INTO(betIndex, betList), AT_LEAST(targetFrameRate, 0))

protected:
    void Created() override;
};

}  // namespace reef
