#pragma once

#include "engine/scene/asset.h"

namespace reef {

/// A number kept as a definition, for several objects to share.
class FloatVariable : public Asset {
public:
    float Value = 0;

    DESCRIBE(FloatVariable, FIELDS(Value))
};

}  // namespace reef
