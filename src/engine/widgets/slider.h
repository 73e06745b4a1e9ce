#pragma once

#include "engine/widgets/focus_scope.h"
#include "engine/widgets/selectable.h"

namespace reef {

class RectTransform;

/// A number within a range, rising from left to right. One that is not interactable serves as a meter.
class Slider : public Selectable, public DragListener, public NudgeListener {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Writing it tells nobody.
    float value = 0;
    /// The one spans its parent up to the value, and the other stands at the value on its parent.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    /// Keeps it within the range, and raises `onValueChanged` on a change.
    void SetValue(float wanted);
    float normalizedValue() const { return InverseLerp(minValue, maxValue, value); }

    DESCRIBE(Slider, FIELDS(minValue, maxValue, wholeNumbers, value, fillRect, handleRect, onValueChanged),
             OPERATIONS(SetValue))

private:
    void CheckData(const DataCheck& check) const override;
    void ShowValue() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool OnNudge(Vector2 direction) override;
};

}  // namespace reef
