#pragma once

#include "engine/scene/component.h"
#include "game/slots/machine/slot_callbacks.h"
#include "game/slots/sample/quenry_assets.h"

namespace reef {

class CanvasGroup;
class CustomSlot;
class QuenryBonusGame;
class QuenryUI;
class SlotPlayProcessor;
class TarvoActor;
struct DamageInfo;

/// The casino's controller: turns kills into spins, opens the bonus round, keeps the player's experience, and
/// closes the casino when the shark dies.
class Quenry : public Component {
public:
    using Assets = QuenryAssets;

    struct QuenraSlotData {
        int expNext = 100;
        int lv = 1;
        int exp = 0;

        DESCRIBE(QuenraSlotData, FIELDS(expNext, lv, exp))
    };

    struct QuenraSlotSetting {
        /// The play button may spin with a balance below the round cost.
        bool allowDebt = true;

        DESCRIBE(QuenraSlotSetting, FIELDS(allowDebt))
    };

    static constexpr const char* kSaveId = "game1";

    Ref<CustomSlot> slot;
    Assets assets;
    QuenraSlotData data;
    QuenraSlotSetting setting;
    Ref<QuenryUI> ui;
    Ref<QuenryBonusGame> bonusGame;
    /// Seconds until the casino has faded in.
    float transitionTime = 3;
    Ref<CanvasGroup> cg;
    /// Samples for the designer, hidden in the game.
    Ref<GameObject> mold;

    void Initialize();
    /// The casino's own play button.
    void Play();
    void OnGameOver();

    void OnSpinSlotReel();
    /// Any creature's death counts, whoever killed it.
    void OnSpinSlotReel(Ref<TarvoActor> victim, Ref<TarvoActor> killer);
    /// For a game that spins on the player's hits in place of kills.
    void OnActorDamageDealt(DamageInfo& hit);

    void AddExp(int amount);
    /// The level changes only by loading.
    void CheckLevelUp() {}
    void Save(const std::string& id = kSaveId) const;
    void Load(const std::string& id = kSaveId);
    void DeleteSave(const std::string& id) const;

    DESCRIBE(Quenry, FIELDS(slot, assets, data, setting, ui, bonusGame, transitionTime, cg, mold),
             AT_LEAST(transitionTime, 0), OPERATIONS(Play, OnGameOver, AddExp, Save, Load, DeleteSave),
             OVERLOAD(OnSpinSlotReel))

private:
    void Created() override;

    void OnReelStart(const ReelInfo& info);
    void OnProcessHit(HitInfo& info);
    Routine QueueSpinSlotReel();
    void CloseCasino();

    Ref<SlotPlayProcessor> slotSpinProcessor;
};

}  // namespace reef
