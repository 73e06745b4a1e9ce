/*
 * Turns a symbol's pay text into numbers and answers which symbols it chains with and what a chain
 * pays. Validate derives pays and minChains from _pays, so it has to run again after that text
 * changes.
 */
#include "game/slots/symbols/symbol.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/scene/data_check.h"
#include "engine/widgets/sprite.h"
#include "game/slots/machine/slot_config.h"
#include "game/slots/machine/util.h"

namespace reef {

REGISTER(Symbol)

void Symbol::CheckData(const DataCheck& check) const {
    check.ExpectBetween(*this, "rowSize", rowSize, 0, SlotConfig::kMostCells);
    // A text that is no list of numbers only leaves the symbol without pays; a pay below nothing would charge.
    const std::vector<int> listed = Util::StringToInts(_pays).value_or(std::vector<int>());
    if (std::ranges::any_of(listed, [](int pay) { return pay < 0; })) {
        check.Refuse(*this, "_pays", fmt::format("pays \"{}\" has a pay below 0", _pays));
    }
}

void Symbol::Validate() {
    pays = Util::StringToInts(_pays).value_or(std::vector<int>());
    const auto firstPay = std::ranges::find_if(pays, [](int pay) { return pay != 0; });
    // A chain length is a position counted from 1: "0,0,5" gives 3. An empty list or one of zeros
    // gives -1.
    minChains = firstPay == pays.end() ? -1 : static_cast<int>(firstPay - pays.begin()) + 1;
}

bool Symbol::CanMatch(const Symbol& other) const {
    // Tested before the wilds, so a wild does not join a scatter, and a scatter does not match
    // even itself.
    if (ignoreThisRound || isScatter() || other.isScatter()) return false;
    return this == &other || isWild() || other.isWild();
}

int Symbol::GetPayAmount(int chains) const {
    // With five pays, a chain of 6 reads the fifth. A chain of 0 or an empty list pays 0.
    const int entry = std::min(chains, static_cast<int>(pays.size()));
    return entry > 0 ? pays[entry - 1] : 0;
}

}  // namespace reef
