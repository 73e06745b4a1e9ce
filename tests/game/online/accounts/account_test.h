#pragma once

#include <optional>
#include <string>

#include "engine/scene/scenes.h"
#include "engine/services/settings.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "game/core/player_data/player_info.h"
#include "game/online/accounts/user_manager.h"
#include "game/online/client/valtor_manager.h"
#include "game/ui/dialogs/message_dialog.h"
#include "support/local_backend.h"
#include "support/widget_test.h"

namespace reef {

/// The shipped sign-in scene and account screens, before a main menu that holds only the leaderboard.
class AccountTest : public WidgetTest {
protected:
    static constexpr const char* kPassword = "tide-pool-7";

    ~AccountTest() override { Restart(); }

    /// Starts the game anew on the same data folder, with the local back end unless another is given.
    void Launch(const std::string& url = {}, std::string_view scene = "SignIn") {
        Restart({.dataFolder = folder.path()});
        server.emplace(backend::ServerOptions{
            .dataFolder = folder.path(), .clock = [this] { return WorldSeconds(); }, .opensPort = serverOpensPort});
        UseBackend(*server);
        Settings::Backend& settings = Service<Settings>().backend;
        if (!url.empty()) settings.urlRootProduction = settings.urlRootStage = url;
        ProvideDataFile("scenes/main_menu",
                        "objects: [{template: templates/services/scene_services},"
                        " {template: templates/accounts/leaderboard}]");
        ASSERT_TRUE(Service<Scenes>().LoadNow(scene));
    }

    static UserManager& Screens() { return *FindComponent<UserManager>(); }
    static PlayerInfo& Player() { return *FindComponent<PlayerInfo>(); }
    static const std::string& SceneName() { return Service<Scenes>().activeScene().name; }

    /// Long enough for a layout, a reply and a change of scene.
    void Settle() { Step(10); }
    void Press(std::string_view button) {
        Settle();
        Click(button);
        Settle();
    }
    void Enter(std::string_view input, std::string text) {
        Settle();
        On<InputField>(input).SetText(std::move(text));
    }
    std::string Shown(std::string_view label) { return On<Text>(label).text; }
    /// What the open dialog says.
    std::string Dismiss() {
        const std::string message = FindComponent<MessageDialog>()->messageBody->text;
        Press("OK Button");
        return message;
    }

    void Register(const std::string& name) {
        Press("Register Button");
        Enter("Register Username Input", name);
        Enter("Register Password Input", kPassword);
        Enter("Register Confirm Input", kPassword);
        Enter("Register Email Input", name + "@reef.example");
        Press("Create Account Button");
    }
    void SignIn(const std::string& name, const std::string& password = kPassword) {
        Enter("Username Input", name);
        Enter("Password Input", password);
        Press("Sign In Button");
    }
    void Join(const std::string& name) {
        Register(name);
        SignIn(name);
        ASSERT_EQ(SceneName(), "MainMenu");
    }
    void SignOut() {
        Screens().StartRoutine(Screens().LogOutPlayer(false));
        Press("Yes Button");
        ASSERT_TRUE(RunUntil([] { return SceneName() == "SignIn"; }, 2));
    }

    ScratchFolder folder;
    /// For tests of what other programs of the machine can do through a port, which the game itself never opens.
    bool serverOpensPort = false;
    std::optional<backend::LocalServer> server;
};

}  // namespace reef
