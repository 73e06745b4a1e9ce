#pragma once

#include "game/online/demo/valtor_demo_scene.h"

namespace reef {

class Json;

/// Signs in with an account of the blog site that the server is joined to.
class ValtorDemoWordpress : public ValtorDemoScene {
public:
    /// Shows the user's id on that site: nothing for a user without a platform link.
    Ref<Text> textWordpressUserId;

    void UserLogin() override;

    DESCRIBE(ValtorDemoWordpress, FIELDS(textWordpressUserId))

private:
    void OnReply(const std::string& text, const std::string& error);
    void SignIn(const Json& record);
};

}  // namespace reef
