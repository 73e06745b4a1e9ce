#pragma once

#include "engine/scene/component.h"

namespace reef {

class Camera;
class Text;

/// A label in the world that rises, changes colour and is gone, such as the damage of a hit.
class FlyText : public Component {
public:
    float duration = 1;
    /// Upward, in units a second.
    float speed = 0.5f;
    Ref<Text> textMesh;
    Gradient colorOverTime;
    float startTime = 0;
    Ref<Camera> camera;

    void SetText(const std::string& value, bool emphasize);
    /// Recolours both ends of `colorOverTime` too, but keeps their alpha.
    void SetColor(Color color);

    DESCRIBE(FlyText, FIELDS(duration, speed, textMesh, colorOverTime), AT_LEAST(duration, 0), STATE(startTime, camera),
             OPERATIONS(SetText, SetColor))

private:
    void Created() override;
    void Started() override;

    Routine Fly();
};

}  // namespace reef
