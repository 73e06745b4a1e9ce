/*
 * Damages YAML texts and JSON values by random choices that all come from one seeded source. For
 * texts, a position is drawn, mostly from the words that `Tokens` finds, and `Replace` makes the
 * edit and logs the line in `changes`. JSON values are instead rebuilt from the leaves up, and
 * leave no trace in `changes`.
 */
#include "stress/mutator.h"

#include <algorithm>
#include <vector>

#include "engine/base/format.h"

namespace reef {
namespace {

// Zero stands here twice and so is drawn twice as often. The last two are the limits of a 32-bit
// integer.
constexpr const char* kAbsurdNumbers[] = {"0", "0", "-1", "1", "1000", "1000000", "2147483647", "-2147483648"};
constexpr const char* kAbsurdFractions[] = {"1e-9", "1e-30", "1e12", "3e38", "-3e38", "0.5"};
constexpr const char* kAbsurdWords[] = {"~", "[]", "{}", "\"\"", ".", "..", "true", "false", "[[]]", "*alias", "$none"};

struct Token {
    std::size_t at;
    std::string text;
};

/// The words and numbers outside comments.
std::vector<Token> Tokens(const std::string& yaml) {
    constexpr const char* kSeparators = " \n,:[]{}\"";
    std::vector<Token> tokens;
    for (std::size_t at = 0; (at = yaml.find_first_not_of(kSeparators, at)) != std::string::npos;) {
        // A `#` without a space after it does not start a comment, so that a name such as
        // `definitions/shark#Shark` stays whole.
        const bool isComment = yaml.compare(at, 2, "# ") == 0;
        const std::size_t end = yaml.find_first_of(isComment ? "\n" : kSeparators, at);
        // Skips the dash of a list item but keeps `-1`. From `speed: 3 # fast` come `speed` at 0
        // and `3` at 7.
        if (!isComment && yaml.compare(at, 2, "- ") != 0) tokens.push_back({at, yaml.substr(at, end - at)});
        at = end;
    }
    return tokens;
}

// On the first line `rfind` gives `npos`, and adding 1 wraps that round to 0, the start of the
// text.
std::size_t LineStart(const std::string& text, std::size_t at) { return at == 0 ? 0 : text.rfind('\n', at - 1) + 1; }
std::string LineAround(const std::string& text, std::size_t at) {
    return text.substr(LineStart(text, at), text.find('\n', at) - LineStart(text, at));
}

}  // namespace

void Mutator::SpoilNumber(std::string& yaml) {
    std::vector<Token> numbers = Tokens(yaml);
    std::erase_if(numbers, [](const Token& token) { return !ParseDouble(token.text); });
    if (numbers.empty()) return;
    const Token number = AnyOf(numbers);
    // A whole number becomes a fraction in just 1 of 24 cases, 1/12 here times 1/2 below; a token
    // that is already a fraction does so in 1 of 2.
    const bool mayBeFraction = !ParseInt(number.text) || OneIn(12);
    Replace(yaml, number.at, number.text.size(),
            mayBeFraction && OneIn(2) ? AnyOf(kAbsurdFractions) : AnyOf(kAbsurdNumbers));
}

void Mutator::SpoilStructure(std::string& yaml) {
    const std::vector<Token> tokens = Tokens(yaml);
    if (tokens.empty()) return;
    const Token token = AnyOf(tokens);
    const std::string line = LineAround(yaml, token.at);
    const std::size_t listEnd = yaml.find_first_of("[]", token.at);
    // The upper bound is exclusive, as `AnyOf` also relies on, so 4 is the one draw that goes
    // straight to the default.
    switch (chance.Range(0, 5)) {
        case 0: return Replace(yaml, LineStart(yaml, token.at), 0, "# ");
        case 1: return Replace(yaml, LineStart(yaml, token.at), 0, line + "\n");
        case 2: return Replace(yaml, token.at, token.text.size(), AnyOf(tokens).text);
        case 3:
            // A `]` that comes before any `[` means that the token stands in a list, whose rest is
            // then dropped: `[1, 2, 3]` cut at the 2 becomes `[1, ]`.
            if (listEnd != std::string::npos && yaml[listEnd] == ']')
                return Replace(yaml, token.at, listEnd - token.at, "");
            [[fallthrough]];
        default: return Replace(yaml, token.at, token.text.size(), AnyOf(kAbsurdWords));
    }
}

void Mutator::SpoilBytes(std::string& text) {
    const std::size_t at = chance.Range(0, static_cast<int>(text.size()));
    switch (chance.Range(0, 3)) {
        case 0: return Replace(text, at, std::string::npos, "");
        case 1: return Replace(text, at, 1, std::string(1, static_cast<char>(chance.Range(0, 256))));
        default: return Replace(text, at, 0, std::string(100'000, AnyOf(std::string_view("[{9\"a"))));
    }
}

Json Mutator::Spoiled(const Json& value, int rarity) {
    // Containers are replaced four times more rarely, because all that they hold goes with them.
    // With a rarity of 3, a plain value goes in 1 of 3 cases and an object in 1 of 12.
    if (OneIn(value.isObject() || value.isArray() ? 4 * rarity : rarity)) return AbsurdValue();
    if (value.isObject()) {
        Json::Object members;
        for (const auto& [key, member] : value.members()) members.emplace_back(key, Spoiled(member, rarity));
        return members;
    }
    if (value.isArray()) {
        Json::Array elements;
        for (const Json& element : value.elements()) {
            elements.insert(elements.end(), OneIn(4 * rarity) ? 3000 : 1, Spoiled(element, rarity));
        }
        return elements;
    }
    // A text that holds JSON is opened, spoiled and dumped again, so it stays a text on the
    // outside while its contents change.
    const Json inner = value.Decoded();
    return inner.isObject() || inner.isArray() ? Spoiled(inner, rarity).Dump() : value;
}

Json Mutator::AbsurdValue() {
    const std::string number = OneIn(3) ? AnyOf(kAbsurdFractions) : AnyOf(kAbsurdNumbers);
    if (OneIn(2)) return OneIn(2) ? Json(number) : Json::Parse(number);
    const Json others[] = {Json(),
                           true,
                           "True",
                           "",
                           1e308,
                           INT64_MIN,
                           Json::Array(),
                           Json::Object(),
                           Json::Array{Json()},
                           "{\"a\":",
                           "{0} {} %s%n",
                           "<size=99999><b>\n\n",
                           "9999-99-99 99:99:99",
                           "../../x",
                           std::string(100'000, 'W'),
                           std::string(1000, '[')};
    return AnyOf(others);
}

void Mutator::Replace(std::string& text, std::size_t at, std::size_t length, const std::string& with) {
    text.replace(at, length, with);
    // Read after the edit, so it shows the new state. The limit keeps an insertion of 100,000
    // characters from flooding the log.
    changes += LineAround(text, at).substr(0, 200) + "\n";
}

}  // namespace reef
