/*
 * Builds the tween sequences of a slot machine: its transitions, its intro, and the effects of
 * lines and symbols that switch or hit. The effects are mostly settings, but a transition
 * remembers its target and the intro remembers that it has played. GetHitEffect chooses the symbol
 * effect that suits a hit, and the intro uses IlluminateLines to blink the lines. In the hit
 * effects a scale of 1 or a rotation of 0 adds no tween.
 */
#include "game/slots/effects/slot_effect_manager.h"

#include <algorithm>

#include "engine/tween/transform_tweens.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "game/slots/lines/hit_info.h"
#include "game/slots/lines/line.h"
#include "game/slots/lines/line_manager.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/machine/util.h"
#include "game/slots/reels/reel.h"
#include "game/slots/reels/symbol_holder.h"
#include "game/slots/symbols/symbol.h"

namespace reef {
namespace {

constexpr Vector3 kUnscaled{1};
constexpr Vector3 kUnturned{0};
constexpr int kIntroBlinks = 10;
// Shares of a hit effect's duration.
constexpr float kHitScaleShare = 0.35f;
constexpr float kHitTurnShare = 0.6f;

// `eachWay` is the time of one direction, so the whole pulse lasts twice as long.
Tween Pulse(Transform& target, Vector3 scale, float eachWay, Ease ease) {
    return TweenScale(target, scale, eachWay).SetEase(ease).Yoyo();
}

Tween Turn(Transform& target, Vector3 degrees, float duration, Ease ease) {
    return TweenLocalRotate(target, degrees, duration, RotateMode::FullTurns).SetEase(ease);
}

}  // namespace

REGISTER(SlotEffectManager, SlotEffectManager::EffectTransition, SlotEffectManager::IntroEffect,
         SlotEffectManager::LineSwitchEffect, SlotEffectManager::LineHitEffect, SlotEffectManager::SymbolHitEffect)

Sequence SlotEffectManager::EffectTransition::Play(CustomSlot& slot, bool isOut, Tween::Callback onComplete) {
    if (slot.debug.skipIntro || disableTransition) {
        // Runs before Play returns, so a caller must be ready for its callback before it has the
        // sequence.
        if (onComplete) onComplete();
        return {};
    }
    if (!target) target = slot.transform();
    Ref<CanvasGroup> group = target->GetComponent<CanvasGroup>();
    // The fade works on the alpha of a group, so a target without one is given one, which later
    // plays find again.
    if (!group) group = target->gameObject().AddComponent<CanvasGroup>();
    // The starting look is set at once and not after the wait, so a target that enters is not seen
    // at its final scale and alpha beforehand.
    group->alpha = isOut ? 1 : fade;
    target->SetLocalScale(isOut ? kUnscaled : scale);

    Sequence sequence = Util::Sequence(slot, wait + duration);
    // Tweens start together at `wait`: a wait of 0.5 and a duration of 1 run them from 0.5 s to
    // 1.5 s.
    sequence.Insert(wait, TweenField(*group, &CanvasGroup::alpha, isOut ? fade : 1, duration).SetEase(fadeEase));
    sequence.Insert(wait, TweenScale(*target, isOut ? scale : kUnscaled, duration).SetEase(scaleEase));
    if (rotation != kUnturned) sequence.Insert(wait, Turn(*target, rotation, duration, rotationEase));
    sequence.OnComplete(std::move(onComplete));
    return sequence;
}

Sequence SlotEffectManager::IntroEffect::Play(CustomSlot& slot) {
    if (introType == IntroType::None || (isPlayed && playOnlyOnce)) return {};
    // Marked before the sequence has run, so with `playOnlyOnce` a second call gets an empty
    // sequence even while the first still plays.
    isPlayed = true;

    const std::vector<Ref<SymbolHolder>> holders = slot.GetVisibleHolders();
    Sequence sequence = MakeSequence(&slot);
    sequence.Join(slot.effects.IlluminateLines(duration + delay * static_cast<float>(holders.size()), kIntroBlinks));
    for (Ref<SymbolHolder> holder : holders) {
        Transform& cell = holder->transform();
        // Half the duration each way, so the cell has turned back by the time its punch ends.
        sequence.Join(Turn(cell, rotation, duration / 2, rotationEase).Yoyo().SetDelay(delay));
        sequence.Join(
            TweenPunchScale(cell, {1, 1, 0}, duration, vibrato, elasticity).SetEase(rotationEase).SetDelay(delay));
    }
    slot.AddEvent(wait);
    slot.AddEvent(sequence);
    return sequence;
}

void SlotEffectManager::LineSwitchEffect::Play(Line& line) const {
    line.HighlightLineIcon(iconDuration, iconColorEase);
    line.DrawPath(pathDuration, pathColorEase);
}

Sequence SlotEffectManager::LineHitEffect::Play(Line& line, float duration) const {
    Sequence sequence = MakeSequence(&line);
    // Half the duration each way makes the pulse as long as the highlight and the path beside it.
    if (iconScale != kUnscaled) sequence.Join(Pulse(line.transform(), iconScale, duration / 2, iconScaleEase));
    sequence.Join(line.HighlightLineIcon(duration, iconColorEase));
    if (drawLine) sequence.Join(line.DrawPath(duration, pathColorEase));
    return sequence;
}

Sequence SlotEffectManager::SymbolHitEffect::Play(SymbolHolder& holder, int orderInLine) const {
    Sequence sequence = MakeSequence(&holder);
    if (holder.slot().effects.changeParentOfHitSymbol) {
        // Both callbacks hold the holder by reference, so it must outlive the sequence. The reel
        // takes it back on completion, which undoes the change of parent.
        sequence.OnStart([&holder] { holder.transform().SetParent(holder.slot().transform()); });
        sequence.OnComplete([&holder] { holder.reel->TakeBack(holder); });
    }
    Transform& cell = holder.transform();
    // For a duration of 1 s the pulse takes 0.35 s out and 0.35 s back, and the turn 0.6 s in one
    // go.
    if (scale != kUnscaled) sequence.Join(Pulse(cell, scale, duration * kHitScaleShare, scaleEase));
    if (rotation != kUnturned) sequence.Join(Turn(cell, rotation, duration * kHitTurnShare, rotationEase));
    // Staggers the cells of a line: an `orderInLine` of 2 with a delay of 0.1 waits 0.2 s.
    if (scale != kUnscaled || rotation != kUnturned) sequence.SetDelay(delay * static_cast<float>(orderInLine));
    return sequence.Join(holder.HighlightBorder(duration));
}

const SlotEffectManager::SymbolHitEffect* SlotEffectManager::GetHitEffect(const HitInfo& info) {
    // Highest threshold first, so the first match below is the strictest one met: a hit of 4
    // chains with effects at 5, 3 and 2 takes the one at 3.
    std::ranges::stable_sort(symbolHitEffects, std::greater(), &SymbolHitEffect::ifChainsAtLeast);
    // Effects made for the symbol are tried before those without one, so its own at 2 chains beats
    // a general one at 4.
    for (const Ref<Symbol> symbol : {info.hitSymbol, Ref<Symbol>()}) {
        for (const SymbolHitEffect& effect : symbolHitEffects) {
            if (effect.ifSymbolMatches == symbol && effect.ifChainsAtLeast <= info.hitChains) return &effect;
        }
    }
    // With no match the head of the sorted list serves, so null comes back only when the list is
    // empty.
    return symbolHitEffects.empty() ? nullptr : &symbolHitEffects.front();
}

Sequence SlotEffectManager::IlluminateLines(float duration, int count) const {
    const Ref<LineManager> lines = slot->lineManager;
    Sequence sequence = Util::Sequence(*slot, duration, [lines] { lines->EffectSwitchAllLines(true, true); });
    sequence.OnComplete([lines] { lines->EffectSwitchAllLines(std::nullopt, true); });
    // Each blink is two passes, there and back: 10 blinks in 2 s make 20 passes of 0.1 s, and the
    // even number ends on the color it began with.
    const float eachWay = Ratio(duration, static_cast<float>(count * 2));
    for (Ref<Line> line : lines->lines) {
        if (!line->image) continue;
        sequence.Join(TweenField(*line->image, &Graphic::color, line->gradientColor(), eachWay)
                          .SetLoops(count * 2, LoopType::Yoyo));
    }
    return sequence;
}

}  // namespace reef
