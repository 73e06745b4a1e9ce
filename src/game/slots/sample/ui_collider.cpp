#include "game/slots/sample/ui_collider.h"

namespace reef {

REGISTER(UICollider)

}  // namespace reef
