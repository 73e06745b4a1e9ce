/*
 * Drives the widgets through two phases of the frame: one routes input to pointers, keyboard and
 * navigator, the other rebuilds the display lists from the canvases and lone graphics. The painter
 * is built on those same two lists.
 */
#include "engine/widgets/system/widget_system.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/render_scene.h"
#include "engine/render/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/painting/widget_painter.h"

namespace reef {

WidgetSystem::WidgetSystem() : painter(std::make_unique<WidgetPainter>(onScreen, inWorld)) {
    Service<Input>();
    Service<RenderScene>().AddOverlay(*painter);
    OnPhase(Phase::PointerEvents, [this] { RouteInput(); });
    OnPhase(Phase::Layout, [this] { LayOut(); });
}

// Defined here because the header only declares WidgetPainter, and unique_ptr needs the whole type
// to delete it.
WidgetSystem::~WidgetSystem() = default;

void WidgetSystem::Add(Canvas& canvas) {
    canvases.push_back(canvas);
    std::erase_if(loneGraphics,
                  [&](Ref<Graphic> graphic) { return graphic && graphic->transform().IsChildOf(canvas.transform()); });
}

void WidgetSystem::Locate(Graphic& graphic) {
    // Erased first, so that locating a graphic again cannot list it twice.
    std::erase(loneGraphics, &graphic);
    if (!graphic.GetComponentInParent<Canvas>(Inactive::Include)) loneGraphics.push_back(graphic);
}

void WidgetSystem::RouteInput() {
    std::erase(switches, nullptr);
    // One disabled EventSystem turns input off; with none at all it stays on.
    const bool isOn = std::ranges::all_of(switches, [](Ref<EventSystem> each) { return each->enabled(); });
    pointers.Update(isOn);
    if (!isOn) return;
    // Read before the keyboard updates, so the navigator learns whether a field was in use
    // beforehand.
    const bool wasTyping = keyboard.field() != nullptr;
    keyboard.Update();
    navigator.Update(wasTyping);
}

void WidgetSystem::LayOut() {
    // Dead references go first, since the loops below use theirs unchecked.
    std::erase(canvases, nullptr);
    std::erase(loneGraphics, nullptr);
    onScreen.Clear();
    inWorld.Clear();

    const Rect screen = Rect::Between({}, Service<Screen>().size());
    for (const Ref<Canvas>& canvas : canvases) {
        if (!canvas->isActiveAndEnabled() || !canvas->isRoot()) continue;
        const bool isOnScreen = canvas->renderMode == Canvas::RenderMode::Screen;
        if (isOnScreen) canvas->CoverScreen();
        (isOnScreen ? onScreen : inWorld).AddCanvas(*canvas, screen);
    }
    for (const Ref<Graphic>& graphic : loneGraphics) {
        if (graphic->isActiveAndEnabled()) inWorld.AddGraphic(*graphic);
    }
    onScreen.Sort();
}

}  // namespace reef
