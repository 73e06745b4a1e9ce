#pragma once

#include "engine/scene/component.h"

namespace reef {

class Graphic;

/// Runs the colour of some graphics along a gradient, over and over, while it is enabled.
class GraphicColorTransition : public Component {
public:
    /// When empty, those of its object and all below it.
    std::vector<Ref<Graphic>> graphics;
    bool useUnscaledTime = false;
    /// Off, the graphics go straight to the end colour.
    bool endlessLoop = true;
    bool invokeCompleteEventOnLoop = true;
    float startDelay = 0;
    /// Seconds for one pass.
    float transitionTime = 1;
    Gradient colorOverTime;
    Event<> eventTransitionComplete;
    bool hasGraphics = true;

    void Stop() { endlessLoop = false; }

    // For listeners of its event.
    void EnableComponent(Ref<Component> component) { component->SetEnabled(true); }
    void DisableComponent(Ref<Component> component) { component->SetEnabled(false); }
    void EnableObject(Ref<GameObject> target) { SetObjectActive(target, true); }
    void DisableObject(Ref<GameObject> target) { SetObjectActive(target, false); }
    void SetObjectActive(Ref<GameObject> target, bool active) { target->SetActive(active); }
    void DestroyObject(Ref<GameObject> target) { Destroy(target); }

    DESCRIBE(GraphicColorTransition,
             FIELDS(graphics, useUnscaledTime, endlessLoop, invokeCompleteEventOnLoop, startDelay, transitionTime,
                    colorOverTime, eventTransitionComplete),
             AT_LEAST(startDelay, 0), AT_LEAST(transitionTime, 0), STATE(hasGraphics),
             OPERATIONS(Stop, EnableComponent, DisableComponent, EnableObject, DisableObject, SetObjectActive,
                        DestroyObject))

private:
    void Created() override { CollectGraphics(); }
    void Enabled() override;
    void Disabled() override { StopAllRoutines(); }

    void CollectGraphics();
    void Show(float fraction);
    Routine Run();
};

}  // namespace reef
