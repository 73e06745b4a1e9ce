/*
 * Fits layout to the screen or to an element's own height, in independent components that
 * recompute their result every frame. Two of them choose by the main camera's aspect ratio.
 * Without a camera, one leaves its depth alone and the other goes by the last aspect it saw.
 */
#include "game/ui/widgets/auto_sizing.h"

#include "engine/render/camera.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_groups.h"
#include "engine/widgets/rect_transform.h"

namespace reef {

REGISTER(LayoutElementAutosize, AspectRatio43Mover, GridItemScale, PurchaseItemToggle)

void LayoutElementAutosize::Created() {
    if (!parentGroup) parentGroup = GetComponentInParent<HorizontalLayoutGroup>();
    if (!parentRectTransform && parentGroup) parentRectTransform = RectTransform::Of(*parentGroup);
    rectTransform = RectTransform::Of(*this);
    layoutElement = GetComponent<LayoutElement>();
}

void LayoutElementAutosize::Update() {
    if (!layoutElement) return;
    if (layoutElement->ignoreLayout) {
        rectTransform->size = Vector2(0);
        return;
    }
    const float height = rectTransform->height();
    // A height of 100 with the default factors asks for a height of 100 and a width of 85.
    layoutElement->minHeight = height * heightMuliplier;
    layoutElement->minWidth = height * widthMuliplier;
}

void AspectRatio43Mover::Update() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const float aspect = camera->aspect();
    Vector3 position = transform().position();
    // 4:3 (1.33) takes Dist43, 16:10 (1.6) and 16:9 (1.78) take Dist169, and 2:1 takes Dist189.
    position.z = aspect < 1.5f ? Dist43 : aspect < 1.8f ? Dist169 : Dist189;
    transform().SetPosition(position);
}

void GridItemScale::Created() { GridLayout = GetComponent<GridLayoutGroup>(); }

void GridItemScale::Update() {
    if (const Ref<Camera> camera = Camera::Main()) CameraAspect = camera->aspect();
    // A range, because pixel sizes seldom give exactly 1.6: 1366 by 854 is about 1.5995.
    const bool isSixteenByTen = CameraAspect >= 1.55f && CameraAspect < 1.65f;
    if (GridLayout) GridLayout->cellSize = Vector2(isSixteenByTen ? 215 : 256);
}

void PurchaseItemToggle::Started() { startHeight = RectTransform::Of(*this).height(); }

void PurchaseItemToggle::AutosizeQuantifierRow() {
    transform().SetLocalScale(Vector3(1));
    // Taken from startHeight because this runs every frame: 100 stays at 80 instead of shrinking
    // on to 64.
    RectTransform::Of(*this).size.y = startHeight * itemScale;
}

}  // namespace reef
