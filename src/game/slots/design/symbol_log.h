#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace reef {

class CustomSlot;
class HitInfo;
class Symbol;
struct SymbolGen;

/// What one symbol has won in a simulation.
class SymbolLog {
public:
    static constexpr int maxLoggedChains = 9;

    std::string name;
    Ref<Symbol> symbol;
    std::int64_t hits = 0;
    std::int64_t income = 0;
    /// The cells that it has on all strips together.
    std::int64_t count = 0;
    /// Hits by the length of their chain; the last entry also counts the longer ones.
    std::array<std::int64_t, maxLoggedChains + 1> chainMap{};

    /// To two decimals. Both give 0 when `b` is.
    static std::string Ratio(std::int64_t a, std::int64_t b);
    static std::string Percentage(std::int64_t a, std::int64_t b, int round);

    void LogHit(int chains, std::int64_t credits);
};

/// What a whole machine has won and cost in a simulation, and the report of it.
class SymbolGenLog : public SymbolLog {
public:
    std::int64_t spins = 0;
    std::int64_t totalCost = 0;
    std::int64_t freeSpins = 0;
    std::int64_t bonuses = 0;
    /// The rounds played on the bonus machine, and their share of `income`.
    std::int64_t bonusGames = 0;
    std::int64_t bonusGameIncome = 0;
    std::vector<SymbolLog> symbolLogs;
    std::string summary;
    std::string warning;

    explicit SymbolGenLog(const CustomSlot& slot);

    std::int64_t balance() const { return income - totalCost; }

    /// `credits` is what the hit has paid in the end.
    void LogHit(const HitInfo& hit, std::int64_t credits);
    /// Writes `summary` and `warning`.
    void ProcessResult(const SymbolGen& gen);
    void Warn(const std::string& text);

private:
    void ListSymbols(const SymbolGen& gen);
    std::string ProcessChainMap(const SymbolLog& log) const;
    void WarnOfMissingChains(int reelCount);
};

}  // namespace reef
