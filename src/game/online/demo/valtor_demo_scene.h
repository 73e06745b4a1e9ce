#pragma once

#include <string>

#include "game/online/accounts/social_manager_panel.h"

namespace reef {

class InputField;
class Text;

/// The demonstration's stack of panels, which works as that of the account screens does.
class ValtorDemoPanel : public SocialManagerPanel {
public:
    DESCRIBE(ValtorDemoPanel)
};

/// A demonstration screen that begins with a login and leads to a menu.
class ValtorDemoScene : public ValtorDemoPanel {
public:
    Ref<InputField> loginUsername;
    Ref<InputField> loginPassword;
    Ref<Text> loginError;
    Ref<Animator> panelMenu;

    void OpenMenu() { OpenPanel(panelMenu); }
    virtual void UserLogin();
    virtual void UserLogout();
    virtual void OnUserLogin(bool success, const std::string& error);

    DESCRIBE(ValtorDemoScene, FIELDS(loginUsername, loginPassword, loginError, panelMenu),
             OPERATIONS(OpenMenu, UserLogin, UserLogout))

protected:
    void Enabled() override;

    /// Whether both are filled in. `status` asks for them, or says that the request is on its way.
    static bool AcceptCredentials(Ref<InputField> name, Ref<InputField> password, Ref<Text> status);
};

/// A login in front of a shop that has nothing to sell.
class ValtorDemoShop : public ValtorDemoScene {
public:
    DESCRIBE(ValtorDemoShop)
};

}  // namespace reef
