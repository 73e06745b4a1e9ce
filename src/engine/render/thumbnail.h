#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/ref.h"

namespace reef {

class Camera;

/// What the enabled cameras see, but for the excluded ones: without overlays, and in the shape of the screen.
Picture TakeThumbnail(int height, const std::vector<Ref<Camera>>& excluded = {});

}  // namespace reef
