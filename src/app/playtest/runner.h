#pragma once

#include <functional>
#include <iosfwd>
#include <optional>

#include "app/command_line.h"
#include "app/playtest/expression.h"
#include "engine/base/log.h"

namespace reef::playtest {

/// Plays scripts against the real game, without a window and on a fixed frame time. The language is in
/// docs/playtest.md; its commands, which work through the calls below, are listed in commands.cpp.
class Runner {
public:
    /// What `print` prints and what the game warns of goes to `output`.
    Runner(PlaytestOptions options, std::ostream& output);

    /// Launches the game unless it is running, and plays to the end of the script. Throws a `ScriptError` for a
    /// step that fails or during which the game logs an error that the script does not allow.
    void Play(std::string_view script);
    /// Ends the game. Throws for an error logged on the way out.
    void Quit();
    /// Launches the game and runs its first frame.
    void Launch();

    /// Throws a `StepFailure` when the game has quit or logs an error.
    void RunFrame();
    void RunFor(double seconds, const std::function<void()>& beforeEachFrame = {});
    /// Runs frames until `check` no longer throws `NotYet`, for at most that long.
    void RunUntil(const std::function<void()>& check, double seconds,
                  const std::function<void()>& beforeEachFrame = {});
    /// Runs a frame, and more until the game has seen all the input that was pushed.
    void DeliverInput();

    /// From the next launch on.
    void StartIn(std::string scene) { options_.game.scene = std::move(scene); }
    void Allow(std::string text) { allowedErrors.push_back(std::move(text)); }
    /// Runs `check` after every frame from now on, until the game ends.
    void Watch(std::function<void()> check) { watches.push_back(std::move(check)); }
    /// How often the log, at any level, has contained this text.
    int TimesLogged(std::string_view text) const;
    void ForgetLog() { std::string().swap(log); }
    const PlaytestOptions& options() const { return options_; }

    Memory memory;
    std::ostream& output;

private:
    void Hear(Log::Level level, std::string_view line);
    void FailOnLoggedErrors();
    long FramesIn(double seconds) const;

    PlaytestOptions options_;
    std::vector<std::string> allowedErrors;
    std::vector<std::string> errors;
    std::vector<std::function<void()>> watches;
    std::string log;
    Log::Observer observer;
    std::optional<Game> game;
};

}  // namespace reef::playtest
