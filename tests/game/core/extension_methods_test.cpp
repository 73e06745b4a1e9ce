/*
 * Checks the rounding, facing and line-of-sight helpers against small hand-placed scenes. The
 * viewer stands unrotated at the origin and so looks along +z, which makes the angles and
 * distances easy to work out.
 */
#include "game/core/objects/extension_methods.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "support/world_test.h"

namespace reef {
namespace {

class ExtensionMethodsTest : public WorldTest {
protected:
    Transform& At(std::string_view name) { return Object(name).transform(); }
};

TEST_F(ExtensionMethodsTest, RoundsByTheGivenRuleAndTruncatesTowardZero) {
    // 0.125 is exact in binary, so this is a true tie at two decimals: 12.5 hundredths go to the
    // even 12, and in the next line -12.5 goes away from zero to -13.
    EXPECT_FLOAT_EQ(ExtensionMethods::Round(0.125f, 2, MidpointRounding::ToEven), 0.12f);
    EXPECT_FLOAT_EQ(ExtensionMethods::Round(-0.125f, 2, MidpointRounding::AwayFromZero), -0.13f);
    EXPECT_FLOAT_EQ(ExtensionMethods::Truncate(1.239f), 1.23f);
    EXPECT_FLOAT_EQ(ExtensionMethods::Truncate(-1.239f), -1.23f);
}

TEST_F(ExtensionMethodsTest, FacingIsByCosineOrByAngle) {
    Build("[{name: Eye}, {name: Aside, position: [5, 0, 5]}, {name: Behind, position: [5, 0, -0.1]}]");
    // The type of the last argument picks the overload: a float is a least cosine, an int an angle
    // in degrees. Aside lies at 45 degrees, a cosine of 0.71, while Behind is just past 90 and has
    // a cosine slightly below 0.
    EXPECT_TRUE(ExtensionMethods::IsFacingTarget(At("Eye"), At("Aside"), 0.0f));
    EXPECT_FALSE(ExtensionMethods::IsFacingTarget(At("Eye"), At("Behind"), 0.0f));
    // 45 degrees lies between the two limits tried, 46 and 44.
    EXPECT_TRUE(ExtensionMethods::IsFacingTarget(At("Eye"), At("Aside"), 46));
    EXPECT_FALSE(ExtensionMethods::IsFacingTarget(At("Eye"), At("Aside"), 44));
}

TEST_F(ExtensionMethodsTest, ALineOfSightEndsAtTheFirstCollider) {
    Build(R"(
      - {name: Eye}
      - {name: Rock, position: [0, 0, 5], components: {BoxCollider: }}
      - {name: Hidden, position: [0, 0, 10], components: {BoxCollider: }}
      - {name: Ghost, position: [10, 0, 0]})");
    EXPECT_TRUE(ExtensionMethods::HasLineOfSight(At("Eye"), At("Rock")));
    // The offset of 3 units makes the line miss the rock, and a line that hits nothing counts as
    // no sight. Ghost fails likewise, as it has no collider to be hit.
    EXPECT_FALSE(ExtensionMethods::HasLineOfSight(At("Eye"), At("Rock"), Vector3(0, 3, 0)));
    EXPECT_FALSE(ExtensionMethods::HasLineOfSight(At("Eye"), At("Hidden")));
    EXPECT_FALSE(ExtensionMethods::HasLineOfSight(At("Eye"), At("Ghost")));

    // The rock's centre is 5 away, so a reach of 5 gets to it and one of 4 falls short. A null
    // target gives false and does not fail.
    EXPECT_TRUE(ExtensionMethods::HasLineOfSight(At("Eye"), At("Rock"), LayerMask(), 5));
    EXPECT_FALSE(ExtensionMethods::HasLineOfSight(At("Eye"), At("Rock"), LayerMask::All(), 4));
    EXPECT_FALSE(ExtensionMethods::HasLineOfSight(At("Eye"), nullptr, LayerMask::All(), 5));
}

}  // namespace
}  // namespace reef
