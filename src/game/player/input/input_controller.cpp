/*
 * Reads the input service once a frame and writes the result into the shared `State` that the
 * static readers look at. The axis and button names come from the component's fields, while
 * "Submit" and "Cancel" are fixed. The static lookups by key or name go straight to the service.
 */
#include "game/player/input/input_controller.h"

#include "engine/input/input.h"

namespace reef {

REGISTER(InputController)

bool InputController::GetKeyDown(Key key) { return Service<Input>().key(key).wentDown(); }
bool InputController::GetKey(Key key) { return Service<Input>().key(key).held(); }
bool InputController::GetKeyUp(Key key) { return Service<Input>().key(key).wentUp(); }
bool InputController::GetButtonDown(std::string_view name) { return Service<Input>().button(name).wentDown(); }
bool InputController::GetButton(std::string_view name) { return Service<Input>().button(name).held(); }
bool InputController::GetButtonUp(std::string_view name) { return Service<Input>().button(name).wentUp(); }

// Needs no component, since the state is shared, so a caller can refresh these two flags between
// updates.
void InputController::CheckUIInputs() {
    state().cancelDown = GetButtonDown("Cancel");
    state().submitDown = GetButtonDown("Submit");
}

void InputController::Update() {
    Input& input = Service<Input>();
    State& copy = state();
    copy.controlHeld = input.isControlHeld();
    copy.leftStick = {input.axis(leftHorizontalAxisName), input.axis(leftVerticalAxisName)};
    copy.rightStick = {input.axis(rightHorizontalAxisName), input.axis(rightVerticalAxisName)};

    // The order decides the numbers: the third name fills `buttons[2]`. The views point into the
    // fields and are rebuilt in each update, so a changed name counts from the next one.
    const std::array<std::string_view, kButtonCount> names{button0Name, button1Name, button2Name, button3Name,
                                                           button4Name, button5Name, button6Name, button7Name,
                                                           button8Name, button9Name};
    for (int i = 0; i < kButtonCount; ++i) {
        copy.buttons[i] = input.button(names[i]);
        if (debugMode && copy.buttons[i].wentDown()) Log::Info("{} down: True", names[i]);
    }
    CheckUIInputs();
}

}  // namespace reef
