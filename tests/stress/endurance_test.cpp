#include <algorithm>
#include <cmath>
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
#include "engine/scene/transform.h"
#include "engine/tween/tween_player.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/actors/schools/open_world_spawner.h"
#include "game/actors/schools/shoal_manager.h"
#include "game/actors/spawners/generic_spawner.h"
#include "game/actors/spawners/random_spawner.h"
#include "game/actors/spawners/spawner.h"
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

long ObjectsBelow(const Transform& transform) {
    long count = 1;
    for (const Transform* child : transform.children()) count += ObjectsBelow(*child);
    return count;
}

bool IsLiving(const Ref<GameObject>& creature) {
    const Ref<TarvoActor> actor = creature ? creature->GetComponent<TarvoActor>() : Ref<TarvoActor>();
    return actor && !actor->isDead();
}

template <class Kind>
std::vector<Ref<Kind>> AllOf(Stage& stage) {
    std::vector<Ref<Kind>> all;
    for (const Ref<Component>& component : stage.ComponentsOf(Kind::StaticTypeInfo())) {
        if (const Ref<Kind> one = component.As<Kind>()) all.push_back(one);
    }
    return all;
}

/// The living creatures that the spawners do not bound: those that none of them holds, and those that one holds
/// beyond the most it may hold at once. A spawner that loses count of what it holds, or lets go of what still lives,
/// adds to them for good; the others are the shark, those placed in the sea and those that the shark has seized.
long Strays(Stage& stage, long creatures) {
    long bounded = 0;
    for (const Ref<Spawner>& spawner : AllOf<Spawner>(stage)) {
        bounded += std::min<long>(std::ranges::count_if(spawner->spawnedObjects, IsLiving), spawner->_spawnCap);
    }
    for (const Ref<RandomSpawner>& spawner : AllOf<RandomSpawner>(stage)) bounded += IsLiving(spawner->spawnObject);
    for (const Ref<GenericSpawner>& spawner : AllOf<GenericSpawner>(stage)) {
        bounded += IsLiving(spawner->spawnedObjectInstance);
    }
    // A pool's schools keep their fish below them.
    for (const Ref<OpenWorldSpawner>& pool : AllOf<OpenWorldSpawner>(stage)) {
        long largestSchool = 0;
        for (const OpenWorldSpawner::Spawnable& school : pool->spawnableObjects) {
            if (const auto shoal = school.gameObject->GetComponent<ShoalManager>()) {
                largestSchool = std::max<long>(largestSchool, shoal->shoalCountRange.max);
            }
        }
        const long fish = std::ranges::count_if(pool->GetComponentsInChildren<TarvoActor>(Inactive::Include),
                                                [](const Ref<TarvoActor>& actor) { return !actor->isDead(); });
        bounded += std::min(fish, pool->spawnPoolSize * largestSchool);
    }
    return creatures - bounded;
}

