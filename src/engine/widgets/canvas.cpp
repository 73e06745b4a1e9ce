/*
 * Fits a root screen canvas to the window by setting its scale, rotation, position and layout
 * cell. Nested canvases take their scale from the root by recursion.
 */
#include "engine/widgets/canvas.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/widgets/system/layout.h"
#include "engine/widgets/system/widget_system.h"

namespace reef {

REGISTER(Canvas)

bool Canvas::isRoot() const {
    const Ref<Transform> parent = transform().parent();
    // A canvas above counts even while it is inactive, so hiding it does not turn this one into a
    // root.
    return !parent || !parent->GetComponentInParent<Canvas>(Inactive::Include);
}

float Canvas::scaleFactor() const {
    if (!isRoot()) return transform().parent()->GetComponentInParent<Canvas>(Inactive::Include)->scaleFactor();
    // With a design of 1280 by 720, a window of 1600 by 720 gives 1.25 and 1, and the smaller, 1,
    // lets both sides fit.
    const Vector2 fit = Service<Screen>().size() / glm::max(designSize, Vector2(1));
    return std::min(fit.x, fit.y);
}

void Canvas::Created() {
    RectTransform::Of(*this);
    Service<WidgetSystem>().Add(*this);
    if (renderMode == RenderMode::Screen && isRoot()) CoverScreen();
}

void Canvas::CoverScreen() {
    const Vector2 pixels = Service<Screen>().size();
    const float scale = scaleFactor();
    Transform& own = transform();
    const Ref<Transform> parent = own.parent();
    const Vector3 center(pixels / 2.0f, 0);
    // Dividing by the parent's scale cancels it.
    const Vector3 localScale = Vector3(scale) / (parent ? parent->worldScale() : Vector3(1));
    if (own.localScale() != localScale) own.SetLocalScale(localScale);
    if (own.rotation() != Quaternion()) own.SetRotation({});
    if (own.position() != center) own.SetPosition(center);

    RectTransform& widget = RectTransform::Of(*this);
    // Read after the position is set, since the cell is given in the parent's space.
    const Vector2 middle(own.localPosition());
    const Vector2 halfSize = pixels / scale / 2.0f;
    widget.pivot = Vector2(0.5f);
    Layout::SetCell(widget, Rect::Between(middle - halfSize, middle + halfSize));
}

}  // namespace reef
