#pragma once

#include "engine/widgets/focus_scope.h"
#include "engine/widgets/selectable.h"

namespace reef {

class RectTransform;

/// A handle that slides along its parent: 0 is the left or the bottom, 1 the right or the top.
class Scrollbar : public Selectable, public DragListener, public NudgeListener {
public:
    bool vertical = true;
    /// Writing it tells nobody.
    float value = 0;
    /// The handle's share of the track.
    float size = 0.2f;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    /// Keeps it within 0 to 1, and raises `onValueChanged` on a change.
    void SetValue(float wanted);

    DESCRIBE(Scrollbar, FIELDS(vertical, value, size, handleRect, onValueChanged), BETWEEN(size, 0, 1),
             OPERATIONS(SetValue), BETWEEN(value, 0, 1))

private:
    void ShowValue() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool OnNudge(Vector2 direction) override;

    float FractionAt(const PointerEvent& event) const;

    /// Where on the handle it was taken, from its start, as a fraction of the track.
    float grip = 0;
};

}  // namespace reef
