#pragma once

#include "app/playtest/script.h"

namespace reef::playtest {

class Runner;

/// A word that a line of a script may begin with. A new one is a function and a row in commands.cpp.
struct Command {
    enum class When { InTurn, BeforeLaunch };

    std::string_view name;
    std::string_view usage;
    size_t fewestArguments;
    size_t mostArguments;
    /// Fails by throwing.
    void (*run)(Runner& runner, Words arguments);
    When when = When::InTurn;
};

/// Throws a `StepFailure` for an unknown command or the wrong number of arguments.
const Command& CommandFor(const Step& step);

/// Takes a closing `within SECONDS` off the arguments, and gives those seconds or else the usual ones.
double TakeTimeLimit(Words& arguments, double usualSeconds);

}  // namespace reef::playtest
