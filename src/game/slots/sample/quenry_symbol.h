#pragma once

#include "game/slots/symbols/symbol.h"

namespace reef {

/// A symbol that has something to say when it wins.
class QuenrySymbol : public Symbol {
public:
    std::vector<std::string> talksJP;
    std::vector<std::string> talksEN;

    std::string GetRandomTalk() const;

    DESCRIBE(QuenrySymbol, FIELDS(talksJP, talksEN))
};

}  // namespace reef
