/*
 * Converts pointer positions into widget space, and enters each new event system with the widget
 * service.
 */
#include "engine/widgets/pointer_events.h"

#include "engine/widgets/system/screen_space.h"
#include "engine/widgets/system/widget_system.h"

namespace reef {

REGISTER(PointerTrigger, EventSystem)

Vector2 PointerEvent::PositionIn(const SceneEntity& widget) const {
    // Without a conversion this gives (0, 0), the widget's pivot.
    return ScreenToLocal(widget.transform(), position).value_or(Vector2());
}

void EventSystem::Created() { Service<WidgetSystem>().Add(*this); }

}  // namespace reef
