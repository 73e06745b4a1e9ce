#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace reef::playtest {

/// Why a step could not be read or did not succeed.
class StepFailure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A failure that may pass with time, so that `until` goes on waiting: something is not there yet.
class NotYet : public StepFailure {
public:
    using StepFailure::StepFailure;
};

/// A failure with its place in the script: "line 12: `click "Play"`: ...".
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, std::string_view source, std::string_view reason);
};

using Words = std::span<const std::string>;

/// One line of a script.
struct Step {
    int line = 0;
    /// As written, without the comment.
    std::string source;
    std::string command;
    /// Split at spaces outside quotes and brackets. The quotes are still in.
    std::vector<std::string> arguments;
};

/// Leaves out blank lines and comments. Throws ScriptError for a quote or bracket that is not closed.
std::vector<Step> ParseScript(std::string_view text);

/// Splits at every `separator` that stands outside quotes, and drops empty pieces.
std::vector<std::string> SplitOutsideQuotes(std::string_view text, char separator);

/// Removes the quotes from a word and resolves \" \\ \n and \t within them.
std::string Unquote(std::string_view word);

/// Throws a StepFailure for anything else.
double NumberFrom(std::string_view word);

}  // namespace reef::playtest
