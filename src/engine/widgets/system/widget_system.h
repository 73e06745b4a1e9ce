#pragma once

#include <memory>

#include "engine/widgets/system/display_list.h"
#include "engine/widgets/system/focus_navigator.h"
#include "engine/widgets/system/keyboard_focus.h"
#include "engine/widgets/system/pointer_router.h"

namespace reef {

class WidgetPainter;

/// Runs the widgets' share of each frame: `Service<WidgetSystem>()`.
class WidgetSystem {
public:
    DisplayList onScreen;
    DisplayList inWorld;
    KeyboardFocus keyboard{onScreen};
    PointerRouter pointers{onScreen, keyboard};

    WidgetSystem();
    ~WidgetSystem();

    void Add(Canvas& canvas);
    void Add(EventSystem& eventSystem) { switches.push_back(eventSystem); }
    /// Takes note of whether a graphic is on a canvas, or stands in the world by itself.
    void Locate(Graphic& graphic);

private:
    void RouteInput();
    void LayOut();

    FocusNavigator navigator{keyboard};
    /// Oldest first.
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<Graphic>> loneGraphics;
    std::vector<Ref<EventSystem>> switches;
    std::unique_ptr<WidgetPainter> painter;
};

}  // namespace reef
