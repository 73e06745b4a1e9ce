#include "game/online/demo/valtor_demo_scene.h"

#include "engine/animation/animator.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "game/online/accounts/feature_panels.h"
#include "game/online/client/valtor_manager.h"
#include "game/online/client/valtor_platform.h"
#include "game/ui/widgets/screen_parts.h"

namespace reef {

REGISTER(ValtorDemoPanel, ValtorDemoScene, ValtorDemoShop)

void ValtorDemoScene::Enabled() {
    ValtorDemoPanel::Enabled();
    Log::Info("Valtor Client Version: {}", ValtorManager::VALTOR_VERSION);
}

bool ValtorDemoScene::AcceptCredentials(Ref<InputField> name, Ref<InputField> password, Ref<Text> status) {
    const bool isFilledIn = !TextOf(name).empty() && !TextOf(password).empty();
    ShowLiterally(status, isFilledIn ? FeaturePanels::kLoading : "Enter your credentials");
    return isFilledIn;
}

void ValtorDemoScene::UserLogin() {
    if (!AcceptCredentials(loginUsername, loginPassword, loginError)) return;
    ValtorManager::platform().Authenticate(TextOf(loginUsername), TextOf(loginPassword),
                                           {this, &ValtorDemoScene::OnUserLogin});
}

void ValtorDemoScene::OnUserLogin(bool success, const std::string& error) {
    if (!success) return ShowLiterally(loginError, "Login failed: " + error);
    ShowLiterally(loginError, "");
    Fill(loginUsername, "");
    Fill(loginPassword, "");
    OpenMenu();
}

void ValtorDemoScene::UserLogout() { ValtorManager::platform().Logout(); }

}  // namespace reef
