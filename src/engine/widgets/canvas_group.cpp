#include "engine/widgets/canvas_group.h"

namespace reef {

REGISTER(CanvasGroup)

}  // namespace reef
