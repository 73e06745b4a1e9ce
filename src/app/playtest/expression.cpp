/*
 * Evaluates the expressions of a script and tests the comparisons between them. CheckComparison
 * splits the words at a relation and hands each side to Evaluate, which splits again at arithmetic
 * operators and recurses until ReadOperand can turn a single word into an Operand. Holds then
 * decides the relation. A StepFailure marks wording that cannot be read, while NotYet marks a
 * comparison that does not hold at the moment.
 */
#include "app/playtest/expression.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "app/playtest/lookup.h"
#include "app/playtest/readability.h"
#include "engine/base/format.h"
#include "engine/scene/clock.h"
#include "engine/scene/inspect.h"
#include "engine/scene/world.h"
#include "engine/services/text_file.h"

namespace reef::playtest {
namespace {

constexpr std::array<std::string_view, 7> kRelations{"==", "!=", "<", "<=", ">", ">=", "contains"};
constexpr std::array<std::string_view, 2> kSums{"+", "-"};
constexpr std::array<std::string_view, 2> kProducts{"*", "/"};

Operand Number(double value) { return {FormatNumber(value), value}; }

// The operand points at the type's own list of enumerators, so that list must outlive operands
// kept in Memory.
Operand FromValue(const Value& value) {
    return {ToText(value), ToNumber(value), value.type->enumerators ? &value.type->enumerators() : nullptr};
}

/// Empty while there is no such file.
Operand TextOfDataFile(const std::string& name) { return {TextOfFile(World::Current().options().dataFolder / name)}; }

// The order of the tests sets what wins: a remembered name cannot replace a number, `true` or
// `none`, but it does hide a path or `Clock.time`.
Operand ReadOperand(const std::string& word, const Memory& memory) {
    // A quoted text gets no number, so `"5" == 5.0` compares the texts and fails, while `"5" < 6`
    // still reads it as 5.
    if (word.starts_with('"')) return {Unquote(word)};
    if (const auto number = ParseDouble(word)) return {word, number};
    if (word == "true" || word == "false") return {word, word == "true"};
    if (word == "none") return {word};
    if (const auto remembered = memory.find(word); remembered != memory.end()) return remembered->second;
    if (word == "Clock.time") return FromValue(ValueHolding(Clock::time()));
    if (word == "Clock.timeScale") return FromValue(ValueHolding(Clock::timeScale()));
    if (word == "smallestText") return SmallestText();
    if (constexpr std::string_view kCount = "count("; word.starts_with(kCount) && word.ends_with(')')) {
        const TypeInfo& type = TypeNamed(word.substr(kCount.size(), word.size() - kCount.size() - 1));
        return Number(static_cast<double>(FindComponents(type).size()));
    }
    // Tested before paths, since the dot in `file(save.txt)` would otherwise make the word a path.
    if (constexpr std::string_view kFile = "file("; word.starts_with(kFile) && word.ends_with(')')) {
        return TextOfDataFile(word.substr(kFile.size(), word.size() - kFile.size() - 1));
    }
    if (word.find_first_of(".@") != std::string::npos) return FromValue(FieldPath::Parse(word).Find());
    return {.text = word, .isName = true};
}

/// A text counts when it reads as a number, as a label's may.
double NumberOf(const Operand& operand) {
    return operand.number ? *operand.number : NumberFrom(ReplaceAll(operand.text, ",", ""));
}

/// The place of the last of these operators between two other words; 0 when there is none.
size_t FindOperator(Words words, std::span<const std::string_view> operators) {
    // Searches from the end, so that `10 - 3 - 2` splits at the second minus and gives 5, not 9.
    // The first and last words are not tried, which leaves 0 free to mean none.
    for (size_t i = words.size(); i-- > 1;) {
        if (i + 1 < words.size() && std::ranges::count(operators, words[i]) > 0) return i;
    }
    return 0;
}

// Two bare words fail, as neither brings enumerators to look the other up in.
void CheckName(const Operand& name, const Operand& other) {
    if (!name.isName) return;
    if (other.enumerators && std::ranges::count(*other.enumerators, name.text, &Enumerator::name) > 0) return;
    throw StepFailure(
        fmt::format("{} is neither remembered nor a value of the other side; a text needs quotes", name.text));
}

/// A script's 0.1 is meant to equal a field's, which has fewer digits.
std::partial_ordering Order(double a, double b) {
    // Whole numbers stay doubles, as floats would make 16777217 equal to 16777216.
    const bool areWhole = a == std::floor(a) && b == std::floor(b);
    return areWhole ? a <=> b : static_cast<float>(a) <=> static_cast<float>(b);
}

bool Holds(const Operand& left, std::string_view relation, const Operand& right) {
    CheckName(left, right);
    CheckName(right, left);
    if (relation == "contains") return left.text.find(right.text) != std::string::npos;
    if (relation == "==" || relation == "!=") {
        const bool areNumbers = left.number && right.number;
        const bool areEqual = areNumbers ? std::is_eq(Order(*left.number, *right.number)) : left.text == right.text;
        return areEqual == (relation == "==");
    }
    const std::partial_ordering order = Order(NumberOf(left), NumberOf(right));
    // A NaN is neither equal, less nor greater, so the four ordering relations all fail with it.
    if (std::is_eq(order)) return relation.ends_with('=');
    return relation.starts_with('<') ? std::is_lt(order) : std::is_gt(order);
}

std::string Shown(const Operand& operand) {
    return operand.number || operand.isName ? operand.text : '"' + operand.text + '"';
}

}  // namespace

Operand Evaluate(Words words, const Memory& memory) {
    if (words.size() == 1) return ReadOperand(words[0], memory);

    // Sums are split first and so bind loosest: `2 + 3 * 4` becomes 2 and `3 * 4`, which gives 14.
    size_t at = FindOperator(words, kSums);
    if (at == 0) at = FindOperator(words, kProducts);
    if (at == 0) throw StepFailure(fmt::format("cannot read `{}`", Join({words.begin(), words.end()}, " ")));

    const double left = NumberOf(Evaluate(words.first(at), memory));
    const double right = NumberOf(Evaluate(words.subspan(at + 1), memory));
    switch (words[at][0]) {
        case '+': return Number(left + right);
        case '-': return Number(left - right);
        case '*': return Number(left * right);
        default: return Number(left / right);
    }
}

void CheckComparison(Words words, const Memory& memory) {
    const size_t at = FindOperator(words, kRelations);
    if (at == 0) {
        const Operand value = Evaluate(words, memory);
        // A lone bare word has no other side to explain it, so it fails the step instead of
        // counting as true.
        CheckName(value, {});
        if (value.number ? *value.number != 0 : value.text != "none" && !value.text.empty()) return;
        throw NotYet(fmt::format("it is {}", Shown(value)));
    }
    const Operand left = Evaluate(words.first(at), memory);
    const Operand right = Evaluate(words.subspan(at + 1), memory);
    if (!Holds(left, words[at], right)) {
        throw NotYet(fmt::format("{} {} {} does not hold", Shown(left), words[at], Shown(right)));
    }
}

}  // namespace reef::playtest
