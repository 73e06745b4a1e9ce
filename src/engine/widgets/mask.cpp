#include "engine/widgets/mask.h"

namespace reef {

REGISTER(Mask)

}  // namespace reef