Census TakeCensus(playtest::Runner& runner) {
    runner.ForgetLog();
    Service<AudioSystem>().TakeMixedSamples();
    Stage& stage = Service<Stage>();
    const auto& sources = stage.ComponentsOf(AudioSource::StaticTypeInfo());
    // What the sea holds: the living creatures about the shark, and the objects that they are made of.
    long creatures = 0;
    long creatureObjects = 0;
    for (const Ref<Component>& actor : stage.ComponentsOf(TarvoActor::StaticTypeInfo())) {
        const auto living = actor.As<TarvoActor>();
        if (!living || living->isDead()) continue;
        ++creatures;
        creatureObjects += ObjectsBelow(living->transform());
    }
    const Census census{{"creatures", creatures},
                        {"creature objects", creatureObjects},
                        {"strays", Strays(stage, creatures)},
                        {"objects", stage.objects().size()},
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

/// A count at one minute of a long round, beside what the sea held then.
struct Sample {
    double minute;
    double sea;
    double count;
    double weight = 1;
};

/// A count fitted by weighted least squares as a constant, so much for each creature (or object of one) in the sea,
/// and a trend in time.
struct Fit {
    Sample mean;
    double perSea = 0;
    double trend = 0;
    /// The standard error of the trend, when the weights are all 0 or 1.
    double error = 0;

    double ResidualOf(const Sample& sample) const {
        return sample.count - mean.count - perSea * (sample.sea - mean.sea) - trend * (sample.minute - mean.minute);
    }
};

Fit FitOf(const std::vector<Sample>& samples) {
    double size = 0;
    for (const Sample& sample : samples) size += sample.weight;
    Sample mean{};
    for (const Sample& sample : samples) {
        const double share = sample.weight / size;
        mean.minute += sample.minute * share, mean.sea += sample.sea * share, mean.count += sample.count * share;
    }
    double ss = 0, st = 0, tt = 0, sc = 0, tc = 0;
    for (const Sample& sample : samples) {
        const double s = sample.sea - mean.sea;
        const double t = sample.minute - mean.minute;
        const double c = sample.count - mean.count;
        const double w = sample.weight;
        ss += w * s * s, st += w * s * t, tt += w * t * t, sc += w * s * c, tc += w * t * c;
    }
    // A sea that does not change explains nothing, and the trend is fitted alone.
    const double determinant = ss * tt - st * st;
    const bool explains = determinant > 1e-9 * ss * tt;
    Fit fit{.mean = mean,
            .perSea = explains ? (tt * sc - st * tc) / determinant : 0,
            .trend = explains ? (ss * tc - st * sc) / determinant : tc / tt};
    double squares = 0;
    for (const Sample& sample : samples) squares += sample.weight * std::pow(fit.ResidualOf(sample), 2);
    const double freedom = std::max(size - (explains ? 3 : 2), 1.0);
    fit.error = std::sqrt(squares / freedom * (explains ? ss / determinant : 1 / tt));
    return fit;
}

/// Whether a count of one long round goes on growing beyond what the sea explains, leaving out the first minutes,
/// when the round starts. The counts go up and down with the creatures about the shark, which come and go with where
/// it swims and fill the sea for most of an hour; a leak is a trend that stays once the sea is taken out. It must add
/// more than the fraction `tolerance` of the count's usual level and one, and stand four standard errors out of the
/// count's own noise about the fit, which a level series does not whatever that noise.
bool LeaksPastTheSea(const std::vector<long>& series, const std::vector<long>& sea, double tolerance) {
    std::vector<Sample> samples;
    for (std::size_t minute = series.size() / 10; minute < series.size(); ++minute) {
        samples.push_back(
            {static_cast<double>(minute), static_cast<double>(sea[minute]), static_cast<double>(series[minute])});
    }
    if (samples.size() < 5) return false;
    // First the fit of least absolute deviations, which busy moments do not pull; then least squares over the
    // samples within three standard deviations of that (from the median absolute deviation), for the error.
    Fit fit = FitOf(samples);
    for (int round = 0; round < 30; ++round) {
        for (Sample& sample : samples) sample.weight = 1 / std::max(std::abs(fit.ResidualOf(sample)), 0.5);
        fit = FitOf(samples);
    }
    std::vector<double> deviations;
    for (const Sample& sample : samples) deviations.push_back(std::abs(fit.ResidualOf(sample)));
    const double far = std::max(3 * 1.4826 * Median(deviations), 0.5);
    for (Sample& sample : samples) sample.weight = std::abs(fit.ResidualOf(sample)) <= far ? 1 : 0;
    fit = FitOf(samples);
    const std::vector<long> settled(series.end() - static_cast<std::ptrdiff_t>(samples.size()), series.end());
    const double growth = fit.trend * (samples.back().minute - samples.front().minute);
    return fit.trend > 4 * fit.error && growth > static_cast<double>(Median(settled)) * tolerance + 1;
}

std::vector<long> SeriesOf(const std::vector<Census>& history, const std::string& what) {
    std::vector<long> series;
    for (const Census& census : history) series.push_back(census.at(what));
    return series;
}

/// The heap also holds pools that grow to the busiest moment yet.
double ToleranceOf(const std::string& what, double tolerance) {
    return std::max(tolerance, what == "kilobytes" ? 0.03 : 0);
}

void ExpectToLevelOff(const std::vector<Census>& history, double tolerance) {
    for (const auto& [what, count] : history.front()) {
        const std::vector<long> series = SeriesOf(history, what);
        EXPECT_FALSE(KeepsGrowing(series, ToleranceOf(what, tolerance)))
            << what << " goes on growing: " << fmt::format("{}", fmt::join(series, " "));
    }
}

/// What the sea holds is bounded by its spawners rather than by the round, so only the rest is looked at, and the
/// strays, which nothing explains. Kinds of creature are made of more or fewer objects, so those objects explain the
/// objects; the listeners, routines and the rest go by the creatures.
void ExpectToLevelOffWithTheSea(const std::vector<Census>& history) {
    for (const auto& [what, count] : history.front()) {
        if (what.starts_with("creature")) continue;
        const std::vector<long> sea = what == "strays"
                                          ? std::vector<long>(history.size())
                                          : SeriesOf(history, what == "objects" ? "creature objects" : "creatures");
        const std::vector<long> series = SeriesOf(history, what);
        EXPECT_FALSE(LeaksPastTheSea(series, sea, ToleranceOf(what, 0)))
            << what << " goes on growing: " << fmt::format("{}", fmt::join(series, " ")) << "\nbeside a sea of "
            << fmt::format("{}", fmt::join(sea, " "));
    }
}

/// A count of a long round and its sea: creatures about 150 that fill by a fifth over the first 45 minutes, and change
/// by up to a quarter from one minute to the next as shoals come and go.
struct Sea {
    std::vector<long> creatures;
    std::vector<long> count;
};

struct Kind {
    std::string_view what;
    double level;
    /// For each creature, above `level`.
    double each;
    /// Give or take; and now and then comes a busy moment of `busy` more.
    double noise;
    double busy;
    double tolerance;
    double leak;
};

Sea Synthetic(unsigned seed, const Kind& kind, double leak) {
    std::mt19937 chance(seed);
    Sea sea;
    double shoals = 0;
    for (int minute = 0; minute < 60; ++minute) {
        if (chance() % 2 == 0) shoals = std::uniform_real_distribution(-0.25, 0.25)(chance);
        const double creatures = 150 * (1 + 0.2 * std::min(minute, 45) / 45.0) * (1 + shoals);
        const bool isBusy = chance() % 10 == 0;
        const double deviation = std::uniform_real_distribution(-kind.noise, kind.noise)(chance);
        sea.creatures.push_back(std::lround(creatures));
        sea.count.push_back(
            std::lround(kind.level + kind.each * creatures + deviation + (isBusy ? kind.busy : 0) + leak * minute));
    }
    return sea;
}

TEST(LevelingOff, TellsALeakFromNoise) {
    // As the long rounds measure them: tweens, which follow no creature; objects and listeners, which do; the heap.
    const Kind kinds[] = {
        {"tweens", 8, 0, 4, 80, 0, 1},
        {"objects", 4800, 2, 15, 30, 0, 1},
        {"listeners", 400, 10, 15, 60, 0, 1},
        {"kilobytes", 30000, 8, 200, 600, 0.03, 200},
    };
    for (const Kind& kind : kinds) {
        for (unsigned seed = 1; seed <= 40; ++seed) {
            const Sea level = Synthetic(seed, kind, 0);
            EXPECT_FALSE(LeaksPastTheSea(level.count, level.creatures, kind.tolerance)) << kind.what << ", " << seed;
            const Sea leaking = Synthetic(seed, kind, kind.leak);
            EXPECT_TRUE(LeaksPastTheSea(leaking.count, leaking.creatures, kind.tolerance)) << kind.what << ", " << seed;
            // A count that follows no creature is judged against no sea too, as the strays are.
            if (kind.each == 0) {
                const std::vector<long> none(level.count.size());
                EXPECT_FALSE(LeaksPastTheSea(level.count, none, kind.tolerance)) << kind.what << " alone, " << seed;
                EXPECT_TRUE(LeaksPastTheSea(leaking.count, none, kind.tolerance)) << kind.what << " alone, " << seed;
            }
        }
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
        if (IsLongForm()) {
            // An hour is long enough for one seed.
            std::cout << "Trying seed " << Seeds(1).front() << ", the first of the range" << std::endl;
            options.framesPerSecond = 60;
        }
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
    ExpectToLevelOffWithTheSea(history);
}

}  // namespace
}  // namespace reef
