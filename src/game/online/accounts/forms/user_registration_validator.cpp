/*
 * Judges the registration form at each change. Four checks are gathered in the order name,
 * password, repetition, e-mail; their fields are painted, and the first failure lends its words to
 * the status line. The submit button follows the result. A second component can lock a button by
 * the same checks and by inputs of its own, and it runs the validator first, so the painting
 * happens on that path too.
 */
#include "game/online/accounts/forms/user_registration_validator.h"

#include <algorithm>
#include <array>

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

namespace {

/// A field that is still to be finished is not marked wrong before its turn, only right once it is.
constexpr Color kUnmarked{1, 1, 1, 1};

void Paint(InputField& input, Color color) {
    if (input.targetGraphic) input.targetGraphic->color = color;
}

}  // namespace

bool UserRegistrationValidator::IsValidEmail(std::string_view text) {
    static const Pattern domainPart("(@)(.+)$");
    static const Pattern address(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)", Pattern::Case::Ignore);

    const std::optional<Pattern::Match> match = domainPart.Find(text);
    const std::optional<std::string> domain = match ? DomainToAscii(match->groups[2]) : std::nullopt;
    return domain && address.IsMatch(std::string(text.substr(0, match->offset)) + '@' + *domain);
}

void UserRegistrationValidator::OnValueChanged() {
    // Emptied first, because `ValidateFields` writes the status only when it has something to
    // report.
    SetStatusText("");
    submitButton->interactable = ValidateFields();
}

bool UserRegistrationValidator::ValidateFields() {
    const std::string& password = passwordInput->text;
    const std::string usernameFault = CountCharacters(usernameInput->text) < minUsernameLength
                                          ? Localized("msg_register_badUsername")
                                          : std::string();
    const std::string passwordFault = PasswordFault(password, minPasswordLength);
    // The order decides which fault is told: with both a short name and a bad address, only the
    // name's is. Two empty password fields are equal, hence the extra condition on the repetition,
    // which would otherwise be marked as passing on an untouched form.
    const std::array<Check, 4> checks{{
        {usernameInput, usernameFault.empty(), usernameFault},
        {passwordInput, passwordFault.empty(), passwordFault},
        {confirmPasswordInput, !password.empty() && confirmPasswordInput->text == password,
         Localized("msg_register_matchPass")},
        {emailInput, IsValidEmail(emailInput->text), Localized("msg_register_badEmail")},
    }};
    const auto failure = std::ranges::find(checks, false, &Check::passes);
    // This has to come before `MarkFailure`, which paints one of these fields again; the other way
    // round its colour would be lost.
    for (const Check& check : checks) Paint(*check.input, check.passes ? passColor : kUnmarked);
    if (failure != checks.end()) {
        MarkFailure(*failure);
        return false;
    }
    // The server's word is told where it belongs, but only the rules above hold the button: the player may always
    // ask again, and hears the same answer.
    if (const auto refused = refusedUsernames.find(usernameInput->text); refused != refusedUsernames.end())
        MarkFailure({usernameInput, false, TranslatedReason(refused->second)});
    return true;
}

// The name is the key exactly as given, and a second refusal replaces the first reason. The field
// is painted at once, but the reason waits for the next `ValidateFields` that finds this name in
// it.
void UserRegistrationValidator::RefuseUsername(const std::string& name, const std::string& reason) {
    refusedUsernames[name] = reason;
    Paint(*usernameInput, failColor);
}

void UserRegistrationValidator::MarkFailure(const Check& check) {
    Paint(*check.input, failColor);
    statusText->color = failColor;
    SetStatusText(check.failure);
}

void UserRegistrationValidator::SetStatusText(const std::string& text) { ShowLiterally(statusText, text); }

void FormSubmitButton::OnValueChanged() {
    const bool passes = ValidateFormInput();
    GetComponent<Button>()->interactable = passes;
    if (const auto validator = GetComponent<UserRegistrationValidator>(); validator && passes)
        validator->SetStatusText("");
}

// The validator is optional, and an empty list of inputs passes.
bool FormSubmitButton::ValidateFormInput() {
    const auto registrationValidator = GetComponent<UserRegistrationValidator>();
    if (registrationValidator && !registrationValidator->ValidateFields()) return false;
    return std::ranges::none_of(inputs, [](const Ref<InputField>& input) { return Trim(input->text).empty(); });
}

}  // namespace reef
