/*
 * Keeps typed pointers to an object's widget components, so that they need not be searched for in
 * each frame. Refresh compares the component count and the newest handle with those of the last
 * search, and fills the slots again when either differs.
 */
#include "engine/widgets/system/widget_parts.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/graphic_effects.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_groups.h"
#include "engine/widgets/mask.h"

namespace reef {
namespace {

template <class T>
bool Take(Component& component, T*& part) {
    if (!SceneEntity::Is<T>(component)) return false;
    // The first of a kind keeps the slot, yet a later one still counts as taken.
    if (!part) part = static_cast<T*>(&component);
    return true;
}

}  // namespace

void WidgetParts::Refresh(const GameObject& object) {
    const auto components = object.components();
    // The count alone would miss one component removed and another added.
    if (components.size() == componentCount && components.back()->handle() == newestComponent) return;

    *this = {};
    componentCount = components.size();
    newestComponent = components.back()->handle();
    for (const auto& component : components) {
        Take(*component, canvas);
        Take(*component, group);
        Take(*component, mask);
        Take(*component, graphic);
        // An outline goes no further, so it cannot fill the shadow's slot.
        if (!Take(*component, outline)) Take(*component, shadow);
        Take(*component, layoutGroup);
        Take(*component, element);
        Take(*component, fitter);
    }
}

}  // namespace reef
