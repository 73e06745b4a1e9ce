/*
 * Registers the components by which an object influences its own layout.
 */
#include "engine/widgets/layout_element.h"

namespace reef {

REGISTER(LayoutElement, ContentSizeFitter)

}  // namespace reef
