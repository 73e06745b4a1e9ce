/*
 * Plays a parsed script against one game, advancing it by frames of a fixed length. Play runs the
 * commands due before the launch, launches the game unless one of them did, then runs those due in
 * turn; commands call back into RunFrame or the loops built on it. Hear only collects the errors
 * that the game logs, and the next FailOnLoggedErrors throws them as a StepFailure.
 */
#include "app/playtest/runner.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "app/playtest/commands.h"
#include "engine/base/format.h"
#include "engine/input/input.h"

namespace reef::playtest {
namespace {

/// Gives whatever `action` throws the step's line.
void AtStep(const Step& step, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        throw ScriptError(step.line, step.source, failure.what());
    }
}

}  // namespace

// The observer is declared after the log and errors that Hear fills, and the game after the
// observer, so lines logged while the game is destroyed are still heard.
Runner::Runner(PlaytestOptions options, std::ostream& output)
    : output(output),
      options_(std::move(options)),
      observer([this](Log::Level level, std::string_view line) { Hear(level, line); }) {}

void Runner::Play(std::string_view script) {
    const std::vector<Step> steps = ParseScript(script);
    // A slip in the last line should not take a whole run to show.
    for (const Step& step : steps) AtStep(step, [&] { CommandFor(step); });

    const auto run = [&](Command::When when) {
        for (const Step& step : steps) {
            const Command& command = CommandFor(step);
            if (command.when != when) continue;
            // Errors are checked after each command too: one that runs no frame would otherwise
            // leave them to a later step.
            AtStep(step, [&] {
                command.run(*this, step.arguments);
                FailOnLoggedErrors();
            });
        }
    };
    run(Command::When::BeforeLaunch);
    if (!game) Launch();
    run(Command::When::InTurn);
}

void Runner::Launch() {
    game.emplace(options_.game);
    try {
        game->Start();
    } catch (const std::exception&) {
        // The log knows better why a scene did not load.
        FailOnLoggedErrors();
        throw;
    }
    RunFrame();
}

void Runner::Quit() {
    watches.clear();
    game.reset();
    FailOnLoggedErrors();
}

void Runner::RunFrame() {
    // Tested before the step, so the frame that asks to quit completes and only the next one
    // fails.
    if (game->world().isQuitRequested()) throw StepFailure("the game has quit");
    game->world().Step(1.0f / static_cast<float>(options_.framesPerSecond));
    FailOnLoggedErrors();
    for (const auto& check : watches) check();
}

void Runner::RunFor(double seconds, const std::function<void()>& beforeEachFrame) {
    for (long frames = FramesIn(seconds); frames > 0; --frames) {
        if (beforeEachFrame) beforeEachFrame();
        RunFrame();
    }
}

void Runner::RunUntil(const std::function<void()>& check, double seconds,
                      const std::function<void()>& beforeEachFrame) {
    // The check runs before each frame and once after the last: 2 frames allow 3 checks, 0 frames
    // one. Exceptions other than NotYet pass straight through.
    for (long frames = FramesIn(seconds);; --frames) {
        try {
            return check();
        } catch (const NotYet& reason) {
            if (frames <= 0) throw StepFailure(fmt::format("after {} s, {}", seconds, reason.what()));
        }
        if (beforeEachFrame) beforeEachFrame();
        RunFrame();
    }
}

void Runner::DeliverInput() {
    do {
        RunFrame();
    } while (Service<Input>().hasPendingEvents() && !game->world().isQuitRequested());
}

int Runner::TimesLogged(std::string_view text) const {
    int times = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++times;
    return times;
}

void Runner::Hear(Log::Level level, std::string_view line) {
    log.append(line).push_back('\n');
    const auto allows = [&](const std::string& text) { return line.find(text) != std::string_view::npos; };
    // An allowed error falls to the branch below and shows only when verbose.
    if (level == Log::Level::Error && std::ranges::none_of(allowedErrors, allows)) {
        errors.emplace_back(line);
    } else if (options_.verbose || level == Log::Level::Warning) {
        output << (level == Log::Level::Warning ? "warning: " : "log: ") << line << std::endl;
    }
}

void Runner::FailOnLoggedErrors() {
    if (errors.empty()) return;
    throw StepFailure("the game logged an error: " + Join(std::exchange(errors, {}), "\n  and: "));
}

// Rounds to the nearest frame: at 60 a second, 0.02 s is 1.2, so 1; 0.005 s is 0.3, so none.
long Runner::FramesIn(double seconds) const { return std::lround(seconds * options_.framesPerSecond); }

}  // namespace reef::playtest
