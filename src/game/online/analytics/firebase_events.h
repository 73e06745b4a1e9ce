#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/event.h"

namespace reef {

/// The hub on which the game reports its use, without knowing who records it.
struct FirebaseEvents {
    /// With the account's id, as is `accountLogin`.
    static inline Event<std::int64_t> accountRegister;
    static inline Event<> appFirstStart;
    static inline Event<> appStart;
    static inline Event<> appExit;
    /// In real seconds.
    static inline Event<float> appTotalSessionTime;
    static inline Event<std::int64_t> accountLogin;
    static inline Event<> guestLogin;
    static inline Event<int> modeSelection;
    static inline Event<const std::string&> purchaseCurrency;
    static inline Event<const std::string&> purchaseCurrencyItem;
    /// With the video's tier, from 0.
    static inline Event<int> rewardedAdStarted;
    static inline Event<int> rewardedAdViewed;
};

}  // namespace reef
