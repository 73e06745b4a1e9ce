#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/online/accounts/forms/password_rule.h"

namespace reef {

class Button;
class InputField;
class Text;

/// Checks the registration form as it is typed. The first field that fails is marked and named; each that passes
/// is marked as passing, also after that one.
class UserRegistrationValidator : public Component {
public:
    Ref<Text> statusText;
    Ref<InputField> usernameInput;
    /// In characters, as is `minPasswordLength`.
    unsigned minUsernameLength = 3;
    Ref<InputField> passwordInput;
    Ref<InputField> confirmPasswordInput;
    unsigned minPasswordLength = kMinPasswordLength;
    Ref<InputField> emailInput;
    Ref<Button> submitButton;
    Color passColor{0.5f, 1, 0.5f, 1};
    Color failColor{1, 0.5f, 0.5f, 1};

    static bool IsValidEmail(std::string_view text);

    void OnValueChanged();
    bool ValidateFields();
    void SetStatusText(const std::string& text);
    /// Marks the user name as refused by the server, for the reason it gave in English, whenever it is typed again.
    /// It leaves the button to the rules of the form, which that name passes.
    void RefuseUsername(const std::string& name, const std::string& reason);

    DESCRIBE(UserRegistrationValidator,
             FIELDS(statusText, usernameInput, minUsernameLength, passwordInput, confirmPasswordInput,
                    minPasswordLength, emailInput, submitButton, passColor, failColor),
             OPERATIONS(OnValueChanged, ValidateFields, SetStatusText))

private:
    struct Check {
        Ref<InputField> input;
        bool passes = false;
        std::string failure;
    };

    void MarkFailure(const Check& check);

    /// The server's reason for each name that it has refused, as it gave it: the language may change before it is
    /// shown again.
    std::map<std::string, std::string> refusedUsernames;
};

/// Locks the button on its object while an input is blank, or the validator beside it is not satisfied.
class FormSubmitButton : public Component {
public:
    std::vector<Ref<InputField>> inputs;

    void OnValueChanged();
    bool ValidateFormInput();

    DESCRIBE(FormSubmitButton, FIELDS(inputs), OPERATIONS(OnValueChanged, ValidateFormInput))
};

}  // namespace reef
