#include "game/online/accounts/social_panels.h"

#include "engine/services/settings.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "game/online/client/user.h"
#include "game/ui/widgets/screen_parts.h"

namespace reef {

REGISTER(SocialPanels)

void SocialPanels::Created() {
    if (leaderboardId.empty()) leaderboardId = Service<Settings>().backend.leaderboardId;
}

bool SocialPanels::IsRegistrationFilledIn() const {
    return !TextOf(registerUsername).empty() && !TextOf(registerPassword).empty() && !TextOf(confirmPassword).empty() &&
           !TextOf(registerEmail).empty();
}

// A plain `User`, whose custom data is empty. Any "Coins" stored now would pass for the account's balance, and a
// player who left before the first save would never get the starting credits.
std::shared_ptr<User> SocialPanels::UserFromRegistration() const {
    auto user = std::make_shared<User>();
    user->userName = TextOf(registerUsername);
    user->password = TextOf(registerPassword);
    user->email = TextOf(registerEmail);
    return user;
}

}  // namespace reef
