#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Fades or locks its object and all below it. Groups within groups multiply; a disabled one has no effect.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    /// Off, the pointer goes through. On, it does not, even at an alpha of 0.
    bool blocksRaycasts = true;

    void SetAlpha(float value) { alpha = value; }
    void SetInteractable(bool value) { interactable = value; }

    DESCRIBE(CanvasGroup, FIELDS(alpha, interactable, blocksRaycasts), BETWEEN(alpha, 0, 1),
             OPERATIONS(SetAlpha, SetInteractable))
};

}  // namespace reef
