/*
 * Moves a widget onto the first active place in its list, and back to the layout recorded on
 * creation when none is active. The place is chosen and measured again in each late update, so the
 * widget also follows one that moves. isOnAPlace remembers whether there is a move to undo.
 */
#include "game/ui/widgets/place_keeper.h"

namespace reef {

REGISTER(PlaceKeeper)

void PlaceKeeper::Created() {
    const RectTransform& own = RectTransform::Of(gameObject());
    resting = {own.anchor, own.pivot, own.size, own.anchoredPosition()};
}

void PlaceKeeper::LateUpdate() {
    const Ref<RectTransform> place = ShownPlace();
    if (place) return StandOn(*place);
    // Restores only once, so later changes to the widget's layout are not overwritten every frame.
    if (isOnAPlace) StandAtRest();
}

Ref<RectTransform> PlaceKeeper::ShownPlace() const {
    for (const Ref<RectTransform>& place : places) {
        if (place && place->gameObject().activeInHierarchy()) return place;
    }
    return nullptr;
}

// The place's corners in the widget's parent, whatever lies between the two.
void PlaceKeeper::StandOn(const RectTransform& place) {
    RectTransform& own = RectTransform::Of(gameObject());
    const Rect area = place.rect();
    const Transform& parent = own.parent().transform();
    const Vector3 low = parent.InverseTransformPoint(place.transform().TransformPoint(Vector3(area.min(), 0)));
    const Vector3 high = parent.InverseTransformPoint(place.transform().TransformPoint(Vector3(area.max(), 0)));
    const Rect parentArea = own.parent().rect();
    // With both anchors in one corner, size is the full size, not a difference from the parent's.
    own.anchor = {Vector2(0), Vector2(0)};
    own.pivot = Vector2(0);
    own.size = Vector2(high - low);
    // Local points count from the parent's pivot, this position from its low corner: in a centred
    // 800 by 600 parent, (-100, -50) becomes (300, 250).
    own.SetAnchoredPosition(Vector2(low) - parentArea.min());
    isOnAPlace = true;
}

void PlaceKeeper::StandAtRest() {
    RectTransform& own = RectTransform::Of(gameObject());
    own.anchor = resting.anchor;
    own.pivot = resting.pivot;
    own.size = resting.size;
    own.SetAnchoredPosition(resting.anchoredPosition);
    isOnAPlace = false;
}

}  // namespace reef
