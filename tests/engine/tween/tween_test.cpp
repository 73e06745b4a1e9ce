/*
 * Steps tweens and sequences through frames of a chosen length and checks the values they write,
 * the order of their callbacks and when they end. MoveTo drives the shared value and Noted writes
 * to the shared notes, so a test reads its result from those two after stepping. Tweens advance
 * only when the world is stepped, except where a test calls Complete.
 */
#include "engine/tween/tween.h"

#include "engine/tween/transform_tweens.h"
#include "support/world_test.h"

namespace reef {
namespace {

using testing::ElementsAre;

class TweenTest : public WorldTest {
protected:
    // A quarter of a second is exact in binary, so frames add up without rounding and a tween of
    // half a second ends on its second frame.
    TweenTest() { frameTime = 0.25f; }

    // The start is fetched through the getter rather than passed in, which lets a test change it
    // before the tween begins. The linear ease makes the value halfway in time also halfway in
    // size.
    Tween MoveTo(float end, float duration) {
        return TweenValue(
                   target, [this] { return value; }, [this](float next) { value = next; }, end, duration)
            .SetEase(Ease::Linear);
    }

    /// A step that notes its start as "name(" and its end as ")name".
    Tween Noted(const std::string& name, float duration) {
        return TweenTimer(nullptr, duration).OnStart(Note(name + '(')).OnComplete(Note(')' + name));
    }
    Tween::Callback Note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }

    std::vector<float> ValuesOver(int frames) {
        std::vector<float> values;
        for (; frames > 0; --frames) {
            Step();
            values.push_back(value);
        }
        return values;
    }

    Transform& target = GameObject::Create("Target").transform();
    float value = 0;
    std::vector<std::string> notes;
};

TEST(EaseTest, CurvesMatchTheStandardOnesAndHaveNoJumps) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::Unset, 0.5f, 0.75f},      {Ease::InSine, 0.5f, 0.2929f},      {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::OutQuart, 0.5f, 0.9375f}, {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::OutBounce, 0.5f, 0.7656f},
        {Ease::InFlash, 0.5f, 0.25f},    {Ease::OutElastic, 0.5f, 1.0156f}};
    for (const auto& [ease, time, progress] : cases)
        EXPECT_NEAR(Evaluate(ease, time), progress, 1e-3f) << EnumName(ease);

    // Neighbouring samples lie a thousandth apart. The limit of 0.05 leaves room for steep curves
    // but catches a break between two pieces of one.
    for (const Enumerator& ease : EnumeratorsOf<Ease>()) {
        for (int step = 0; step < 1000; ++step) {
            ASSERT_NEAR(Evaluate(Ease(ease.value), step / 1000.0f), Evaluate(Ease(ease.value), (step + 1) / 1000.0f),
                        0.05f)
                << ease.name;
        }
    }
}

TEST_F(TweenTest, TheStartValueIsReadWhenTheDelayIsOver) {
    const Tween tween = MoveTo(10, 0.5f).SetDelay(0.5f);
    Step();
    value = 2;

    // The delay ends on the first of these frames, where the tween reads 2 as its start. Halfway
    // from 2 to 10 is 6, and a start read at creation would have given 5.
    EXPECT_THAT(ValuesOver(4), ElementsAre(2, 6, 10, 10));
    EXPECT_FALSE(tween.isActive());
}

TEST_F(TweenTest, LoopsAndFrom) {
    MoveTo(4, 0.5f).Yoyo();
    EXPECT_THAT(ValuesOver(5), ElementsAre(2, 4, 2, 0, 0));

    const Tween endless = MoveTo(4, 0.5f).SetLoops(Tween::kForever);
    // A frame that lands on the end of a loop already shows the start of the next, so 4 is not
    // seen until Complete.
    EXPECT_THAT(ValuesOver(5), ElementsAre(2, 0, 2, 0, 2));
    endless.Complete();
    EXPECT_EQ(value, 4);

    MoveTo(8, 0.5f).From();
    // From swaps the ends and jumps at once, before any step: the value goes to 8 and then runs
    // back to the 4 it had.
    EXPECT_EQ(value, 8);
    EXPECT_THAT(ValuesOver(2), ElementsAre(6, 4));
}

