#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/services/json.h"
#include "engine/services/social.h"

namespace reef {

class Texture;

/// An account elsewhere that is linked to one here.
struct ProfilePlatform {
    std::string platformKey;
    std::string platformId;

    void FromHashtable(const Json& table);
};

/// What the server tells about any user.
class Profile : public SocialProfile {
public:
    std::int64_t idLong = 0;
    /// The server sends none.
    std::shared_ptr<Texture> image;
    std::string sessionToken;
    std::optional<DateTime> lastSeen;
    std::vector<ProfilePlatform> platforms;
    std::string email;
    /// The account's own table, which holds the saved game: `customData["Coins"].ToInt()`,
    /// `customData.Set("Coins", 10)`, `Has`, `Remove`, `members`.
    Json customData = Json::Object();

    std::string id() const override { return std::to_string(idLong); }
    /// Whether it is among the friends that the signed-in user has loaded.
    bool isFriend() const override;
    UserState state() const override;

    /// Does nothing when the text is not a JSON object.
    void FromJson(std::string_view text);
    /// What the record does not mention stays as it is.
    virtual void FromHashtable(const Json& table);
};

}  // namespace reef
