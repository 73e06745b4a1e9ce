#include "engine/widgets/focus_scope.h"

namespace reef {

REGISTER(FocusScope)

}  // namespace reef
