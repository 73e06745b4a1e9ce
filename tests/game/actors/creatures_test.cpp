/*
 * Runs the scripts of the sea creatures in small scenes and checks how they move, bite and die.
 * One builder sets up an attacker with a diver as its victim, the other a swimmer with a rigid
 * body and an animator to which a test adds the scripts it needs. The animators are reduced to the
 * parameters and states that the scripts drive, so state names and transitions serve as evidence
 * of what a script did.
 */
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/widgets/image.h"
#include "game/actors/creatures/attack.h"
#include "game/actors/creatures/orca_character.h"
#include "game/actors/creatures/shark_character.h"
#include "game/actors/weapons/player.h"
#include "support/widget_test.h"

namespace reef {
namespace {

class CreaturesTest : public WidgetTest {
protected:
    /// Its bite hurts half a second in. The camera is a diver with 25 health.
    attack& BuildAttacker(Vector3 diver) {
        Build(R"(
- {name: Floor, position: [-50, 0, -50], components: {Terrain: {heightRange: [10, 10]}}}
- {name: Surface, position: [0, 30, 0]}
- name: Diver
  tag: MainCamera
  components: {PlayerHealth: {maxHealth: 25, healthBar: Bar, deathCanvas: Game Over, cameraControl: ".:Player"}, Player: {}}
- {name: Bar, components: {Image: {}}}
- {name: Game Over, active: false}
- name: Creature
  position: [0, 20, 0]
  components:
    attack: {waterPlane: Surface}
    Animator:
      controller:
        bools: {biting: false}
        states:
          - {name: Swim, transitions: [{to: Bite, when: [biting]}]}
          - {name: Bite, clip: {length: 0.6, events: [[0.5, DealDamage]]}, transitions: [{to: Swim}]}
)");
        Object("Diver").transform().SetPosition(diver);
        return On<attack>("Creature");
    }

