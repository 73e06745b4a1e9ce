#include <algorithm>
#include <iostream>
#include <map>

#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/base/scratch_folder.h"
#include "engine/scene/component.h"
#include "engine/scene/counted_listener.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"
#include "engine/tween/tween_player.h"
#include "stress/trial.h"

extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace reef {
namespace {

using Census = std::map<std::string, long>;

long HeapKilobytes() {
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes() / 1024;
    const struct mallinfo2 heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) / 1024;
}

Census TakeCensus(playtest::Runner& runner) {
    runner.ForgetLog();
    Service<AudioSystem>().TakeMixedSamples();
    Stage& stage = Service<Stage>();
    const auto& sources = stage.ComponentsOf(AudioSource::StaticTypeInfo());
    const Census census{{"objects", stage.objects().size()},
                        {"listeners", CountedListener::CountLiving()},
                        {"routines", Service<Scheduler>().taskCount()},
                        {"tweens", Service<TweenPlayer>().tweenCount()},
                        {"sources", std::ranges::count_if(sources, &AnyRef::entity)},
                        {"kilobytes", HeapKilobytes()}};
    std::cout << "At " << ToInt(Clock::realTime()) << " s:";
    for (const auto& [what, count] : census) std::cout << ' ' << count << ' ' << what;
    std::cout << std::endl;
    return census;
}

/// The peak of each count in the second half may exceed that in the first by this fraction only.
void ExpectToLevelOff(const std::vector<Census>& history, double tolerance) {
    for (const auto& [what, count] : history.front()) {
        long peaks[2] = {};
        for (std::size_t i = 0; i < history.size(); ++i) {
            long& peak = peaks[2 * i / history.size()];
            peak = std::max(peak, history[i].at(what));
        }
        // The heap also holds pools that grow to the busiest moment yet.
        EXPECT_LE(peaks[1], peaks[0] * (1 + std::max(tolerance, what == "kilobytes" ? 0.03 : 0))) << what;
    }
}

class Endurance : public testing::Test {
protected:
    Endurance() {
        runner.Play(fmt::format("{}{}", kRegistering, kSigningIn));
        if (IsLongForm()) Service<AudioSystem>().OpenLoopback();
    }

    static PlaytestOptions Options(const ScratchFolder& folder) {
        PlaytestOptions options = TrialOptions(folder.path(), Seeds(1).front());
        if (IsLongForm()) options.framesPerSecond = 60;
        return options;
    }

    ScratchFolder folder;
    playtest::Runner runner{Options(folder), std::cout};
    std::vector<Census> history;
};

TEST_F(Endurance, RoundAfterRoundLeavesNothingBehind) {
    const std::string_view endings[] = {
        "set PlayerManager.actor.character.health 0.01",
        "key Escape\nclick \"Pause/Quit Button\"",
    };
    const int rounds = IsLongForm() ? 60 : 4;
    for (int round = 0; round < rounds; ++round) {
        runner.Play(kDiving);
        runner.Play("set PlayerManager.actor.character.maxHealth 9000\nset PlayerManager.actor.character.health 9000");
        runner.Play(IsLongForm() ? "hunt 50\nshot round" : "hunt 3");
        runner.Play(endings[round % 2]);
        runner.Play("explore clickable \"Play Button\" within 90\nwait 3\nset PlayerInfo.credits 10000");
        history.push_back(TakeCensus(runner));
    }
    ExpectToLevelOff(history, 0);
}

TEST_F(Endurance, OneLongRoundLevelsOff) {
    if (!IsLongForm()) GTEST_SKIP() << "The sea takes minutes to settle.";
    runner.Play(kDiving);
    runner.Play("set PlayerManager.actor.character.maxHealth 1e7\nset PlayerManager.actor.character.health 1e7");
    for (int minute = 0; minute < 60; ++minute) {
        runner.Play("set PlayerInfo.credits 10000\nhunt 60");
        history.push_back(TakeCensus(runner));
    }
    ExpectToLevelOff(history, 0.25);
}

}  // namespace
}  // namespace reef
