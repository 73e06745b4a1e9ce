#pragma once

#include "engine/widgets/graphic_mesh.h"
#include "engine/widgets/rect_transform.h"

namespace reef {

/// Something that is seen and that the pointer can hit; an object has at most one. Outside any canvas it stands in
/// the world, facing along its -Z.
class Graphic : public Component {
public:
    Color color = Color::white;
    /// Whether the pointer hits its rectangle.
    bool raycastTarget = true;
    /// Adds its light to what lies behind it, as a glow does.
    bool additive = false;
    /// In the world, shows through whatever stands in front of it.
    bool ignoresDepth = false;

    RectTransform& rectTransform() const { return RectTransform::Of(*this); }
    void SetColor(Color value) { color = value; }

    /// A second colour, which multiplies `color`. Controls show their state by it.
    Color tint() const;
    /// Blends the tint to `target` over that many seconds of real time.
    void CrossFadeColor(Color target, float seconds);

    /// Fills the empty `mesh`, whose vertices should take `color`. Called whenever it is drawn, so a change to a
    /// field needs no announcing. `rect` is its rectangle, in its own space.
    virtual void Populate(GraphicMesh& mesh, const Rect& rect) = 0;

    /// The room that its content asks of a layout group.
    virtual float PreferredWidth() { return 0; }
    virtual float PreferredHeight(float /*width*/) { return 0; }

    DESCRIBE(Graphic, FIELDS(color, raycastTarget, additive, ignoresDepth), PROPERTIES(tint), OPERATIONS(SetColor))

protected:
    void Created() override;
    void HierarchyChanged() override;

private:
    Color tintFrom = Color::white;
    Color tintTo = Color::white;
    float tintStart = 0;
    float tintSeconds = 0;
};

}  // namespace reef
