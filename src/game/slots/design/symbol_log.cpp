/*
 * Counts hits and credits during a simulation, for the whole machine and for each of its symbols,
 * and turns them into a text report. The machine's log is itself a SymbolLog, so a hit is booked
 * in its base totals and again in the entry of the winning symbol. ProcessResult belongs after the
 * last spin: it starts `summary` afresh and appends to it section by section, while chains that
 * never came up go to `warning`.
 */
#include "game/slots/design/symbol_log.h"

#include <algorithm>

#include "engine/base/format.h"
#include "game/slots/lines/hit_info.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/reels/reel.h"
#include "game/slots/symbols/symbol.h"
#include "game/slots/symbols/symbol_manager.h"

namespace reef {
namespace {

constexpr std::string_view kSymbolRow = "{0,-20} {1,-12} {2,-50}";

double Quotient(std::int64_t a, std::int64_t b) { return b == 0 ? 0 : static_cast<double>(a) / static_cast<double>(b); }

/// What the spins given in a mode were worth.
std::string WorthOf(std::int64_t spins, const SlotMode& mode, const SymbolGen& gen) {
    // With 20 lines at 3 each in the default mode and at 1 in this one, 10 spins save 400 and cost
    // 200, a profit of 200.
    const std::int64_t saved = spins * gen.NewCostPerSpin(mode);
    const std::int64_t cost = spins * gen.CostPerSpin(mode);
    return Format("  Cost saved: {0}  Cost: {1}  Profit: {2}", saved, cost, saved - cost);
}

std::int64_t SortKey(const SymbolLog& log, SymbolGen::SortMode mode) {
    if (mode == SymbolGen::SortMode::Profit) return log.income;
    // `None` does not get here, since ProcessResult leaves out the list for it.
    return mode == SymbolGen::SortMode::Hits ? log.hits : log.count;
}

}  // namespace

std::string SymbolLog::Ratio(std::int64_t a, std::int64_t b) { return FormatNumber(Quotient(a, b), "0.##"); }

std::string SymbolLog::Percentage(std::int64_t a, std::int64_t b, int round) {
    // Integer division cuts the fraction off: 2 of 3 is 66% here, but 66.67% with a `round` of 2.
    if (round < 1) return std::to_string(b == 0 ? 0 : a * 100 / b) + "%";
    return FormatNumber(Quotient(a * 100, b), "0." + std::string(round, '#')) + "%";
}

void SymbolLog::LogHit(int chains, std::int64_t credits) {
    ++hits;
    income += credits;
    // The chain length is the index itself, so it must not be negative; a chain of 12 lands in
    // entry 9.
    ++chainMap[std::min(chains, maxLoggedChains)];
}

SymbolGenLog::SymbolGenLog(const CustomSlot& slot) {
    for (Ref<Symbol> kind : slot.symbolManager->symbols) {
        SymbolLog& log = symbolLogs.emplace_back();
        log.name = kind->name();
        log.symbol = kind;
        // Reads the strips without any mode's swaps, so a symbol that appears only through a swap
        // has a count of 0 and may still have hits.
        for (Ref<Reel> reel : slot.reels) log.count += std::ranges::count(reel->symbols, kind);
    }
}

void SymbolGenLog::LogHit(const HitInfo& hit, std::int64_t credits) {
    // The class name is needed, because this method hides the base one of the same name.
    SymbolLog::LogHit(hit.hitChains, credits);
    const auto own = std::ranges::find(symbolLogs, hit.hitSymbol, &SymbolLog::symbol);
    // A symbol without an entry still counts in the machine's totals.
    if (own != symbolLogs.end()) own->LogHit(hit.hitChains, credits);
    // Taken from `payout`, since `credits` is 0 for a hit that pays in spins.
    if (hit.hitSymbol->payType == Symbol::PayType::FreesSpin) freeSpins += hit.payout;
    if (hit.hitSymbol->payType == Symbol::PayType::Bonus) bonuses += hit.payout;
}

void SymbolGenLog::ProcessResult(const SymbolGen& gen) {
    const SlotModeManager& modes = gen.slot->modes;
    summary = Format("Summary   ( Result of {0} spins )\n", spins);
    // An income of 950 against a cost of 1000 gives a win rate of 0.95 and a balance of -50; the
    // return further down is the same quotient as 95%.
    summary += Format("Win rate:  {0}    ( Final balance: {1} )\n", Ratio(income, totalCost), balance());
    summary += Format("Hit rate:  {0}   ( Total Hits: {1} )\n", Ratio(hits, spins), hits);
    summary += Format("FreeSpins:  {0}   ( Total FreeSpins: {1} ){2}\n", Ratio(freeSpins, spins), freeSpins,
                      WorthOf(freeSpins, modes.freeSpinMode, gen));
    summary += Format("Bonuses:  {0}   ( Total Bonuses: {1} ){2}\n", Ratio(bonuses, spins), bonuses,
                      WorthOf(bonuses, modes.bonusMode, gen));
    if (bonusGames > 0) {
        summary += Format("Bonus games:  {0}   ( Paid: {1} of the cost )\n", bonusGames,
                          Percentage(bonusGameIncome, totalCost, 2));
    }
    summary += Format("Return:  {0}\n", Percentage(income, totalCost, 2));
    if (gen.setting.sortMode != SymbolGen::SortMode::None) ListSymbols(gen);
    WarnOfMissingChains(gen.slot->reelCount());
}

void SymbolGenLog::ListSymbols(const SymbolGen& gen) {
    // Largest first, with ties left in their former order. This reorders the entries themselves,
    // which LogHit allows for by finding them by symbol.
    std::ranges::stable_sort(symbolLogs, std::greater(),
                             [&](const SymbolLog& log) { return SortKey(log, gen.setting.sortMode); });
    summary += "\n[Symbol]    -    [Profit]    -    [Hits]\n";
    for (const SymbolLog& log : symbolLogs) {
        const std::string label = gen.setting.showSymbolCounts ? Format("{0} ({1})", log.name, log.count) : log.name;
        const std::string row = Format(kSymbolRow, label, Percentage(log.income, income, 2), ProcessChainMap(log));
        summary += Format("{0}\n", Trim(row));
    }
}

std::string SymbolGenLog::ProcessChainMap(const SymbolLog& log) const {
    // The first figure is the symbol's share of all hits, the later ones are shares of its own: 40
    // of 200 hits show 20%, and 10 of those 40 at three chains show [x3] 25%.
    std::string text = Format("{0,-8}", Percentage(log.hits, hits, 2));
    for (int chains = 1; chains <= maxLoggedChains; ++chains) {
        if (log.chainMap[chains] == 0) continue;
        text += Format("  [x{0}] {1,-6}", chains, Percentage(log.chainMap[chains], log.hits, 1));
    }
    return text;
}

void SymbolGenLog::WarnOfMissingChains(int reelCount) {
    for (const SymbolLog& log : symbolLogs) {
        // The longest chain that can both be paid and be seen: a symbol with 5 pays on 3 reels is
        // checked at 3.
        const int longest = std::min({static_cast<int>(log.symbol->pays.size()), reelCount, maxLoggedChains});
        if (!log.symbol->PaysFor(longest) || log.chainMap[longest] > 0) continue;
        Warn(Format("{0} never scored max chains[x{1}]", log.name, longest));
    }
}

void SymbolGenLog::Warn(const std::string& text) { warning += warning.empty() ? text : "\n" + text; }

}  // namespace reef
