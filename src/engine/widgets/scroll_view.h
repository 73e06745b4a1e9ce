#pragma once

#include "engine/widgets/pointer_events.h"

namespace reef {

class RectTransform;
class Scrollbar;

/// Slides content that is larger than its parent, the viewport, along one axis: by dragging, wheel or scrollbar.
class ScrollView : public Component, public DragListener, public WheelListener {
public:
    /// Anchored to the top of the viewport, or to its left when not `vertical`.
    Ref<RectTransform> content;
    bool vertical = true;
    /// Hidden while all of the content is in view.
    Ref<Scrollbar> scrollbar;
    /// Layout units to a notch of the wheel.
    float wheelStep = 60;

    /// In layout units from the start of the content.
    float offset() const;
    void ScrollTo(float offset);
    /// Scrolls no farther than it takes to have all of a widget of the content in view.
    void Reveal(const RectTransform& widget);

    DESCRIBE(ScrollView, FIELDS(content, vertical, scrollbar, wheelStep), AT_LEAST(wheelStep, 0), PROPERTIES(offset),
             OPERATIONS(ScrollTo))

private:
    void Created() override;
    void LateUpdate() override;
    void Disabled() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { isDragged = false; }
    void OnWheel(float notches) override;

    float ViewLength() const;
    float Overhang() const;
    float Along(const PointerEvent& event) const;
    void Glide();
    void ShowScrollbar();

    bool isDragged = false;
    float grip = 0;
    float lastOffset = 0;
    float speed = 0;
};

}  // namespace reef
