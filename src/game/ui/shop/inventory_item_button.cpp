/*
 * Registers the two button components, which hold data and add no behaviour of their own.
 */
#include "game/ui/shop/inventory_item_button.h"

#include "engine/widgets/button.h"
#include "engine/widgets/graphic_effects.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/text.h"

namespace reef {

REGISTER(InventoryItemButton, HealthButton)

}  // namespace reef
