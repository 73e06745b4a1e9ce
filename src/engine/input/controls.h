#pragma once

#include <optional>
#include <vector>

#include "engine/input/keys.h"
#include "engine/scene/asset.h"

// The entries of assets/definitions/controls.yaml, which say what feeds each named axis and button.

namespace reef {

/// The sum of its keys, pad axis and on-screen control, kept within -1 to 1, plus any mouse movement.
class InputAxis : public Asset {
public:
    enum class Mouse { None, X, Y, Wheel };

    std::vector<Key> negative;
    std::vector<Key> positive;
    /// How long a key takes to bring the axis from rest to full, and back.
    float rampSeconds = 0;
    std::optional<PadAxis> pad;
    float deadZone = 0.19f;
    Mouse mouse = Mouse::None;
    /// Per pixel or notch.
    float mouseSensitivity = 0.1f;
    bool invert = false;

    DESCRIBE(InputAxis, FIELDS(negative, positive, rampSeconds, pad, deadZone, mouse, mouseSensitivity, invert),
             AT_LEAST(rampSeconds, 0), BETWEEN(deadZone, 0, 0.99))
};

/// Held while any of these is, or its on-screen control.
class InputButton : public Asset {
public:
    std::vector<Key> keys;
    std::vector<PadButton> pad;

    DESCRIBE(InputButton, FIELDS(keys, pad))
};

}  // namespace reef
