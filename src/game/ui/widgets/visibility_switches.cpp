/*
 * Switches objects and canvases on and off: a tab's click hides the listed tabs and shows its own,
 * a call flips an object, and a per-frame check passes a canvas's disabling on to others.
 */
#include "game/ui/widgets/visibility_switches.h"

#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "game/core/objects/optional_parts.h"

namespace reef {

REGISTER(SelectedTabHighlight, SetActive, CanvasWatcher)

void SelectedTabHighlight::Created() {
    if (const auto button = GetComponent<Button>())
        button->onClick.AddListener(this, &SelectedTabHighlight::OnTabClick);
}

void SelectedTabHighlight::OnTabClick() {
    for (const Ref<GameObject>& tab : tabs) {
        SetShown(tab, false);
    }
    // Comes after the loop, because `tabs` may hold this tab too and would hide it again.
    SetShown(myTab, true);
}

void SetActive::ActivateObject() {
    if (!obj) return;
    obj->SetActive(flag);
    flag = !flag;
}

void CanvasWatcher::Created() {
    watchCanvases = GetComponentsInChildren<Canvas>();
    if (!myCanvas) myCanvas = GetComponent<Canvas>();
}

void CanvasWatcher::LateUpdate() {
    if (!myCanvas || myCanvas->enabled() == lastCanvasEnabled) return;
    lastCanvasEnabled = myCanvas->enabled();
    if (lastCanvasEnabled) return;
    for (const Ref<Canvas>& canvas : watchCanvases) {
        if (canvas) canvas->SetEnabled(false);
    }
}

}  // namespace reef
