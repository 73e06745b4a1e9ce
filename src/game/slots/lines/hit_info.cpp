/*
 * Decides whether a line or a scatter has won, and gathers the holders that show it. In play,
 * ProcessHitCheck copies the visible symbols into a SymbolWindow, evaluates that, collects the
 * holders and hands itself to the machine. Evaluate needs just a window, so it also works without
 * any holders. Lines are read as a chain from the first reel, scatters by a count over the whole
 * window.
 */
#include "game/slots/lines/hit_info.h"

#include <algorithm>

#include "game/slots/lines/line.h"
#include "game/slots/lines/line_manager.h"
#include "game/slots/lines/symbol_window.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/reels/row.h"
#include "game/slots/reels/symbol_holder.h"
#include "game/slots/symbols/symbol.h"

namespace reef {
namespace {

SymbolWindow ShownBy(const CustomSlot& slot) {
    SymbolWindow window(slot.reelCount(), slot.config.rows, slot.config.hiddenTopRows);
    for (int row = window.topRow(); row < window.endRow(); ++row) {
        for (int reel = 0; reel < window.reelCount(); ++reel) {
            window.Set(reel, row, *slot.rows.at(row)->holders.at(reel)->symbol());
        }
    }
    return window;
}

// Guards the indexing in ParseChains: path[0] must exist, and each row must lie inside the window.
bool CrossesEveryReel(std::span<const int> path, const SymbolWindow& window) {
    if (path.empty() || std::ssize(path) != window.reelCount()) return false;
    return std::ranges::all_of(path, [&](int row) { return window.Shows(row); });
}

}  // namespace

HitInfo::HitInfo(CustomSlot& slot, Ref<Line> line, Ref<Symbol> symbol) : line(line), hitSymbol(symbol), slot(slot) {}

bool HitInfo::isLineEnabled() const { return line && line->isLineEnabled; }

// isHit_ is tested first because a line's hitSymbol is null until ParseChains has found one.
bool HitInfo::isHit() const { return isHit_ && (hitSymbol->isScatter() || isLineEnabled()); }

void HitInfo::Reset() {
    isHit_ = false;
    hitChains = 0;
}

bool HitInfo::ProcessHitCheck() {
    // The flag is set whatever the outcome, so a second call returns false even after a hit and
    // cannot pay twice.
    if (std::exchange(isProcessed, true) || !Evaluate(ShownBy(*slot))) return false;
    CollectHolders();
    slot->ProcessHit(*this);
    return true;
}

bool HitInfo::Evaluate(const SymbolWindow& window) {
    Reset();
    if (const Line* payLine = line.Get()) {
        ParseChains(window, payLine->paths);
    } else {
        CountScatters(window);
    }
    return isHit();
}

void HitInfo::CountScatters(const SymbolWindow& window) {
    const Symbol& scatter = *hitSymbol;
    hitChains = static_cast<int>(std::ranges::count(window.symbols(), &scatter));
    isHit_ = scatter.PaysFor(hitChains);
}

void HitInfo::ParseChains(const SymbolWindow& window, std::span<const int> path) {
    if (!CrossesEveryReel(path, window)) return;

    // A leading wild gives way to the first symbol that is not wild. For wild, wild, A, A, B,
    // where the wild matches A and B does not, the chain symbol becomes A on the third reel and
    // hitChains ends at 4.
    Symbol* chainSymbol = &window.at(0, path[0]);
    for (; hitChains < window.reelCount(); ++hitChains) {
        Symbol& next = window.at(hitChains, path[hitChains]);
        if (!next.CanMatch(*chainSymbol)) break;
        if (chainSymbol->isWild() && !next.isWild()) chainSymbol = &next;
    }
    hitSymbol = chainSymbol;
    if (!chainSymbol->PaysFor(hitChains)) return;

    if (slot->config.advanced.alternativeLineCheck) {
        const std::span<const int> chain = path.first(hitChains);
        if (!ValidateAlternativeLine(window, chain)) return;
        slot->lineManager->allHitHolders.push_back(chain);
    }
    isHit_ = true;
}

bool HitInfo::ValidateAlternativeLine(const SymbolWindow& window, std::span<const int> chain) const {
    // hitChains is also the index of the first reel past the chain. Any matching symbol there
    // means that another path makes a longer chain; a chain over all reels skips this loop.
    for (int row = window.topRow(); hitChains < window.reelCount() && row < window.endRow(); ++row) {
        if (window.at(hitChains, row).CanMatch(*hitSymbol)) return false;
    }
    // With 1,1,0,2 already paid, the chain 1,1,0 is refused as its beginning; a paid 1,1 does not
    // block it.
    return std::ranges::none_of(slot->lineManager->allHitHolders, [&](std::span<const int> paid) {
        return paid.size() >= chain.size() && std::ranges::equal(paid.first(chain.size()), chain);
    });
}

void HitInfo::CollectHolders() {
    if (line) {
        holders = line->GetHoldersOnPath();
    } else {
        holders = slot->GetVisibleHolders();
        std::erase_if(holders, [this](Ref<SymbolHolder> holder) { return holder->symbol() != hitSymbol; });
    }
    // Holders on a line come in reel order, so the first hitChains of them are the chain.
    hitHolders.assign(holders.begin(), holders.begin() + hitChains);
}

}  // namespace reef
