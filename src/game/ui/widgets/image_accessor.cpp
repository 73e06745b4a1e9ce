/*
 * Registers a component that only holds a reference to an image.
 */
#include "game/ui/widgets/image_accessor.h"

#include "engine/widgets/image.h"

namespace reef {

REGISTER(ImageAccessor)

}  // namespace reef
