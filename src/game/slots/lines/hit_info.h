#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/tween/tween.h"

namespace reef {

class CustomSlot;
class Line;
class Symbol;
class SymbolHolder;
class SymbolWindow;

/// What one line, or one scatter symbol, comes to in one round.
class HitInfo : public std::enable_shared_from_this<HitInfo> {
public:
    /// Along the whole line, or those that show the scatter.
    std::vector<Ref<SymbolHolder>> holders;
    /// Those of them that make up the chain.
    std::vector<Ref<SymbolHolder>> hitHolders;
    /// Its effect, to which a listener of `onProcessHit` may add.
    Sequence sequence;
    bool isSequencePlayed = false;
    /// Empty for a scatter.
    Ref<Line> line;
    Ref<Symbol> hitSymbol;
    /// The length of the chain, or the number of scatters.
    int hitChains = 0;
    /// As in the pay table, before the bet.
    int payout = 0;
    Ref<CustomSlot> slot;
    bool isProcessed = false;

    HitInfo() = default;
    HitInfo(CustomSlot& slot, Ref<Line> line, Ref<Symbol> symbol);

    bool isLineEnabled() const;
    bool isHit() const;

    /// Evaluates what the reels show, once, and has the machine pay a hit. Returns whether there was one.
    bool ProcessHitCheck();
    /// The rule by which both play and the simulator pay. Returns `isHit()`.
    bool Evaluate(const SymbolWindow& window);
    void Reset();

private:
    void CountScatters(const SymbolWindow& window);
    void ParseChains(const SymbolWindow& window, std::span<const int> path);
    /// Refuses a chain that a longer one will pay for, or that has been paid already.
    bool ValidateAlternativeLine(const SymbolWindow& window, std::span<const int> chain) const;
    void CollectHolders();

    bool isHit_ = false;
};

}  // namespace reef
