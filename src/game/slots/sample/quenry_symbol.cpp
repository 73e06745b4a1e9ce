/*
 * Picks a random line in the current language, or a fixed phrase when that language has none.
 */
#include "game/slots/sample/quenry_symbol.h"

#include "engine/base/random.h"
#include "game/slots/sample/lang.h"

namespace reef {

REGISTER(QuenrySymbol)

std::string QuenrySymbol::GetRandomTalk() const {
    const std::vector<std::string>& talks = Lang::isJP() ? talksJP : talksEN;
    return talks.empty() ? "Mew mew?" : Random::Pick(talks);
}

}  // namespace reef