TEST_F(TweenTest, WholeNumbersEndExactlyWhateverTheirSize) {
    int balance = 3;
    // A float near this size moves in steps of 128 and would round the end to 2'000'000'000, so
    // the last value can't come from float arithmetic.
    TweenValue(
        target, [&] { return balance; }, [&](int next) { balance = next; }, 2'000'000'001, 1)
        .Complete();
    EXPECT_EQ(balance, 2'000'000'001);
}

TEST_F(TweenTest, OnlyRealTimeRunsWhileTheGameIsPaused) {
    Clock::SetTimeScale(0);
    // With time stopped even a tween of no length must not start.
    Noted("scaled", 0);
    Noted("real", 0.5f).InRealTime();
    const Tween held = Noted("held", 0.5f).InRealTime().Pause();
    Step(3);
    EXPECT_THAT(notes, ElementsAre("real(", ")real"));

    held.Play();
    Step(2);
    EXPECT_EQ(notes.back(), ")held");
}

TEST_F(TweenTest, CallbacksRunInTheOrderOfTheirTimesHoweverTheTimePasses) {
    const auto build = [this] {
        notes.clear();
        // The inner sequence starts at 0.01 together with a, and its own delay moves b to 0.02. It
        // gets c and that delay only after it was joined, so the outer one must follow later
        // changes to its children.
        const Sequence inner = MakeSequence().Append(Noted("b", 0.03f));
        const Sequence outer = MakeSequence().AppendInterval(0.01f).Append(Noted("a", 0.1f)).Join(inner);
        inner.Append(Noted("c", 0.03f)).SetDelay(0.01f);
        return outer.Insert(0.02f, Noted("d", 0.05f).SetDelay(0.01f)).AppendCallback(Note("end"));
    };
    // The times are a 0.01 to 0.11, b 0.02 to 0.05, d 0.03 to 0.08 and c 0.05 to 0.08. At equal
    // times b ends before c starts.
    const auto expected = ElementsAre("a(", "b(", "d(", ")b", "c(", ")c", ")d", ")a", "end");

    // The short frame meets the times one after another, while the long one passes the whole
    // sequence in a single step and must still sort its callbacks.
    for (const float frame : {0.001f, 0.3f}) {
        frameTime = frame;
        EXPECT_FLOAT_EQ(build().duration(), 0.11f);
        RunFor(0.3f);
        EXPECT_THAT(notes, expected);
    }
    // Complete runs the callbacks itself, with no step and although the sequence is paused.
    build().Pause().Complete();
    EXPECT_THAT(notes, expected);
}

TEST_F(TweenTest, ACallbackMayKillPauseOrCompleteItsOwnSequence) {
    const std::pair<std::function<void(Sequence)>, std::size_t> cases[] = {
        {&Tween::Kill, 0}, {&Tween::Pause, 0}, {&Tween::Complete, 3}};
    for (const auto& [action, expectedNotes] : cases) {
        notes.clear();
        const Sequence sequence = MakeSequence();
        // The pause of 0.01 is shorter than the frame, so late would start in this same step if
        // Kill or Pause took effect only afterwards.
        sequence.AppendCallback(std::bind_front(action, sequence)).AppendInterval(0.01f).Append(Noted("late", 5));
        sequence.OnComplete(Note("done"));
        Step();
        EXPECT_EQ(notes.size(), expectedNotes);
    }
}

TEST_F(TweenTest, ATweenEndsWithItsTargetButItsSequenceKeepsTime) {
    // The update callback adds many tweens and then destroys the target while tweens are being
    // advanced, so neither may disturb the pass that is under way.
    MoveTo(4, 1).OnUpdate([this] {
        for (int i = 0; i < 50; ++i) MoveTo(9, 1);
        DestroyNow(target.gameObject());
    });
    MakeSequence(&target).AppendCallback(Note("owned"));
    // The moving tween dies with the target and never notes its end, but its half second still
    // counts before the next callback.
    MakeSequence().Append(MoveTo(9, 0.5f).OnComplete(Note("moved"))).AppendCallback(Note("after"));

    Step();
    EXPECT_TRUE(notes.empty());
    Step(5);
    EXPECT_THAT(notes, ElementsAre("after"));
    EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndTheRestGoOn) {
    AllowErrors("broken");
    MakeSequence().AppendCallback([] { throw std::runtime_error("broken"); }).AppendCallback(Note("next"));
    Step();

    EXPECT_EQ(Logged("broken"), 1);
    EXPECT_THAT(notes, ElementsAre("next"));
}

TEST_F(TweenTest, CompletingATargetsTweensSparesThoseInSequences) {
    MoveTo(4, 1);
    const Tween nested = MoveTo(9, 1);
    const Sequence sequence = MakeSequence().Join(nested);
    // Adding a sequence to itself must not leave a circle that completing or killing would follow
    // without end.
    sequence.Append(sequence);
    CompleteTweens(target);
    // Had the nested tween been completed as well, the value could have ended at 9.
    EXPECT_EQ(value, 4);
    EXPECT_TRUE(nested.isActive());

    sequence.Kill();
    EXPECT_FALSE(nested.isActive());
}

TEST_F(TweenTest, TurnsTakeTheShortWayUnlessFullTurnsAreAskedFor) {
    const std::tuple<RotateMode, float, float> cases[] = {{RotateMode::Shortest, 320, -20},
                                                          {RotateMode::FullTurns, 320, 160}};
    for (const auto& [mode, end, halfway] : cases) {
        // The angle may read back as 359.999. A full turn must still count it as zero, since
        // halfway from 360 to 320 would be 340 and not 160.
        target.SetEulerAngles({0, 0, -0.001f});
        TweenRotate(target, {0, 0, end}, 0.5f, mode).SetEase(Ease::Linear);
        Step();
        EXPECT_NEAR(DeltaAngle(target.eulerAngles().z, halfway), 0, 0.1f);
        // The second step finishes this tween, so it doesn't fight the next case over the same
        // rotation.
        Step();
    }
}

TEST_F(TweenTest, PunchesAndShakesSwingAndEndWhereTheyBegan) {
    frameTime = 0.02f;
    TweenPunchScale(target, {1, 0, 0}, 1, 10, 0.5f);
    TweenShakePosition(target, Vector3(2), 1);
    std::vector<float> widths;
    float farthest = 0;
    // Fifty-five frames last 1.1 seconds, a little longer than both tweens, so the last values are
    // those left after the end.
    for (int frame = 0; frame < 55; ++frame) {
        Step();
        widths.push_back(target.localScale().x);
        farthest = std::max(farthest, Length(target.position()));
    }

    EXPECT_NEAR(std::ranges::max(widths), 2, 0.01f);
    EXPECT_NEAR(std::ranges::min(widths), 0.55f, 0.05f);
    EXPECT_NEAR(farthest, 2, 0.01f);
    // Compared exactly, since a small error left by each punch would add up over many of them.
    EXPECT_EQ(target.localScale(), Vector3(1));
    EXPECT_EQ(target.position(), Vector3(0));
}

}  // namespace
}  // namespace reef
