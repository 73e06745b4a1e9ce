#pragma once

#include "engine/services/web_client.h"
#include "game/online/client/valtor_manager.h"
#include "game/online/client/valtor_platform.h"
#include "support/http_peer.h"
#include "support/world_test.h"

namespace reef {

/// A result reply that carries a record as JSON text.
inline std::string SuccessWith(const std::string& record) {
    return Json(Json::Object{{"success", true}, {"message", record}}).Dump();
}

/// The account server's client, talking to a scripted peer.
class ClientTest : public WorldTest {
protected:
    static constexpr char kToken[] = "t0ken-of-marlin";
    static constexpr char kDigestOfPw[] = "8fe4c11451281c094a6578e6ddbf5eed";

    static ValtorPlatform& platform() { return ValtorManager::platform(); }
    static User& me() { return *ValtorManager::localUser(); }

    /// A manager that has had the server's information.
    ValtorManager& Connect(const std::string& fields = "pingIntervalSeconds: 0") {
        peer.Answer({R"({"Version": "2.1.8"})"});
        auto& manager = Make<ValtorManager>("urlRootProduction: '" + peer.url() + "game', " + fields);
        EXPECT_TRUE(RunUntil(ValtorManager::isInitialized));
        return manager;
    }

    /// Makes marlin, whose id is 7, the signed-in user.
    static void SignIn() {
        auto user = std::make_shared<User>(true);
        user->FromHashtable(Json::Object{{"Id", 7}, {"Username", "marlin"}, {"GUID", kToken}});
        platform().SetLocalUser(user);
    }

    /// The form's fields, decoded, as "name=value name=value".
    static std::string FormOf(const PeerRequest& request) {
        std::string text;
        for (const auto& [name, value] : request.form()) text += (text.empty() ? "" : " ") + name + "=" + value;
        return text;
    }

    HttpPeer peer;
};

}  // namespace reef
