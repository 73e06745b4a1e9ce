#include "engine/widgets/sprite.h"

namespace reef {

REGISTER(SpriteLayer, Sprite)

}  // namespace reef
