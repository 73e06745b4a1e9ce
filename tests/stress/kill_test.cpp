/*
 * Starts the game again and again on one scratch folder, kills it at random moments, and checks
 * that the next start still finds the last acknowledged save. Each death happens in the child
 * process of an `ASSERT_EXIT`, so what the child learned is kept in a shared mapping, the
 * `Ledger`. Saves raise `sent` first and `acknowledged` last, which gives the next launch an upper
 * and a lower bound for the credits that it may find.
 */
#include <csignal>
#include <ctime>
#include <iostream>

#include <gtest/gtest.h>
#include <sys/mman.h>

#include "engine/base/scratch_folder.h"
#include "engine/services/preferences.h"
#include "game/core/player_data/player_info.h"
#include "stress/trial.h"

namespace reef {
namespace {

/// What the victims tell the test, and each other, in memory that outlives them.
struct Ledger {
    /// The credits of the last save that was acknowledged, and of the last that was begun.
    volatile int acknowledged = 0;
    volatile int sent = 0;
    /// The preference as the latest launch found it.
    volatile int remembered = 0;
};

// Returns at once; the kill comes later from a kernel timer. SIGKILL cannot be caught, so no
// destructor or flush softens the death.
void KillThisProcessIn(float seconds) {
    sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    timer_t timer{};
    // The added 1 matters for a delay of zero, since a zero `it_value` would disarm the timer.
    // `tv_nsec` must stay below a full second, so `seconds` must be less than 1.
    const itimerspec delay{.it_value = {.tv_nsec = 1 + static_cast<long>(seconds * 1e9f)}};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0) {
        std::abort();
    }
}

void CheckWhatWasKept(const playtest::Runner& runner, Ledger& ledger) {
    const int credits = FindComponent<PlayerInfo>()->credits;
    const int preference = Service<Preferences>().GetInt("saves");
    const int lowest = ledger.acknowledged;
    const int highest = ledger.sent;
    // Until a save is acknowledged there is no figure to compare with. After a death between the
    // two marks, say with 7 acknowledged and 8 sent, both 7 and 8 credits are right.
    if (lowest > 0 && (credits < lowest || credits > highest)) {
        throw std::runtime_error(fmt::format("{} credits after a save of {}", credits, lowest));
    }
    // Compared with what an earlier launch read, not with `sent`, because a kill may fall after
    // `sent` has risen but before the preferences are written.
    if (preference < ledger.remembered || runner.TimesLogged("could not be read") > 0) {
        throw std::runtime_error("the preferences are lost");
    }
    ledger.remembered = preference;
}

void SaveOnce(playtest::Runner& runner, Ledger& ledger) {
    const int amount = ledger.sent + 1;
    // Must come before anything is stored, or a kill in between could leave more credits on disk
    // than the upper bound allows.
    ledger.sent = amount;
    Service<Preferences>().SetInt("saves", amount);
    Service<Preferences>().Save();
    runner.Play(fmt::format(R"(
        set PlayerInfo.credits {}
        call PlayerInfo.SavePlayerData
        until PlayerInfo.lastSaveSuccess == 1)",
                            amount));
    ledger.acknowledged = amount;
}

class KillingDeathTest : public testing::Test {
protected:
    ~KillingDeathTest() override { munmap(&ledger, sizeof ledger); }

    playtest::Runner Launch(int seed) const { return {TrialOptions(folder.path(), seed), std::cerr}; }

    /// Of every five, one dies while it starts, and the others while they save.
    void LiveAndDie(int seed) {
        RandomSource chance(seed);
        // This timer runs during the launch. If the process outlives it that far, the second timer
        // below is set as well, and the earlier of the two kills.
        if (seed % 5 == 0) KillThisProcessIn(chance.Range(0.0f, 0.2f));
        playtest::Runner runner = Launch(seed);
        SignInAndCheck(runner);
        KillThisProcessIn(chance.Range(0.0f, 0.1f));
        while (true) SaveOnce(runner, ledger);
    }

    void SignInAndCheck(playtest::Runner& runner) {
        runner.Play(kSigningIn);
        // Checks before it saves, since a new save would overwrite the evidence.
        CheckWhatWasKept(runner, ledger);
        SaveOnce(runner, ledger);
    }

    /// Dies with its database half made, if the moment is right.
    void DieAtTheFirstLaunch(int seed) {
        KillThisProcessIn(RandomSource(seed).Range(0.0f, 0.02f));
        playtest::Runner runner = Launch(seed);
        while (true) runner.Play("wait 1");
    }

    ScratchFolder folder;
    // `MAP_SHARED` lets the parent see what a forked child writes; an ordinary member would change
    // only in the child's copy.
    Ledger& ledger =
        *new (mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Ledger;
};

TEST_F(KillingDeathTest, TheGameStartsAgainWithItsLastAcknowledgedSave) {
    const std::vector<int> seeds = Seeds(5);
    ASSERT_EXIT(DieAtTheFirstLaunch(seeds.front()), testing::KilledBySignal(SIGKILL), "");
    // Must cope with whatever the first death left in the folder, and must precede the loop, whose
    // launches only sign in.
    ExpectToSurvive("registering", 0, [&](const PlaytestOptions&) { Launch(0).Play(kRegistering); });

    for (const int seed : seeds) ASSERT_EXIT(LiveAndDie(seed), testing::KilledBySignal(SIGKILL), "") << "Seed " << seed;

    ExpectToSurvive("the last launch", 0, [&](const PlaytestOptions&) {
        playtest::Runner survivor = Launch(0);
        SignInAndCheck(survivor);
    });
    std::cout << ledger.sent << " saves were begun.\n";
}

}  // namespace
}  // namespace reef
