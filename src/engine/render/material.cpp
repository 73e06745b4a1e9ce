/*
 * Holds only the registration of `Material`, which is otherwise plain data.
 */
#include "engine/render/material.h"

#include "engine/render/texture.h"

namespace reef {

REGISTER(Material)

}  // namespace reef
