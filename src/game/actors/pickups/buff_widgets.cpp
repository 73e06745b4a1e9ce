/*
 * Creates and removes the widget that shows a running buff, replacing the old one whenever a new
 * one is made.
 */
#include "game/actors/pickups/buff_widgets.h"

#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "game/core/objects/optional_parts.h"

namespace reef {

REGISTER(ActionHUD, BuffUIElement, IBuff)

Ref<BuffUIElement> IBuff::InstantiateBuffPrefab() {
    RemoveWidget();
    const Ref<ActionHUD> hud = FindComponent<ActionHUD>();
    uiPrefabInstance = Instantiate(buffUIPrefab, {.parent = hud ? hud->buffList : nullptr});
    buffElement = uiPrefabInstance->GetComponent<BuffUIElement>();
    // Read from the fresh widget, since filling the bonus in later overwrites the pattern there.
    bonusString = buffElement->bonusText->text;
    return buffElement;
}

void IBuff::RemoveWidget() {
    SetShown(uiPrefabInstance, false);
    Destroy(std::exchange(uiPrefabInstance, nullptr));
    buffElement = nullptr;
}

}  // namespace reef