    // The scripts are pasted into the braces of the components, so they have to be written as
    // entries such as "OrcaCharacter: {}", separated by commas.
    GameObject& BuildSwimmer(std::string_view scripts) {
        return Build(std::string(R"(
- {name: Creature, components: {
    Rigidbody: {mass: 2000, drag: 2, angularDrag: 3, useGravity: false},
    SphereCollider: {radius: 1},
    Animator: {controller: {
      floats: {Forward: 0, Turn: 0, UpDown: 0, Roll: 0},
      triggers: [Bite, Death, Rebirth],
      states: [
        {name: Swim, transitions: [{to: Dead, when: [Death]}, {to: Bite, when: [Bite]}]},
        {name: Bite, clip: {length: 0.05}, transitions: [{to: Swim}]},
        {name: Dead, transitions: [{to: Swim, when: [Rebirth]}]}]}},
    )")
                         .append(scripts)
                         .append("}}"));
    }

    Animator& animator() { return On<Animator>("Creature"); }
    Transform& creature() { return Object("Creature").transform(); }
};

// The diver is 200 away, too far to provoke an attack. The floor is at 10 and the surface at 30,
// so the creature may pass the floor by less than 1 and has to stay 3 below the surface.
TEST_F(CreaturesTest, TheAttackerRoamsBetweenFloorAndSurfaceWhileTheCameraIsFar) {
    attack& brain = BuildAttacker({200, 20, 0});
    float travelled = 0;
    for (int second = 0; second < 90; ++second) {
        const Vector3 before = creature().position();
        RunFor(1);
        // Adds up straight lines between whole seconds, so curves count for less than their real
        // length.
        travelled += Distance(before, creature().position());
        ASSERT_THAT(creature().position().y, testing::AllOf(testing::Gt(9), testing::Lt(27)));
        ASSERT_LT(std::abs(creature().position().x), 15);
    }
    EXPECT_GT(travelled, 150);
    EXPECT_FALSE(brain.attacking);
    // The test never turns the diver, yet it ends up looking along -x, the side on which the
    // creature roams.
    EXPECT_THAT(Object("Diver").transform().forward(), IsNear(-kRight, 0.01f));
}

TEST_F(CreaturesTest, TheAttackerClosesInBitesWhatComesNearerAndNeverGivesUp) {
    attack& brain = BuildAttacker({9, 20, 0});
    Transform& diver = Object("Diver").transform();
    auto& health = On<PlayerHealth>("Diver");
    RunFor(6);
    // The attacker stops 4 away and does not bite from there; the loop below moves the diver to
    // 2.5 in front of it.
    EXPECT_NEAR(Distance(creature().position(), diver.position()), 4, 0.1f);
    EXPECT_EQ(health.health(), 25);

    for (int bite = 0; bite < 3; ++bite) {
        EXPECT_FALSE(Object("Game Over").activeSelf());
        // A bite takes 10 of 25 health, so the bar reads 1, 0.6 and 0.2 before the three bites,
        // and the third one kills. Two seconds hold exactly one bite.
        EXPECT_FLOAT_EQ(On<Image>("Bar").fillAmount, 1 - 0.4f * bite);
        diver.SetPosition(creature().TransformPoint({0, 0, 2.5f}));
        RunFor(2);
    }
    EXPECT_TRUE(Object("Game Over").activeSelf());
    EXPECT_FALSE(On<Player>("Diver").enabled());

    // Neither the death nor the new distance of about 100 ends the attack: the creature turns
    // towards +x after the diver.
    diver.SetPosition({100, 20, 0});
    RunFor(2);
    EXPECT_TRUE(brain.attacking);
    EXPECT_GT(creature().forward().x, 0.99f);
}

TEST_F(CreaturesTest, TheHammerheadSwimsOnOnlyWellAfterItsKeyIsLetGo) {
    Build(R"(
- name: Creature
  components:
    Hammerhead:
    Animator:
      controller:
        bools: {swim: true, turnright: false}
        states:
          - {name: Swim, transitions: [{to: Turn, when: [turnright]}]}
          - {name: Turn, transitions: [{to: Swim, when: [swim, not turnright]}]}
)");
    Send(KeyEvent{Key::Alpha3, true});
    RunFor(2);
    Send(KeyEvent{Key::Alpha3, false});
    RunFor(1.3f);
    EXPECT_EQ(animator().stateName(), "Turn");
    RunFor(0.2f);
    EXPECT_EQ(animator().stateName(), "Swim");
}

TEST_F(CreaturesTest, TheSharkRightsItselfHuntsItsTargetDownAndStopsWhenDead) {
    auto& shark = *BuildSwimmer("SharkCharacter: {}, SharkChaseAttackScript: {}").GetComponent<SharkCharacter>();
    GameObject& prey = Build("- {name: Prey, position: [25, 10, -5]}");
    On<SharkChaseAttackScript>("Creature").chaseTarget = prey;
    // Rolled by 120 degrees the shark starts mostly upside down, with its up vector at y = -0.5.
    creature().SetEulerAngles({0, 0, 120});

    // Bite lasts only 0.05 seconds, so the state is polled rather than checked after a fixed time.
    ASSERT_TRUE(RunUntil([&] { return animator().IsInState("Bite"); }, 40));
    EXPECT_NEAR(Distance(creature().position(), prey.transform().position()), 3.16f, 0.2f);
    EXPECT_NEAR(animator().GetFloat("Forward"), 1, 0.1f);
    EXPECT_GT(creature().up().y, 0.8f);

    shark.Death();
    // A living shark would set off after the prey again. With a drag of 2, four seconds without
    // thrust leave about 0.0003 of the speed.
    prey.transform().SetPosition({100, 0, 0});
    RunFor(4);
    EXPECT_EQ(animator().stateName(), "Dead");
    EXPECT_LT(Length(On<Rigidbody>("Creature").velocity), 0.01f);
}

TEST_F(CreaturesTest, TheOrcaSteersOnlyUnderWayAndNotWhileItRolls) {
    const struct {
        const char* controls;
        Vector3 turned;
        bool moves;
    } cases[] = {
        {"forwardSpeed: 0.05, upDownSpeed: 1, rollSpeed: 1", {0, 0, 0}, false},
        {"turnSpeed: 0.3", {0, 30, 0}, true},
        {"turnSpeed: 0, upDownSpeed: 0.4", {-40, 0, 0}, true},
        {"turnSpeed: 1, rollSpeed: 0.5", {0, 0, 50}, true},
    };
    for (const auto& [controls, turned, moves] : cases) {
        Restart();
        BuildSwimmer(fmt::format("OrcaCharacter: {{{}}}", controls));
        RunFor(1);
        EXPECT_LT(Angle(creature().rotation(), Euler(turned)), 2.5f) << controls;
        EXPECT_NEAR(Length(creature().position()), moves ? 1 : 0, 0.1f) << controls;
    }
}

TEST_F(CreaturesTest, ThePlayerDrivesTheOrcaAndNoPressFallsBetweenPhysicsSteps) {
    auto& orca = *BuildSwimmer("OrcaCharacter: {}, OrcaUserController: {}").GetComponent<OrcaCharacter>();
    Send(KeyEvent{Key::W, true});
    Send(KeyEvent{Key::U, true});
    RunFor(2);
    EXPECT_GT(creature().position().z, 1);
    EXPECT_GT(creature().forward().y, 0.5f);

    // Frames of 2 milliseconds are so short that several can pass between two physics steps, so a
    // press seen in one frame has to be kept until it is handled.
    frameTime = 0.002f;
    PressKey(Key::K);
    EXPECT_FALSE(orca.isLived);
    PressKey(Key::L);
    EXPECT_TRUE(orca.isLived);
    PressKey(Key::LeftControl);
    // Bite can be entered only from Swim, so this also shows that the rebirth brought the animator
    // out of Dead.
    EXPECT_EQ(animator().stateName(), "Bite");
}

}  // namespace
}  // namespace reef
