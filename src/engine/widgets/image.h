#pragma once

#include "engine/widgets/graphic.h"
#include "engine/widgets/sprite.h"

namespace reef {

/// Shows a sprite, sliced when that has slices; without a sprite, a plain rectangle.
class Image : public Graphic {
public:
    /// Where a partly filled image starts from. The round ones start at the top.
    enum class FillMethod { None, Left, Right, Bottom, Top, Clockwise, Anticlockwise };

    AssetRef<Sprite> sprite;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::None;
    /// 0 to 1.
    float fillAmount = 1;

    void SetSprite(AssetRef<Sprite> value) { sprite = std::move(value); }
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }

    void Populate(GraphicMesh& mesh, const Rect& rect) override;

    DESCRIBE(Image, FIELDS(sprite, preserveAspect, fillMethod, fillAmount), OPERATIONS(SetSprite, SetFillAmount),
             BETWEEN(fillAmount, 0, 1))
};

}  // namespace reef
