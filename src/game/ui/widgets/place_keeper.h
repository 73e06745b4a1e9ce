#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/rect_transform.h"

namespace reef {

/// Puts a widget that serves several screens on the place that the one now shown keeps for it: the first of
/// `places` that is active. While none is, the widget stands where its own data puts it. A place is an empty
/// widget of the right size, so that each screen lays out its own room, and the widget never lands on another
/// screen's controls.
class PlaceKeeper : public Component {
public:
    std::vector<Ref<RectTransform>> places;

    DESCRIBE(PlaceKeeper, FIELDS(places))

private:
    struct Resting {
        Anchors anchor;
        std::optional<Vector2> pivot;
        Vector2 size;
        Vector2 anchoredPosition;
    };

    void Created() override;
    void LateUpdate() override;
    Ref<RectTransform> ShownPlace() const;
    void StandOn(const RectTransform& place);
    void StandAtRest();

    Resting resting;
    bool isOnAPlace = false;
};

}  // namespace reef
