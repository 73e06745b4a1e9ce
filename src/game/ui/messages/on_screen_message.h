#pragma once

#include "engine/scene/component.h"

namespace reef {

class Animation;
class Text;

/// A label that removes itself when its animation has ended. Without an animation it stays.
class OnScreenMessage : public Component {
public:
    Ref<Text> messageTextField;
    Ref<Animation> anim;

    void SetMessage(const std::string& message);

    DESCRIBE(OnScreenMessage, STATE(messageTextField, anim), OPERATIONS(SetMessage))

private:
    void Created() override;
    void Started() override;
    void Update() override;
};

}  // namespace reef
