/*
 * Checks when the two timers raise their events, by running to just before and just after each
 * moment. The timers are set up from short property texts, and event counters are attached before
 * time moves so that the first start is seen too. Pausing, real time and the text of the remaining
 * time are covered as well.
 */
#include "game/core/timers/simple_countdown_timer.h"
#include "game/core/timers/tarvo_timer.h"
#include "support/world_test.h"

namespace reef {
namespace {

using testing::ElementsAre;

class TimerTest : public WorldTest {};

TEST_F(TimerTest, TicksDivideTheCountdownEvenlyAndTheTimerThenRemovesItself) {
    // Held by a Ref, which turns false once the timer has destroyed itself.
    Ref<TarvoTimer> timer = Make<TarvoTimer>("quickTimerSeconds: 10, ticksOverTime: 5, destroyOnTimeUp: true");
    std::vector<int> ticks;
    timer->countdownEvent.AddListener(&owner, [&] { ticks.push_back(RoundToInt(Clock::time())); });
    const EventCounter ends(timer->timeUpEvent);

    RunFor(9.9f);
    // 10 seconds in 5 ticks put one every 2 seconds. The one due at 10 has not come by 9.9.
    EXPECT_THAT(ticks, ElementsAre(2, 4, 6, 8));
    EXPECT_EQ(ends.count, 0);

    RunFor(0.2f);
    EXPECT_EQ(ends.count, 1);
    EXPECT_FALSE(timer);
}

TEST_F(TimerTest, ARepeatingTimerInRealTimeGoesOnWhileTheGameIsPaused) {
    auto& timer = Make<TarvoTimer>("quickTimerSeconds: 1, isRepeating: true, useUnscaledTime: true");
    const EventCounter starts(timer.timeStartEvent);
    Clock::SetTimeScale(0);

    // Rounds of 1 second start at 0, 1 and 2, which makes 3 within 2.5 seconds.
    RunFor(2.5f);
    EXPECT_EQ(starts.count, 3);
}

TEST_F(TimerTest, ACountdownWaitsWhilePausedAndRunsItsCallsAtTheEnd) {
    AllowErrors("not a number");
    Build(R"(
      - name: Timer
        components:
          SimpleCountdownTimer:
            quickTimerSeconds: 2
            timeSpeedMultiplier: 2
            isPaused: true
            timeUpCallbacks:
              - {targetBehavior: .:SimpleCountdownTimer, callbackMethod: DisableGameObject, floatParameter: soon}
              - {targetBehavior: .:SimpleCountdownTimer, callbackMethod: DisableComponent,
                 monoParameter: Other:TarvoTimer, intParameter: "3"}
      - {name: Other, components: {TarvoTimer: }})");

    // Longer than the whole countdown, so a pause that failed to hold would end it here.
    RunFor(3);
    On<SimpleCountdownTimer>("Timer").UnpauseTimer();
    // 2 seconds at double speed last 1 second, which falls between 0.9 and 1.1.
    RunFor(0.9f);
    EXPECT_TRUE(On<TarvoTimer>("Other").enabled());

    RunFor(0.2f);
    EXPECT_FALSE(On<TarvoTimer>("Other").enabled());
    // The first call carries "soon" where a number belongs. It is logged and not made, so the
    // object stays active, and the second call still runs.
    EXPECT_TRUE(Object("Timer").activeSelf());
    EXPECT_EQ(Logged("not a number"), 1);
}

TEST_F(TimerTest, TheRemainingTimeShowsTenthsAndIsNeverNegative) {
    auto& countdown = Make<SimpleCountdownTimer>("quickTimerSeconds: 100");
    const std::pair<float, const char*> cases[] = {{83.5f, "01:23.5"}, {83.05f, "01:23.0"}, {-0.3f, "00:00.0"}};
    for (const auto& [seconds, text] : cases) {
        countdown.timer.secondsRemaining = seconds;
        EXPECT_EQ(countdown.RemainingTimeString("{0:0}:{1:00}.{2:0}"), text);
    }
}

}  // namespace
}  // namespace reef
