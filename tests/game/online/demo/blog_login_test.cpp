#include "engine/services/settings.h"
#include "engine/widgets/text.h"
#include "game/online/client/valtor_manager.h"
#include "game/online/demo/valtor_demo_wordpress.h"
#include "support/http_peer.h"
#include "support/world_test.h"

namespace reef {
namespace {

/// The local server has no blog site, so its links and its odd replies are played by a peer.
class BlogLoginTest : public WorldTest {
protected:
    void LogIn(PeerReply reply) {
        Restart();
        peer.Answer({R"({"success": true, "message": "{}"})"});
        Service<Settings>().backend.urlRootProduction = peer.url();
        Build(R"(
- name: Screen
  components:
    ValtorManager:
    ValtorDemoWordpress: {loginUsername: Name, loginPassword: Secret, loginError: Status, panelMenu: Menu, textWordpressUserId: Id}
  children:
    - {name: Name, components: {InputField: {text: marlin}}}
    - {name: Secret, components: {InputField: {text: password}}}
    - {name: Status, components: {Text: {}}}
    - {name: Id, components: {Text: {}}}
    - {name: Menu, active: false, components: {Animator: {}}}
)");
        ASSERT_TRUE(RunUntil(ValtorManager::isInitialized));
        peer.Answer(std::move(reply));
        On<ValtorDemoWordpress>("Screen").UserLogin();
        ASSERT_EQ(On<Text>("Status").text, "Loading...");
        Step(3);
    }

    HttpPeer peer;
};

TEST_F(BlogLoginTest, SendsTheDigestOfThePasswordAndShowsTheLinkedId) {
    const Json record =
        Json::Parse(R"({"Id": 7, "Username": "marlin", "Platforms": [{"PlatformKey": "blog", "PlatformId": "42"}]})");
    LogIn({Json(Json::Object{{"success", true}, {"message", record.Dump()}}).Dump()});

    EXPECT_EQ(peer.last().target, "/extra/login_wordpress.php");
    EXPECT_EQ(peer.last().Field("Username"), "marlin");
    EXPECT_EQ(peer.last().Field("Password"), "5f4dcc3b5aa765d61d8327deb882cf99");
    EXPECT_EQ(ValtorManager::localUser()->idLong, 7);
    EXPECT_EQ(On<Text>("Id").text, "42");
    EXPECT_EQ(On<Text>("Status").text, "");
    EXPECT_TRUE(Object("Menu").activeSelf());
}

TEST_F(BlogLoginTest, NobodyIsSignedInByABadReply) {
    const std::pair<PeerReply, std::string> cases[] = {
        {{R"({"success": false, "message": "No such reader"})"}, "No such reader"},
        {{R"({"success": true, "message": "{\"Id\": 7}"})", 500}, "500"},
        {{R"({"success": true, "message": "not a record"})"}, ""},
        {{"<html>"}, ""},
    };
    for (const auto& [reply, shown] : cases) {
        SCOPED_TRACE(reply.body);
        LogIn(reply);
        EXPECT_FALSE(ValtorManager::localUser()->authenticated());
        EXPECT_FALSE(Object("Menu").activeSelf());
        EXPECT_THAT(On<Text>("Status").text, testing::AllOf(testing::HasSubstr(shown), testing::Ne("Loading...")));
    }
}

}  // namespace
}  // namespace reef
