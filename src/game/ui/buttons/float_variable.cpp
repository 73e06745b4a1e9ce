#include "game/ui/buttons/float_variable.h"

namespace reef {

REGISTER(FloatVariable)

}  // namespace reef
