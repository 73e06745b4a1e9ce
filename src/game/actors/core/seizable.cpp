#include "game/actors/core/seizable.h"

namespace reef {

REGISTER(Seizable)

}  // namespace reef
