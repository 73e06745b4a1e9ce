/*
 * Ties a slot machine to the surrounding action game. Kills, the player's hits and spin events
 * become delayed requests to the SlotPlayProcessor, while the machine's own callbacks earn
 * experience, start the bonus game and save after a round. Created connects the listeners and then
 * runs Initialize. The end of the game or the player's death closes the whole casino.
 */
#include "game/slots/sample/quenry.h"

#include "engine/services/preferences.h"
#include "engine/widgets/canvas_group.h"
#include "game/actors/core/actor_events.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/actors/damage/tarvo_damage_handler.h"
#include "game/core/events/game_events.h"
#include "game/core/objects/optional_parts.h"
#include "game/slots/bridge/slot_play_processor.h"
#include "game/slots/lines/hit_info.h"
#include "game/slots/lines/line_manager.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/sample/quenry_bonus_game.h"
#include "game/slots/sample/quenry_ui.h"
#include "game/slots/symbols/symbol.h"

namespace reef {
namespace {

/// Seconds from a kill to its spin request.
constexpr float kSpinRequestDelay = 0.1f;

// A missing actor does not count as the player, so a hit without a source asks for no spin.
bool IsPlayer(Ref<TarvoActor> actor) { return actor && actor->isPlayerCharacter; }

}  // namespace

REGISTER(Quenry, Quenry::QuenraSlotData, Quenry::QuenraSlotSetting)

void Quenry::Created() {
    slot->callbacks.onRoundComplete.AddListener(this, &Quenry::CheckLevelUp);
    slot->callbacks.onRoundComplete.AddListener(this, [this] { Save(); });
    slot->callbacks.onReelStart.AddListener(this, &Quenry::OnReelStart);
    slot->callbacks.onProcessHit.AddListener(this, &Quenry::OnProcessHit);
    GameEvents::eventGameOver.AddListener(this, &Quenry::OnGameOver);
    GameEvents::eventSpinSlotReel.AddListener(this, [this] { OnSpinSlotReel(); });
    ActorEvents::eventActorKilled.AddListener(
        this, [this](Ref<TarvoActor> victim, Ref<TarvoActor> killer) { OnSpinSlotReel(victim, killer); });
    Initialize();
}

void Quenry::Initialize() {
    SetShown(mold, false);
    if (slot->debug.skipIntro || !cg) return;
    cg->alpha = 0;
    // Waits for the first half of the transition and fades in during the second: with 2 seconds,
    // one of each.
    TweenField(*cg, &CanvasGroup::alpha, 1, transitionTime / 2).SetDelay(transitionTime / 2);
}

void Quenry::Play() {
    const bool isShort = slot->gameInfo.balance < slot->gameInfo.roundCost();
    // Only an idle machine is checked against the balance; in any other state the press reaches
    // the slot even when money is short.
    if (slot->state == CustomSlot::State::Idle && !setting.allowDebt && isShort) return PlaySound(assets.audioBeep);
    slot->Play();
}

void Quenry::OnGameOver() {
    // Also drops spin requests that are still waiting out their delay, so none fires after the
    // end.
    StopAllRoutines();
    slot->StopSpin();
    CloseCasino();
}

void Quenry::CloseCasino() { transform().root().gameObject().SetActive(false); }

void Quenry::OnSpinSlotReel() { StartRoutine(QueueSpinSlotReel()); }

void Quenry::OnSpinSlotReel(Ref<TarvoActor> victim, Ref<TarvoActor>) {
    // The killer does not matter: the player's death closes the casino, and any other death asks
    // for a spin.
    if (IsPlayer(victim)) return CloseCasino();
    OnSpinSlotReel();
}

void Quenry::OnActorDamageDealt(DamageInfo& hit) {
    if (!IsPlayer(hit.targetHandler->actor) && IsPlayer(hit.sourceActor)) OnSpinSlotReel();
}

// Each call runs as its own routine, so three quick kills make three requests. The processor is
// looked up after the wait and kept for later; while there is none, the request is dropped.
Routine Quenry::QueueSpinSlotReel() {
    co_await Seconds(kSpinRequestDelay);
    if (!slotSpinProcessor) slotSpinProcessor = FindComponent<SlotPlayProcessor>();
    if (slotSpinProcessor) slotSpinProcessor->TriggerCasinoGame();
}

void Quenry::OnReelStart(const ReelInfo& info) {
    // Experience comes once a spin, from the first reel, with one point for each active line.
    if (info.isFirstReel()) AddExp(slot->lineManager->activeLines());
}

void Quenry::OnProcessHit(HitInfo& info) {
    // Counted before the check below, so hits that start no bonus game earn experience too.
    AddExp(info.hitChains);
    if (info.hitSymbol->payType != Symbol::PayType::Custom || !bonusGame) return;
    // The bonus game takes its turn in the machine's queue and receives the step itself, because
    // the queue stays held until that step is deactivated.
    slot->AddEvent(
        std::make_shared<SlotEvent>([game = bonusGame](SlotEvent& step) { game->Activate(step.shared_from_this()); }));
}

void Quenry::AddExp(int amount) {
    // Stops at the largest int instead of wrapping to a negative value.
    data.exp = SaturatingAdd(data.exp, amount);
    if (ui) ui->RefreshExp();
}

void Quenry::Save(const std::string& id) const {
    Preferences& preferences = Service<Preferences>();
    // The id is a prefix: "a" stores its level under "a_lv". Load has to use the same suffixes.
    preferences.SetInt(id + "_lv", data.lv);
    preferences.SetInt(id + "_exp", data.exp);
    preferences.SetInt(id + "_expNext", data.expNext);
    preferences.Save();
}

void Quenry::Load(const std::string& id) {
    const Preferences& preferences = Service<Preferences>();
    // The present value is the fallback, so a key that was never saved leaves its field unchanged.
    data.lv = preferences.GetInt(id + "_lv", data.lv);
    data.exp = preferences.GetInt(id + "_exp", data.exp);
    data.expNext = preferences.GetInt(id + "_expNext", data.expNext);
}

void Quenry::DeleteSave(const std::string& id) const {
    // Removes the stored balance along with the three values that Save writes; `data` in memory
    // stays as it is.
    for (const char* suffix : {"_balance", "_lv", "_exp", "_expNext"}) Service<Preferences>().DeleteKey(id + suffix);
}

}  // namespace reef
