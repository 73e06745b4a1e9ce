/*
 * Runs a scene in which a listener, a repeating call, a routine and Update are all at work, and
 * checks that such frames allocate no memory and visit only components that override a hook.
 */
#include "engine/scene/stage.h"
#include "support/allocations.h"
#include "support/world_test.h"

namespace reef {
namespace {

class Scenery : public Component {
public:
    DESCRIBE(Scenery)
};

/// Keeps every part of the scene layer's frame busy without changing anything.
class Metronome : public Scenery {
public:
    Event<int> onBeat;
    int beats = 0;

    DESCRIBE(Metronome)

private:
    void Started() override {
        onBeat.AddListener(this, [this](int count) { beats += count; });
        CallRepeatedly(0, 0.1f, [this] { onBeat.Invoke(1); });
        StartRoutine(Swing());
    }

    void Update() override { transform().Rotate(kUp); }

    Routine Swing() {
        while (true) co_await Seconds(0.05f);
    }
};

REGISTER(Scenery, Metronome)

class IdleFrameTest : public WorldTest {};

TEST_F(IdleFrameTest, AllocatesNothing) {
    const auto& metronome = Make<Metronome>();
    // The first step runs Started, which adds the listener and starts the routine, so the baseline
    // is taken after it.
    Step();
    const std::size_t before = AllocationCount();
    RunFor(2);
    EXPECT_EQ(AllocationCount(), before);
    // One beat at once, then one each 0.1 seconds for 2 seconds: 1 + 20.
    EXPECT_EQ(metronome.beats, 21);
}

TEST_F(IdleFrameTest, VisitsOnlyComponentsThatOverrideAHook) {
    for (int i = 0; i < 1000; ++i) GameObject::Create("Rock").AddComponent<Scenery>();
    Make<Metronome>();
    Step();
    EXPECT_EQ(Service<Stage>().visitsPerFrame(), 1u);
}

}  // namespace
}  // namespace reef
