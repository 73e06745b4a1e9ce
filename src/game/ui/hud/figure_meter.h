#pragma once

#include "engine/scene/component.h"

namespace reef {

class Camera;
class Canvas;
class CanvasGroup;
class PlayerManager;
class Text;

/// What the two meters share: a label, and a canvas that may float in the world and fade away.
class FigureMeter : public Component {
public:
    enum class TextFieldType { None, RichText, KaleoText };

    /// Which of the two labels is written.
    TextFieldType textFieldType = TextFieldType::None;
    Ref<Text> richTextField;
    Ref<Text> kaleoTextField;
    bool useWorldSpace;
    /// Not used: a meter that is shown is so at once.
    float fadeInTime = 0.25f;
    /// Its first value is the alpha of the canvas group from creation on.
    Curve fadeInCurve = Curve::Linear(0, 1);
    float fadeOutTime = 2;
    Curve fadeOutCurve = Curve::Linear(1, 0);

    // The nearest on its object or above.
    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    Ref<Camera> camera;
    Ref<PlayerManager> playerManager;

    DESCRIBE(FigureMeter,
             FIELDS(textFieldType, richTextField, kaleoTextField, useWorldSpace, fadeInTime, fadeInCurve, fadeOutTime,
                    fadeOutCurve),
             AT_LEAST(fadeInTime, 0), AT_LEAST(fadeOutTime, 0), STATE(canvas, canvasGroup, camera, playerManager))

protected:
    explicit FigureMeter(bool inWorld) : useWorldSpace(inWorld) {}

    void Created() override;

    Ref<Text> textField() const;
    void FindCamera();
    void TurnFromCamera();
    void Show();
    /// Does nothing more until the meter has been shown again.
    void FadeOutOnce();

private:
    void SetShown(bool shown);
    Routine FadeOut();

    bool hasBegunToFade = false;
    Task fading;
};

}  // namespace reef
