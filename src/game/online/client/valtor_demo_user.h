#pragma once

#include "game/online/client/user.h"

namespace reef {

/// The user that the game signs in with: mirrors a count of coins into the custom data.
class ValtorDemoUser : public User {
public:
    std::string myProperty1;
    int myProperty2 = 0;

    ValtorDemoUser() { SetCoins(0); }

    int coins() const { return coins_; }
    void SetCoins(int coins) {
        coins_ = coins;
        customData.Set("Coins", coins);
    }

    void FromHashtable(const Json& table) override {
        User::FromHashtable(table);
        ReadField(customData["Coins"], coins_);
    }

private:
    int coins_ = 0;
};

}  // namespace reef
