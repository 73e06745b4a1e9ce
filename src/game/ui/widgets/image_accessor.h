#pragma once

#include "engine/scene/component.h"

namespace reef {

class Image;

/// Tells others which image of a template is the one to work on.
class ImageAccessor : public Component {
public:
    Ref<Image> image;

    DESCRIBE(ImageAccessor, FIELDS(image))
};

}  // namespace reef
