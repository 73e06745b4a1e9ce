#pragma once

#include "engine/scene/component.h"

namespace reef {

class CanvasGroup;

/// Fades a screen along a curve each time it is enabled.
class CanvasGroupTransition : public Component {
public:
    /// Switches on the canvas of its own object when a run begins.
    bool enableCanvasOnStart = true;
    /// Unless set, the nearest on its object or above.
    Ref<CanvasGroup> canvasGroup;
    bool enableCanvasGroupOnStart = true;
    bool useUnscaledTime = true;
    float transitionDelay = 0;
    /// The alpha at each fraction of the fade.
    Curve alphaCurve = Curve::Linear(0, 1);
    float transitionTime = 0.5f;
    Event<> onTransitionCompelte;
    float currentTime = 0;
    bool hasStarted = false;

    /// Jumps to a fraction of the running fade.
    void SetEval(float fraction) { currentTime = transitionTime * fraction; }
    void DestroyObject(Ref<GameObject> target) { Destroy(target); }

    DESCRIBE(CanvasGroupTransition,
             FIELDS(enableCanvasOnStart, canvasGroup, enableCanvasGroupOnStart, useUnscaledTime, transitionDelay,
                    alphaCurve, transitionTime, onTransitionCompelte),
             AT_LEAST(transitionDelay, 0), AT_LEAST(transitionTime, 0), STATE(currentTime, hasStarted),
             OPERATIONS(SetEval, DestroyObject), BETWEEN(alphaCurve, 0, 1))

private:
    void Created() override;
    void Enabled() override;
    void Started() override;
    void Disabled() override { StopAllRoutines(); }

    Routine Run();
};

/// Lets a button run the fade of another object.
class EnableCanvasGroupTransition : public Component {
public:
    Ref<GameObject> canvasGroupObject;

    void EnableCanvasGroup() { canvasGroupObject->GetComponent<CanvasGroupTransition>()->SetEnabled(true); }

    DESCRIBE(EnableCanvasGroupTransition, FIELDS(canvasGroupObject), OPERATIONS(EnableCanvasGroup))
};

}  // namespace reef
