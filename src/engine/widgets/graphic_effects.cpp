#include "engine/widgets/graphic_effects.h"

namespace reef {

REGISTER(Shadow, Outline)

}  // namespace reef
