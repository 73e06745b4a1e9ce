#pragma once

#include "engine/scene/ref.h"

namespace reef {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class GameObject;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Mask;
class Outline;
class Shadow;

/// The components of one object that layout and painting ask for in every frame; each may be null or disabled.
struct WidgetParts {
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    Graphic* graphic = nullptr;
    Shadow* shadow = nullptr;
    Outline* outline = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    LayoutElement* element = nullptr;
    ContentSizeFitter* fitter = nullptr;

    /// Searches again only when the object has gained or lost a component.
    void Refresh(const GameObject& object);

private:
    std::size_t componentCount = 0;
    Handle newestComponent;
};

}  // namespace reef
