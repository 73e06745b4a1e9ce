#include "game/online/accounts/forms/user_registration_validator.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/services/domain_name.h"
#include "engine/services/pattern.h"
#include "engine/text/utf8.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "game/core/localization/localization_manager.h"
#include "game/ui/widgets/screen_parts.h"

namespace reef {

REGISTER(UserRegistrationValidator, FormSubmitButton)

bool UserRegistrationValidator::IsValidEmail(std::string_view text) {
    static const Pattern domainPart("(@)(.+)$");
    static const Pattern address(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)", Pattern::Case::Ignore);

    const std::optional<Pattern::Match> match = domainPart.Find(text);
    const std::optional<std::string> domain = match ? DomainToAscii(match->groups[2]) : std::nullopt;
    return domain && address.IsMatch(std::string(text.substr(0, match->offset)) + '@' + *domain);
}

void UserRegistrationValidator::OnValueChanged() {
    submitButton->interactable = ValidateFields();
    if (submitButton->interactable) SetStatusText("");
}

bool UserRegistrationValidator::ValidateFields() {
    const std::string& password = passwordInput->text;
    return Mark(*usernameInput, CountCharacters(usernameInput->text) >= minUsernameLength,
                "msg_register_badUsername") &&
           Mark(*passwordInput, CountCharacters(password) >= minPasswordLength, "msg_register_badPass") &&
           Mark(*confirmPasswordInput, !password.empty() && confirmPasswordInput->text == password,
                "msg_register_matchPass") &&
           Mark(*emailInput, IsValidEmail(emailInput->text), "msg_register_badEmail");
}

void UserRegistrationValidator::SetStatusText(const std::string& text) { ShowLiterally(statusText, text); }

bool UserRegistrationValidator::Mark(InputField& input, bool passes, std::string_view failureTerm) {
    if (input.targetGraphic) input.targetGraphic->color = passes ? passColor : failColor;
    if (passes) return true;
    statusText->color = failColor;
    SetStatusText(Localized(failureTerm));
    return false;
}

void FormSubmitButton::OnValueChanged() {
    const bool passes = ValidateFormInput();
    GetComponent<Button>()->interactable = passes;
    if (const auto validator = GetComponent<UserRegistrationValidator>(); validator && passes)
        validator->SetStatusText("");
}

bool FormSubmitButton::ValidateFormInput() {
    const auto registrationValidator = GetComponent<UserRegistrationValidator>();
    if (registrationValidator && !registrationValidator->ValidateFields()) return false;
    return std::ranges::none_of(inputs, [](const Ref<InputField>& input) { return Trim(input->text).empty(); });
}

}  // namespace reef
