/*
 * Runs each trial as a googletest death test, so that a crash or an endless loop ends a child
 * process and not the test run. ExpectToSurvive calls RunAndExit in the child, which starts a
 * watchdog thread beside the trial and turns the outcome into an exit code. An abort by the
 * watchdog, a crash or an exception thus all fail the same expectation.
 */
#include "stress/trial.h"

#include <cstdlib>
#include <iostream>
#include <numeric>
#include <thread>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "engine/base/format.h"
#include "engine/base/scratch_folder.h"

namespace reef {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr long kMostSeconds = 240;
constexpr long kMostMegabytes = 2000;
#else
constexpr long kMostSeconds = 30;
constexpr long kMostMegabytes = 1000;
#endif

/// Processor time, unlike the time of day, does not pass while a busy machine keeps the trial waiting.
void AbortWhenGreedy() {
    for (rusage used{};; std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
        getrusage(RUSAGE_SELF, &used);
        // Only whole seconds of user time count, so a limit of 30 trips once 31 seconds are used
        // up.
        const bool hangs = used.ru_utime.tv_sec > kMostSeconds;
        // On Linux ru_maxrss is a peak in kilobytes, so memory that was freed again still counts.
        if (!hangs && used.ru_maxrss / 1024 < kMostMegabytes) continue;
        std::cerr << (hangs ? "It does not end.\n" : "It takes too much memory.\n");
        std::abort();
    }
}

[[noreturn]] void RunAndExit(const std::function<void()>& trial) {
    std::thread(AbortWhenGreedy).detach();
    try {
        trial();
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        // Skips the exit handlers and static destructors, which after a failed trial could crash
        // or hang and bury the message above.
        std::_Exit(EXIT_FAILURE);
    }
    // Not at once, so that the sanitizers look for leaks.
    std::exit(EXIT_SUCCESS);
}

}  // namespace

bool IsLongForm() { return std::getenv("REEFSPIN_SEEDS") != nullptr; }

std::vector<int> Seeds(int usualCount) {
    int first = 1;
    int last = usualCount;
    if (const char* range = std::getenv("REEFSPIN_SEEDS")) {
        const std::vector<std::string> ends = Split(range, '-');
        first = ParseInt(ends.front()).value();
        last = ParseInt(ends.back()).value();
    }
    // Both ends belong to the range: "100-250" gives 151 seeds, and a usual count of 0 gives none.
    std::vector<int> seeds(last - first + 1);
    std::iota(seeds.begin(), seeds.end(), first);
    return seeds;
}

void ExpectToSurvive(const std::string& description, int seed,
                     const std::function<void(const PlaytestOptions&)>& trial) {
    if (IsLongForm()) std::cout << "Trying seed " << seed << std::endl;
    // Lives in this frame, which the child leaves by exit or abort without running the destructor.
    const ScratchFolder folder;
    EXPECT_EXIT(RunAndExit([&] { trial(TrialOptions(folder.path(), seed)); }), testing::ExitedWithCode(EXIT_SUCCESS),
                "")
        << "Seed " << seed << ": " << description;
}

PlaytestOptions TrialOptions(const std::filesystem::path& dataFolder, int seed) {
    // Keeps the made-up password out of the key store of whoever runs a long form by hand.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    PlaytestOptions options{.shotsFolder = dataFolder, .framesPerSecond = 20};
    options.game.world.dataFolder = dataFolder;
    options.game.world.seed = seed;
    options.game.world.startDate = DateTime::Of(2025, 6, 1, 12);
    options.game.scene = "SignIn";
    return options;
}

}  // namespace reef
