#include "app/playtest/script.h"

#include <algorithm>

#include <fmt/format.h>

namespace reef::playtest {
namespace {

/// The position of the first `wanted` outside quotes, or the length of the text.
size_t FindOutsideQuotes(std::string_view text, char wanted) {
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') {
            quoted = !quoted;
        } else if (quoted && text[i] == '\\') {
            ++i;
        } else if (!quoted && text[i] == wanted) {
            return i;
        }
    }
    if (quoted) throw StepFailure("a quote is not closed");
    return text.size();
}

Step ParseLine(int number, std::string line) {
    std::ranges::replace_if(
        line, [](char c) { return c == '\t' || c == '\r'; }, ' ');
    line.resize(FindOutsideQuotes(line, '#'));
    std::vector<std::string> words = SplitOutsideQuotes(line, ' ');
    if (words.empty()) return {};
    return {.line = number,
            .source = fmt::to_string(fmt::join(words, " ")),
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
        if (word[i] == '\\' && i + 1 < word.size()) {
            const char escaped = word[++i];
            text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
        } else if (word[i] != '"') {
            text += word[i];
        }
    }
    return text;
}

}  // namespace reef::playtest
