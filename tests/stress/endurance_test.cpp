#include <algorithm>
#include <iostream>
#include <map>
#include <random>

#include <fmt/ranges.h>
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

template <class Number>
Number Median(std::vector<Number> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

/// Whether a count that should level off goes on growing. The first quarter of the samples is left out, as the sea
/// and the pools still fill there. Over the rest, the trend (the median of the slopes between every two samples,
/// which a few busy moments do not move) may add no more than the fraction `tolerance` of the count's usual level,
/// and one. A step that is followed by as many flat samples has levelled off.
bool KeepsGrowing(const std::vector<long>& series, double tolerance) {
    const std::vector<long> settled(series.begin() + static_cast<std::ptrdiff_t>(series.size() / 4), series.end());
    if (settled.size() < 2) return false;
    std::vector<double> slopes;
    for (std::size_t i = 0; i < settled.size(); ++i) {
        for (std::size_t j = i + 1; j < settled.size(); ++j) {
            slopes.push_back(static_cast<double>(settled[j] - settled[i]) / static_cast<double>(j - i));
        }
    }
    const double growth = Median(slopes) * static_cast<double>(settled.size() - 1);
    return growth > static_cast<double>(Median(settled)) * tolerance + 1;
}

void ExpectToLevelOff(const std::vector<Census>& history, double tolerance) {
    for (const auto& [what, count] : history.front()) {
        std::vector<long> series;
        for (const Census& census : history) series.push_back(census.at(what));
        // The heap also holds pools that grow to the busiest moment yet.
        EXPECT_FALSE(KeepsGrowing(series, std::max(tolerance, what == "kilobytes" ? 0.03 : 0)))
            << what << " goes on growing: " << fmt::format("{}", fmt::join(series, " "));
    }
}

/// A series of about `level`, give or take the fraction `noise`, that grows by `leak` at each sample. Now and then
/// comes a busy moment of six times the level.
std::vector<long> Series(unsigned seed, double level, double noise, double leak) {
    std::mt19937 chance(seed);
    std::vector<long> series;
    for (int sample = 0; sample < 60; ++sample) {
        const bool isBusy = chance() % 10 == 0;
        const double deviation = std::uniform_real_distribution(-noise, noise)(chance) * level;
        series.push_back(std::lround(level + deviation + (isBusy ? 5 * level : 0) + leak * sample));
    }
    return series;
}

TEST(LevelingOff, TellsALeakFromNoise) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        EXPECT_FALSE(KeepsGrowing(Series(seed, 8, 0.3, 0), 0.25)) << "tweens, seed " << seed;
        EXPECT_FALSE(KeepsGrowing(Series(seed, 100000, 0.01, 0), 0.03)) << "kilobytes, seed " << seed;
        // A tween more every four minutes, and 200 kilobytes more every minute.
        EXPECT_TRUE(KeepsGrowing(Series(seed, 8, 0.3, 0.25), 0.25)) << "tweens, seed " << seed;
        EXPECT_TRUE(KeepsGrowing(Series(seed, 100000, 0.01, 200), 0.03)) << "kilobytes, seed " << seed;
    }
    // Round after round, a count that should come back exactly: one object more in each round is found in four.
    EXPECT_TRUE(KeepsGrowing({120, 121, 122, 123}, 0));
    EXPECT_FALSE(KeepsGrowing({120, 121, 120, 121}, 0));
    // A pool that grows once, to the busiest moment, and stays so.
    EXPECT_FALSE(KeepsGrowing({100, 100, 100, 100, 100, 140, 140, 140, 140, 140, 140, 140, 140, 140, 140, 140}, 0.03));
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
