#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace reef {

class Canvas;

/// On a tab's button: shows that tab and hides the others.
class SelectedTabHighlight : public Component {
public:
    Ref<GameObject> myTab;
    std::vector<Ref<GameObject>> tabs;

    void OnTabClick();

    DESCRIBE(SelectedTabHighlight, FIELDS(myTab, tabs), OPERATIONS(OnTabClick))

private:
    void Created() override;
};

/// Shows and hides an object in turn.
class SetActive : public Component {
public:
    Ref<GameObject> obj;
    /// What the next call does.
    bool flag = true;

    void ActivateObject();

    DESCRIBE(SetActive, FIELDS(obj, flag), OPERATIONS(ActivateObject))
};

/// When its canvas is disabled, disables those below it too. They do not come back with it.
class CanvasWatcher : public Component {
public:
    std::vector<Ref<Canvas>> watchCanvases;
    /// That of its own object, when empty.
    Ref<Canvas> myCanvas;
    bool lastCanvasEnabled = false;

    DESCRIBE(CanvasWatcher, FIELDS(myCanvas), STATE(watchCanvases, lastCanvasEnabled))

private:
    void Created() override;
    void LateUpdate() override;
};

}  // namespace reef
