/*
 * Gives gameplay static access to one shared copy of the player's input, so that readers need no
 * reference to the component. `Update` fills the copy, and the static readers only look into it.
 * Buttons are stored as `ButtonState`, from which the held, down and up readings are taken on
 * demand. Submit, cancel and control are plain flags, which read false until they are first
 * filled.
 */
#pragma once

#include "engine/input/button_state.h"
#include "engine/input/keys.h"
#include "engine/scene/component.h"

namespace reef {

/// Copies the named axes and buttons, once a frame, to where all gameplay reads them: `InputController::button1()`.
/// Each reader sees a press in exactly one of its frames, whether it runs before or after this component.
class InputController : public Component {
public:
    // Logs a button's name in the update that sees it go down, not while it stays held.
    bool debugMode = false;
    // The axis names are looked up anew in each update, so a change takes effect at the next one.
    std::string leftHorizontalAxisName = "Horizontal";
    std::string leftVerticalAxisName = "Vertical";
    std::string rightHorizontalAxisName = "Right Horizontal";
    std::string rightVerticalAxisName = "Right Vertical";
    // Ties a name in the input settings to a number here. Two fields with the same name make two
    // numbers report the same button.
    std::string button0Name = "Button0";
    std::string button1Name = "Button1";
    std::string button2Name = "Button2";
    std::string button3Name = "Button3";
    std::string button4Name = "Button4";
    std::string button5Name = "Button5";
    std::string button6Name = "Button6";
    std::string button7Name = "Button7";
    std::string button8Name = "Button8";
    std::string button9Name = "Button9";

    // The sticks hold the values of the last update. A reader that runs before this component in a
    // frame gets those of the frame before.
    static float leftHorizontalAxis() { return state().leftStick.x; }
    static float leftVerticalAxis() { return state().leftStick.y; }
    static float rightHorizontalAxis() { return state().rightStick.x; }
    static float rightVerticalAxis() { return state().rightStick.y; }

    /// 0 is boost, 1 is attack and the first colour, 2 and 3 are the other colours.
    static ButtonState button(int number) { return state().buttons.at(number); }

    // True for as long as the button is down. The numbers 0 to 9 fit the array; `button()` looks
    // them up with `at()`, which throws `std::out_of_range` for 10 or -1.
    static bool button0() { return button(0).held(); }
    static bool button1() { return button(1).held(); }
    static bool button2() { return button(2).held(); }
    static bool button3() { return button(3).held(); }
    static bool button4() { return button(4).held(); }
    static bool button5() { return button(5).held(); }
    static bool button6() { return button(6).held(); }
    static bool button7() { return button(7).held(); }
    static bool button8() { return button(8).held(); }
    static bool button9() { return button(9).held(); }

    // True for the press alone, for actions that must happen once however long the button is held.
    static bool button0Down() { return button(0).wentDown(); }
    static bool button1Down() { return button(1).wentDown(); }
    static bool button2Down() { return button(2).wentDown(); }
    static bool button3Down() { return button(3).wentDown(); }
    static bool button4Down() { return button(4).wentDown(); }
    static bool button5Down() { return button(5).wentDown(); }
    static bool button6Down() { return button(6).wentDown(); }
    static bool button7Down() { return button(7).wentDown(); }
    static bool button8Down() { return button(8).wentDown(); }
    static bool button9Down() { return button(9).wentDown(); }

    // True for the release, where an action that lasts while the button is held can end.
    static bool button0Up() { return button(0).wentUp(); }
    static bool button1Up() { return button(1).wentUp(); }
    static bool button2Up() { return button(2).wentUp(); }
    static bool button3Up() { return button(3).wentUp(); }
    static bool button4Up() { return button(4).wentUp(); }
    static bool button5Up() { return button(5).wentUp(); }
    static bool button6Up() { return button(6).wentUp(); }
    static bool button7Up() { return button(7).wentUp(); }
    static bool button8Up() { return button(8).wentUp(); }
    static bool button9Up() { return button(9).wentUp(); }

    // These flags keep their value until the next `CheckUIInputs`, from `Update` or another
    // caller. If neither runs, a flag that is true stays true.
    static bool submitButtonDown() { return state().submitDown; }
    static bool cancelButtonDown() { return state().cancelDown; }
    /// For as long as a Control or Command key is held.
    static bool ctrlButtonDown() { return state().controlHeld; }

    // These ask the input itself, not the copy.
    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);
    static bool GetButtonDown(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    /// Refreshes only the flags of "Submit" and "Cancel".
    static void CheckUIInputs();

    DESCRIBE(InputController, FIELDS(debugMode, leftHorizontalAxisName, leftVerticalAxisName, rightHorizontalAxisName,
                                     rightVerticalAxisName, button0Name, button1Name, button2Name, button3Name,
                                     button4Name, button5Name, button6Name, button7Name, button8Name, button9Name))

private:
    // Has to match the list of names in `Update`. A smaller value does not compile, and a larger
    // one leaves empty names at the end.
    static constexpr int kButtonCount = 10;

    // Kept apart from the component, so the static readers work without an instance.
    struct State {
        Vector2 leftStick;
        Vector2 rightStick;
        std::array<ButtonState, kButtonCount> buttons;
        bool submitDown = false;
        bool cancelDown = false;
        bool controlHeld = false;
    };

    // Hands out a reference, so what `Update` writes is at once what readers see. Two controllers
    // would write to the same copy, and the later one would win.
    static State& state() { return Service<State>(); }

    // Refreshes the whole copy, including the flags that `CheckUIInputs` can refresh alone.
    void Update() override;
};

}  // namespace reef
