#include "game/online/accounts/forms/password_rule.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/base/format.h"
#include "engine/text/utf8.h"
#include "game/core/localization/localization_manager.h"
#include "rules/password.h"

namespace reef {
namespace {

// Spaces other than the ASCII one, marks that sit on the letter before them, and signs that only steer the writing:
// shown as they are, the player would find nothing in the list to take out.
bool DrawsNothing(char32_t code) {
    static constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {0x0080, 0x00A0}, {0x00AD, 0x00AD}, {0x0300, 0x036F}, {0x1680, 0x1680},   {0x180E, 0x180E}, {0x1AB0, 0x1AFF},
        {0x1DC0, 0x1DFF}, {0x2000, 0x200F}, {0x2028, 0x202F}, {0x205F, 0x206F},   {0x20D0, 0x20FF}, {0x3000, 0x3000},
        {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF}, {0xE0000, 0xE0FFF},
    };
    return std::ranges::any_of(kRanges,
                               [code](const auto& range) { return code >= range.first && code <= range.second; });
}

std::string Named(const std::string& character) {
    std::size_t offset = 0;
    const char32_t code = DecodeUtf8(character, offset);
    if (!DrawsNothing(code)) return character;
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
    return name;
}

std::string UnkeptFault(std::string_view password, std::string_view term) {
    std::vector<std::string> unkept = UnkeptCharacters(password);
    std::ranges::transform(unkept, unkept.begin(), Named);
    return unkept.empty() ? "" : Format(Localized(term), Join(unkept, " "));
}

}  // namespace

std::string PasswordFault(std::string_view password, unsigned minLength) {
    if (CountCharacters(password) < minLength) return Localized("msg_register_badPass");
    if (std::string fault = UnkeptFault(password, "msg_password_badCharacters"); !fault.empty()) return fault;
    // Its digest would be that of every password of its length in other letters, which the server refuses.
    if (password.find_first_not_of('?') == std::string_view::npos) return Localized("msg_password_questionMarks");
    return "";
}

}  // namespace reef
