#pragma once

#include "engine/scene/component.h"

namespace reef {

class Animator;
class Selectable;

/// Panels of which one is open at a time. Each has an animator with a flag "Open" and a state "Closed".
class SocialManagerPanel : public Component {
public:
    Ref<Animator> initiallyOpen;

    virtual void OpenPanel(Ref<Animator> panel);
    virtual void CloseCurrent();

    /// The first control below `object` that is active and interactable.
    static Ref<GameObject> FindFirstEnabledSelectable(const GameObject& object);

    DESCRIBE(SocialManagerPanel, FIELDS(initiallyOpen), OPERATIONS(OpenPanel, CloseCurrent))

protected:
    void Enabled() override;

private:
    Routine DeactivateOnceClosed(Ref<Animator> panel);

    Ref<Animator> m_Open;
};

}  // namespace reef
