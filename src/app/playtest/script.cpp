/*
 * Cuts script text into lines, lines into words, and words into pieces, with FindOutsideQuotes
 * deciding where each word or piece ends. Quotes and escapes stay in the words, so that a later
 * split can still tell a separator from quoted text; Unquote takes them out at the end. Failures
 * found while reading a line gain its number in ParseScript.
 */
#include "app/playtest/script.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/format.h"

namespace reef::playtest {
namespace {

/// The position of the first `wanted` outside quotes and brackets, or the length of the text.
size_t FindOutsideQuotes(std::string_view text, char wanted) {
    // Both kinds of bracket share one depth: looking for a space, `p[1, 2] x` gives 7.
    bool quoted = false;
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') quoted = !quoted;
        if (quoted) {
            // Skips the escaped character, so that \" does not close the quote.
            if (c == '\\') ++i;
            continue;
        }
        if (c == wanted && depth == 0) return i;
        depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    if (quoted || depth > 0) throw StepFailure(quoted ? "a quote is not closed" : "a bracket is not closed");
    return text.size();
}

/// The words up to the first that begins with a #.
std::vector<std::string> WordsOf(std::string_view line) {
    std::vector<std::string> words;
    // Trimming in each round is what ends the loop: at a leading space the word found would be
    // empty and nothing would be removed. A # inside a word, as in `a#b`, stays.
    for (line = Trim(line); !line.empty() && line[0] != '#'; line = Trim(line)) {
        words.emplace_back(line.substr(0, FindOutsideQuotes(line, ' ')));
        line.remove_prefix(words.back().size());
    }
    return words;
}

Step ParseLine(int number, std::string line) {
    // Words end only at spaces, so tabs and carriage returns become spaces, even within quotes.
    std::ranges::replace_if(
        line, [](char c) { return c == '\t' || c == '\r'; }, ' ');
    const std::vector<std::string> words = WordsOf(line);
    // The empty command tells ParseScript to skip the line, which still counts in the numbering.
    if (words.empty()) return {};
    return {.line = number,
            .source = Join(words, " "),
            .command = words.front(),
            .arguments = {words.begin() + 1, words.end()}};
}

}  // namespace

ScriptError::ScriptError(int line, std::string_view source, std::string_view reason)
    : runtime_error(fmt::format("line {}: `{}`: {}", line, source, reason)) {}

std::vector<Step> ParseScript(std::string_view text) {
    std::vector<Step> steps;
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack its newline, hence the limit.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        try {
            Step step = ParseLine(number, std::string(line));
            if (!step.command.empty()) steps.push_back(std::move(step));
        } catch (const StepFailure& failure) {
            throw ScriptError(number, line, failure.what());
        }
    }
    return steps;
}

std::vector<std::string> SplitOutsideQuotes(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const size_t end = FindOutsideQuotes(text, separator);
        if (end > 0) pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

std::string Unquote(std::string_view word) {
    std::string text;
    for (size_t i = 0; i < word.size(); ++i) {
        // Escapes are resolved outside quotes too. An unknown one gives its own character, and a
        // lone backslash at the end is kept.
        if (word[i] == '\\' && i + 1 < word.size()) {
            const char escaped = word[++i];
            text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
        } else if (word[i] != '"') {
            text += word[i];
        }
    }
    return text;
}

double NumberFrom(std::string_view word) {
    const std::optional<double> number = ParseDouble(word);
    if (!number) throw StepFailure(fmt::format("{} is not a number", word));
    return *number;
}

}  // namespace reef::playtest
