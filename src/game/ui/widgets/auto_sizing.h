#pragma once

#include "engine/scene/component.h"

namespace reef {

class GridLayoutGroup;
class HorizontalLayoutGroup;
class LayoutElement;
class RectTransform;

/// Asks its row for a width and a height that follow its own height.
class LayoutElementAutosize : public Component {
public:
    float widthMuliplier = 0.85f;
    float heightMuliplier = 1;
    /// Unless set, those of the nearest row above it.
    Ref<RectTransform> parentRectTransform;
    Ref<HorizontalLayoutGroup> parentGroup;
    Ref<RectTransform> rectTransform;
    Ref<LayoutElement> layoutElement;

    DESCRIBE(LayoutElementAutosize, FIELDS(widthMuliplier, heightMuliplier, parentRectTransform, parentGroup),
             AT_LEAST(widthMuliplier, 0), AT_LEAST(heightMuliplier, 0))

private:
    void Created() override;
    void Update() override;
};

/// Stands at a depth that suits the shape of the screen: 4:3, 16:9 or wider.
class AspectRatio43Mover : public Component {
public:
    float Dist43 = -15;
    float Dist169 = -13.85f;
    float Dist189 = -16;

    DESCRIBE(AspectRatio43Mover, FIELDS(Dist43, Dist169, Dist189))

private:
    void Update() override;
};

/// Makes the cells of its grid smaller on a 16:10 screen.
class GridItemScale : public Component {
public:
    float CameraAspect = 0;
    Ref<GridLayoutGroup> GridLayout;

    DESCRIBE(GridItemScale, STATE(CameraAspect, GridLayout))

private:
    void Created() override;
    void Update() override;
};

/// Keeps its row at a share of the height that it started with.
class PurchaseItemToggle : public Component {
public:
    float itemScale = 0.8f;
    float startHeight = -1;

    float ItemScale() const { return itemScale; }
    void AutosizeQuantifierRow();

    DESCRIBE(PurchaseItemToggle, FIELDS(itemScale), AT_LEAST(itemScale, 0), STATE(startHeight),
             OPERATIONS(AutosizeQuantifierRow))

private:
    void Started() override;
    void Update() override { AutosizeQuantifierRow(); }
};

}  // namespace reef
