/*
 * Registers the four components that make up a shop's screen.
 */
#include "game/ui/shop/shop_parts.h"

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace reef {

REGISTER(ShopItem, ShopActions, ShopSettings, InfoWindow)

}  // namespace reef
