/*
 * Pays the hits of a finished spin and shows them. Update calls PayNextHit until it finds nothing
 * more, then CompleteRound closes the round. Effects are either queued hit by hit, which holds the
 * machine, or gathered into one playback that runs beside the next round. Both ways build them
 * with DisplayHitEffect.
 */
#include <algorithm>

#include "game/slots/lines/hit_info.h"
#include "game/slots/lines/line.h"
#include "game/slots/lines/line_manager.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/machine/util.h"
#include "game/slots/reels/symbol_holder.h"
#include "game/slots/symbols/symbol.h"

// The result phase of a round: paying its hits and showing them.

namespace reef {
namespace {

/// Seconds for which a hit holds a machine that has no effect to show for it.
constexpr float kPlainHitTime = 1;

void JoinSymbolEffects(const Sequence& sequence, const SlotEffectManager::SymbolHitEffect& effect, const HitInfo& hit) {
    // The cells of a multi-row symbol share one picture, which must not be lifted twice.
    std::vector<Ref<SymbolHolder>> pictures;
    for (int i = 0; i < std::ssize(hit.hitHolders); ++i) {
        const Ref<SymbolHolder> picture = hit.hitHolders[i]->link;
        if (std::ranges::count(pictures, picture) > 0) continue;
        pictures.push_back(picture);
        // The effect gets the holder's position, not a count of pictures: if the first two holders
        // share one, the next picture gets 2.
        sequence.Join(effect.Play(*picture, i));
    }
}

}  // namespace

// Lines come before scatters, and the search ends at the first check that returns true. The round
// can complete only once every check has returned false.
bool CustomSlot::PayNextHit() {
    for (Ref<Line> line : lineManager->lines) {
        if (line->hitInfo && line->hitInfo->ProcessHitCheck()) return true;
    }
    return std::ranges::any_of(gameInfo.scatterHitInfos, [](const std::shared_ptr<HitInfo>& scatter) {
        return !scatter->hitSymbol->ignoreThisRound && scatter->ProcessHitCheck();
    });
}

void CustomSlot::ProcessHit(HitInfo& info) {
    // Stored before the balance changes, since listeners to `onAddBalance` receive this record.
    info.payout = info.hitSymbol->GetPayAmount(info.hitChains);
    gameInfo.AddHit();
    switch (info.hitSymbol->payType) {
        // Only credits are multiplied by the bet: a payout of 50 at bet 3 adds 150, while a payout
        // of 10 free spins stays 10.
        case Symbol::PayType::Normal: gameInfo.AddBalance(SaturatingMultiply(info.payout, gameInfo.bet), &info); break;
        case Symbol::PayType::FreesSpin: AddFreeSpin(info.payout); break;
        case Symbol::PayType::Bonus: AddBonus(info.payout); break;
        case Symbol::PayType::Custom: break;
    }
    if (!effects.lineHitEffect.displayAsPlayback) AddEvent(DisplayHitEffect(info));
}

// A negative amount uses spins up, and the count stops at 0.
void CustomSlot::AddFreeSpin(int amount) {
    gameInfo.freeSpins = std::max(SaturatingAdd(gameInfo.freeSpins, amount), 0);
}

void CustomSlot::AddBonus(int amount) { gameInfo.bonuses = std::max(SaturatingAdd(gameInfo.bonuses, amount), 0); }

void CustomSlot::CompleteRound() {
    gameInfo.OnRoundComplete();
    ClearManipulation();
    SwitchState(State::NotStarted);
    callbacks.onRoundComplete.Invoke();
    // Must come before StartRound, which clears the scatter records that the playback is gathered
    // from.
    if (effects.lineHitEffect.displayAsPlayback) StartPlaybackResult();
    if (config.autoStartRound) StartRound();
}

Sequence CustomSlot::DisplayHitEffect(HitInfo& info) {
    info.sequence = MakeSequence(this);
    // A playback outlasts the round, and with it the machine's own hold on the record.
    info.sequence.OnStart([this, hit = info.shared_from_this()] {
        // The flag lets a record raise the event once, however often its effect is shown.
        if (!std::exchange(hit->isSequencePlayed, true)) callbacks.onProcessHit.Invoke(*hit);
    });

    const auto* effect = effects.GetHitEffect(info);
    if (!effect) return Extension::Append(info.sequence, *this, kPlainHitTime);

    JoinSymbolEffects(info.sequence, *effect, info);
    // A scatter has no line, so only its symbols are animated.
    if (info.line) info.sequence.Join(effects.lineHitEffect.Play(*info.line, effect->duration));
    return info.sequence;
}

void CustomSlot::StartPlaybackResult() {
    std::vector<HitInfo*> hits;
    for (Ref<Line> line : lineManager->lines) {
        if (line->hitInfo && line->hitInfo->isHit()) hits.push_back(line->hitInfo.get());
    }
    for (const std::shared_ptr<HitInfo>& scatter : gameInfo.scatterHitInfos) {
        if (scatter->isHit() && !scatter->hitSymbol->ignoreThisRound) hits.push_back(scatter.get());
    }
    if (hits.empty()) return;
    // When no line has won, the last scatter leads.
    if (!hits.front()->line) std::rotate(hits.begin(), hits.end() - 1, hits.end());

    StopPlaybackResult();
    sequenceResult = MakeSequence(this);
    for (HitInfo* hit : hits) sequenceResult.Append(DisplayHitEffect(*hit));
}

// The member is emptied before the sequence completes, so a callback that calls this again does
// not complete it twice.
void CustomSlot::StopPlaybackResult() { std::exchange(sequenceResult, {}).Complete(); }

}  // namespace reef
