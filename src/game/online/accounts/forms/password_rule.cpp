#include "game/online/accounts/forms/password_rule.h"

#include "engine/base/format.h"
#include "engine/text/utf8.h"
#include "game/core/localization/localization_manager.h"
#include "rules/password.h"

namespace reef {
namespace {

std::string UnkeptFault(std::string_view password, std::string_view term) {
    const std::vector<std::string> unkept = UnkeptCharacters(password);
    return unkept.empty() ? "" : Format(Localized(term), Join(unkept, " "));
}

}  // namespace

std::string PasswordFault(std::string_view password, unsigned minLength) {
    if (CountCharacters(password) < minLength) return Localized("msg_register_badPass");
    return UnkeptFault(password, "msg_password_badCharacters");
}

std::string SignInPasswordFault(std::string_view password) { return UnkeptFault(password, "hint_loginBadCharacters"); }

}  // namespace reef
