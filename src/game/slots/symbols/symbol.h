#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace reef {

class Animator;
class Sprite;

/// One kind of picture on the reels, with its rules. It goes by the name of its object.
class Symbol : public Component {
public:
    /// What its pays count: credits, free spins, bonus rounds, or whatever the game makes of them.
    enum class PayType { Normal, FreesSpin, Bonus, Custom };
    enum class MatchType { Normal, Wild, Scatter, Custom };

    /// Lends its controller to the holders that show the symbol.
    Ref<Animator> animator;
    AssetRef<Sprite> sprite;
    AssetRef<Sprite> backgroundSprite;
    /// The rows that it covers, from 2 on.
    int rowSize = 0;
    /// The pay for a chain of one, of two, and so on.
    std::string _pays = "0,0,0,0,0";
    PayType payType = PayType::Normal;
    MatchType matchType = MatchType::Normal;
    /// Its weight when symbols are drawn.
    float frequency = 50;
    int minCountPerReel = 0;

    std::vector<int> pays;
    /// The shortest chain that pays; -1 when none does.
    int minChains = -1;
    bool ignoreThisRound = false;

    const std::string& name() const { return gameObject().name; }
    bool isMRS() const { return rowSize >= 2; }
    bool isWild() const { return matchType == MatchType::Wild; }
    bool isScatter() const { return matchType == MatchType::Scatter; }
    bool PaysFor(int chains) const { return minChains != -1 && chains >= minChains; }

    void Validate();
    /// Whether this symbol, on a reel, extends a chain of `other`.
    virtual bool CanMatch(const Symbol& other) const;
    /// A chain longer than the pay list pays its last entry.
    virtual int GetPayAmount(int chains) const;
    int GetMaxPay() const { return pays.empty() ? 0 : pays.back(); }

    DESCRIBE(Symbol,
             FIELDS(animator, sprite, backgroundSprite, rowSize, _pays, payType, matchType, frequency, minCountPerReel),
             AT_LEAST(frequency, 0), AT_LEAST(minCountPerReel, 0), STATE(pays, minChains, ignoreThisRound),
             AT_LEAST(rowSize, 0))

private:
    void CheckData(const DataCheck& check) const override;
};

}  // namespace reef
