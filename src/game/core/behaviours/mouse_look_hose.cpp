/*
 * Turns the object with the mouse each frame: the turn is added to its present heading, while the
 * tilt is summed up in rotationY and clamped. A rigidbody on the same object has its rotation
 * frozen at start, so that physics does not turn it as well.
 */
#include "game/core/behaviours/mouse_look_hose.h"

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/data_check.h"

namespace reef {

REGISTER(MouseLook_Hose)

void MouseLook_Hose::CheckData(const DataCheck& check) const {
    // The tilt is clamped between the two.
    check.ExpectOrdered(*this, "minimumY", minimumY, "maximumY", maximumY);
}

void MouseLook_Hose::Started() {
    if (const auto body = GetComponent<Rigidbody>()) body->freezeRotation = true;
}

void MouseLook_Hose::Update() {
    auto& input = Service<Input>();
    const float turn = axes == RotationAxes::MouseY ? 0 : input.axis("Mouse X") * sensitivityX;
    if (axes == RotationAxes::MouseX) {
        transform().Rotate({0, turn, 0});
        return;
    }
    // Clamping the stored sum makes the tilt stop at its limit: with the default limits, 55 and a
    // move worth 10 degrees give 60, and the excess is forgotten.
    rotationY = Clamp(rotationY + input.axis("Mouse Y") * sensitivityY, minimumY, maximumY);
    // The sign flips because rotationY counts upward. In MouseY mode the turn is 0, so the heading
    // stays as it is.
    transform().SetLocalEulerAngles({-rotationY, transform().localEulerAngles().y + turn, 0});
}

}  // namespace reef
