#include "game/online/demo/valtor_demo_wordpress.h"

#include "engine/animation/animator.h"
#include "engine/widgets/text.h"
#include "game/online/client/valtor_manager.h"
#include "game/online/client/valtor_platform.h"
#include "game/ui/widgets/screen_parts.h"

namespace reef {

REGISTER(ValtorDemoWordpress)

void ValtorDemoWordpress::UserLogin() {
    if (!AcceptCredentials(loginUsername, loginPassword, loginError)) return;
    WebForm form;
    form.Add("Username", TextOf(loginUsername));
    form.Add("Password", ValtorManager::EncryptMD5(TextOf(loginPassword)));
    ValtorManager& manager = *ValtorManager::instance;
    manager.CallWebservice(manager.GetUrl("extra/login_wordpress.php"), std::move(form),
                           {this, &ValtorDemoWordpress::OnReply});
}

void ValtorDemoWordpress::OnReply(const std::string& text, const std::string& error) {
    const Reply reply{error.empty() ? Json::Parse(text) : Json(), error};
    if (const Json record = reply.payload(); record.isObject()) SignIn(record);

    const bool isSignedIn = ValtorManager::localUser()->authenticated();
    ShowLiterally(loginError, isSignedIn ? "" : reply.error());
    if (isSignedIn) OpenMenu();
}

void ValtorDemoWordpress::SignIn(const Json& record) {
    const auto user = std::make_shared<User>(true);
    user->FromHashtable(record);
    ValtorManager::platform().SetLocalUser(user);
    ShowLiterally(textWordpressUserId, user->platforms.empty() ? "" : user->platforms.front().platformId);
}

}  // namespace reef
