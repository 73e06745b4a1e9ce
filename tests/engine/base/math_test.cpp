/*
 * Pins down the conventions of the maths code that other code relies on: the order and handedness
 * of rotations, where interpolation clamps, and how whole numbers behave at their limits. Curves,
 * gradients and the random source are checked at their ends as well as between them.
 */
#include <climits>

#include "engine/base/curve.h"
#include "engine/base/random.h"
#include "support/world_test.h"

namespace reef {
namespace {

TEST(MathTest, EulerAnglesTurnLeftHandedAboutZThenXThenY) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight, 1e-5f));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp, 1e-5f));
    // Right turns to up about z, up to forward about x, and forward back to right about y. Another
    // order would end elsewhere.
    EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight, 1e-5f));
}

TEST(MathTest, EulerAnglesReadBackWithinOneTurn) {
    // Angles are read back from 0 up to 360. A pitch of 100 comes back as 80 with the other two
    // turned by 180. At a pitch of 90, y and z share one axis, so only their difference, 50 - 20 =
    // 30, survives, and it goes to y.
    const std::pair<Vector3, Vector3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}},  {{-10, -20, -30}, {350, 340, 330}}, {{0, 360, 0}, {0, 0, 0}},
        {{100, 0, 0}, {80, 180, 180}}, {{90, 50, 20}, {90, 30, 0}},
    };
    for (const auto& [given, read] : cases) EXPECT_THAT(EulerAngles(Euler(given)), IsNear(read, 0.05f));
}

TEST(MathTest, RotationsTowardsADirectionCopeWithTheAwkwardOnes) {
    // Up and down leave no sideways axis when crossed with up, and the turn from up to down has no
    // single axis.
    for (const Vector3& direction : {Vector3(1, 2, 3), kUp, -kUp, -kForward}) {
        EXPECT_THAT(LookRotation(direction) * kForward, IsNear(Normalized(direction), 1e-5f));
        EXPECT_THAT(FromToRotation(kUp, direction) * kUp, IsNear(Normalized(direction), 1e-5f));
    }
    // The right axis stays level, so looking somewhere adds no roll.
    EXPECT_NEAR((LookRotation({1, 2, 3}) * kRight).y, 0, 1e-5f);
    EXPECT_EQ(LookRotation({}), Quaternion());
}

TEST(MathTest, InterpolationClampsUnlessItsNameSaysOtherwise) {
    EXPECT_EQ(Lerp(2, 4, 3), 4);
    EXPECT_EQ(LerpUnclamped(2, 4, 3), 8);
    // The short way from 350 to 10 is 20 degrees, and the result is not wrapped back to 0.
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360);
    // The length is blended as well: half way between 1 and 3 is 2.
    EXPECT_THAT(Slerp(kRight, kUp * 3.0f, 0.5f), IsNear(Normalized(Vector3(1, 1, 0)) * 2.0f, 1e-5f));
    EXPECT_THAT(MoveTowards(Vector3(), kUp * 10.0f, 4), IsNear(kUp * 4.0f, 1e-5f));
    EXPECT_NEAR(Angle(RotateTowards({}, Euler(0, 90, 0), 30), Quaternion()), 30, 1e-3f);
}

TEST(MathTest, WholeNumbersStopAtTheirEnds) {
    EXPECT_EQ(SaturatingAdd(INT_MAX - 1, 5), INT_MAX);
    EXPECT_EQ(SaturatingMultiply(INT_MAX, -2), INT_MIN);
    EXPECT_EQ(ToInt(std::nan("")), 0);
}

TEST(CurveTest, RunsBetweenItsKeysAndHoldsBeyondThem) {
    const Curve curve{{{0, 1}, {0.5f, 3}, {1, 0}}};
    for (const auto& [time, value] : {std::pair(-1.0f, 1.0f), {0.25f, 2}, {0.75f, 1.5f}, {9, 0}})
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value);
    EXPECT_EQ((Gradient{{{0, Color::black}, {1, Color::white}}}.Evaluate(0.5f)), Color::gray);
}

TEST(RandomTest, WholeRangesAreEvenAndExcludeTheirUpperBound) {
    RandomSource source(7);
    std::map<int, int> counts;
    for (int draw = 0; draw < 30000; ++draw) ++counts[source.Range(-1, 2)];
    ASSERT_EQ(counts.size(), 3u);
    // A third of 30000 draws is 10000, with a standard deviation of about 82, so 400 is a wide
    // margin.
    for (const int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], 10000, 400);
    // An empty range returns its bound.
    EXPECT_EQ(source.Range(5, 5), 5);
}

}  // namespace
}  // namespace reef
