#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/playtest/runner.h"

// What the stress tests share. Each is short unless REEFSPIN_SEEDS asks for more; see docs/playtest.md.

namespace reef {

/// 1 to `usualCount`, or the range in REEFSPIN_SEEDS, such as "100-250".
std::vector<int> Seeds(int usualCount);
bool IsLongForm();

/// Runs `trial` in a process of its own, with a fresh data folder. The test fails, and goes on, when that throws,
/// crashes, or takes memory or processor time without end. Name its suite "...DeathTest": those run first, before
/// any library has started a thread that the new process would lack.
void ExpectToSurvive(const std::string& description, int seed,
                     const std::function<void(const PlaytestOptions&)>& trial);

/// For a run that repeats, in few frames.
PlaytestOptions TrialOptions(const std::filesystem::path& dataFolder, int seed);

/// Script lines that lead from the sign-in screen to a new account, and to the main menu as that account.
inline constexpr std::string_view kRegistering = R"(
    click "Register Button"
    type "Register Username Input" "marlin"
    type "Register Password Input" "tide-pool"
    type "Register Confirm Input" "tide-pool"
    type "Register Email Input" "marlin@reef.example"
    click "Create Account Button"
    until clickable "Sign In Button" within 3
)";
inline constexpr std::string_view kSigningIn = R"(
    type "Username Input" "marlin"
    type "Password Input" "tide-pool"
    click "Sign In Button"
    until scene MainMenu within 10
)";
/// From the main menu to a running round.
inline constexpr std::string_view kDiving = R"(
    click "Play Button"
    click "Dive Button"
    until scene Ocean within 10
    until GameManager.currentGameState == RUNNING within 10
)";

}  // namespace reef
