/*
 * Plays the shark through its controller and checks how it swims, turns, bites, aims and dies.
 * Each test calls AddShark first, with overrides that isolate what it measures. Buttons and axes
 * keep their values until they are changed, so held input acts throughout the following steps.
 * Button 0 boosts, and button 1 bites, thrashes in the air or chases the chosen target.
 */
#include "engine/animation/animator.h"
#include "engine/render/effects/particle_system.h"
#include "game/player/camera/third_person_rpg_camera.h"
#include "game/player/shark/shark_world.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CharacterControllerTest : public SharkWorld {
protected:
    float speed() const { return Length(controller->rigidbody->velocity); }
    // Euler angles run from 0 to 360, so a raised nose reads as 330. The difference from zero
    // makes that -30 and lets both limits be compared by sign.
    float pitch() const { return DeltaAngle(0, shark->transform().eulerAngles().x); }
};

TEST_F(CharacterControllerTest, BoostNeedsEnergyAndKeepsToTheTopSpeed) {
    AddShark();
    Hold(0);
    RunFor(2);
    EXPECT_FLOAT_EQ(controller->currentSpeed(), 7 * 1.75f);
    EXPECT_NEAR(speed(), 1.4f, 0.001f);

    // The button is still held, so the drop from 12.25 back to 7 comes from the lack of energy
    // alone.
    shark->character->energy = 0.9f;
    Step();
    EXPECT_EQ(controller->currentSpeed(), 7);
    EXPECT_EQ(shark->readinessState, TarvoActor::ReadinessStates::Aggro);
}

TEST_F(CharacterControllerTest, CruisesAlikeAtAnyFrameRate) {
    // The cap is lifted out of reach; otherwise it could hide a difference between the frame
    // rates.
    AddShark("PlayerController: {velocityCap: 10}");
    for (const float framesPerSecond : {20.0f, 60.0f, 240.0f}) {
        frameTime = 1 / framesPerSecond;
        RunFor(2);
        EXPECT_NEAR(speed(), 1.3f, 0.1f) << framesPerSecond;
    }
}

TEST_F(CharacterControllerTest, YawsByTheFrameAndPitchesUpToItsLimitsButNotInAPause) {
    AddShark("PlayerController: {verticalSensitivity: 60, mobileVAxisMultiplier: 1, verticalAngleLimits: [330, 20]}");
    Service<Input>().SetVirtualAxis("Horizontal", 1);
    Service<Input>().SetVirtualAxis("Vertical", 1);
    Step(30);
    EXPECT_NEAR(shark->transform().eulerAngles().y, 30, 0.1f);
    EXPECT_NEAR(pitch(), -15, 0.1f);

    // Both axes stay at 1 through the pause, so any turn that ignored the time scale would show in
    // the yaw.
    Clock::SetTimeScale(0);
    Step(30);
    EXPECT_NEAR(shark->transform().eulerAngles().y, 30, 0.1f);

    Clock::SetTimeScale(1);
    RunFor(2);
    EXPECT_NEAR(pitch(), -30, 0.6f);
    Service<Input>().SetVirtualAxis("Vertical", -1);
    RunFor(3);
    EXPECT_NEAR(pitch(), 20, 0.6f);
}

TEST_F(CharacterControllerTest, InTheAirItFallsAndThrashesWithoutDoingHarm) {
    // A sea level of -100 leaves the shark in the air at the origin, with the fish close enough to
    // be bitten if it were in the water.
    AddShark("PlayerController: {seaLevel: -100, maxBiteDistance: 2}");
    const Ref<TarvoActor> fish = AddPrey({0, 0, 2});
    Hold(1);
    RunFor(1);
    EXPECT_THAT(controller->rigidbody->velocity, IsNear(Vector3(0, -9.3f, 0), 0.3f));
    EXPECT_TRUE(shark->GetComponent<Animator>()->IsInState("Thrash"));
    EXPECT_EQ(fish->character->health, 30);
}

TEST_F(CharacterControllerTest, BitesTheNewestPreyInFullTheSecondByHalfAndLetsGoOfWhatItDoesNotDrag) {
    // Equal ends of the damage range take chance out of the bite, and a speed of zero keeps the
    // prey in the jaws.
    AddShark("PlayerController: {damageRange: [10, 10], baseSpeed: 0}");
    std::vector<Ref<TarvoActor>> prey;
    for (const char* kind : {"Whale", "Fish", "Fish", "Fish"}) {
        prey.push_back(AddPrey({0.5f, 0, 2}, kind));
        // Stepping after each one makes the order in which they enter the jaws certain, and the
        // bite depends on it.
        Step(3);
    }
    RunFor(0.5f);
    EXPECT_EQ(aim->attackPool.size(), 4u);

    Hold(1);
    // The whale is let go before any damage lands. Between 0.3 and 0.5 seconds the newest fish
    // loses 10 and the second 5, while the third is spared until its turn comes.
    RunFor(0.3f);
    EXPECT_THAT(aim->attackPool, ElementsAre(prey[3], prey[2], prey[1]));
    EXPECT_EQ(prey[3]->character->health, 30);
    RunFor(0.2f);
    EXPECT_EQ(prey[3]->character->health, 20);
    EXPECT_EQ(prey[2]->character->health, 25);
    EXPECT_EQ(prey[1]->character->health, 30);

    EXPECT_TRUE(RunUntil([&] { return aim->attackPool.empty(); }, 3));
    EXPECT_TRUE(prey[1]->isDead());
    EXPECT_EQ(prey[0]->character->health, 30);
}

TEST_F(CharacterControllerTest, PreyInTheJawsBleedsOnlyWellUnderWaterAndWhileTheSharkLives) {
    AddShark("PlayerController: {baseSpeed: 0}");
    const auto& blood = On<ParticleSystem>("Blood");
    EXPECT_FALSE(blood.isPlaying());

    AddPrey({0, 0, 2});
    // The shallow depth stands between two deep ones, so the bleeding has to stop and also start
    // again.
    for (const float depth : {10.0f, 1.0f, 3.0f}) {
        shark->transform().SetPosition({0, controller->seaLevel - depth, 0});
        Step(3);
        EXPECT_EQ(blood.isPlaying(), depth > 2) << depth;
    }
    Kill(shark, nullptr);
    Step();
    EXPECT_FALSE(blood.isPlaying());
}

TEST_F(CharacterControllerTest, ChasesAConfirmedTargetForAsLongAsTheButtonIsHeld) {
    AddShark("AutoTarget: {useTargetingReticle: true, reticleColors: [white, red]}");
    const Ref<TarvoActor> fish = AddPrey({15, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return aim->nearestTarget == fish; }, 1));
    Hold(1);
    // The stick pulls left while the fish is to the right, so facing it within 3 degrees shows
    // that the chase overrides steering.
    Service<Input>().SetVirtualAxis("Horizontal", -1);
    RunFor(1);
    EXPECT_LT(Angle(shark->transform().forward(), fish->transform().position() - shark->transform().position()), 3);
    EXPECT_FALSE(controller->playerCamera->stayBehindTarget);

    Hold(1, false);
    RunFor(0.2f);
    EXPECT_THAT(aim->targetPool, IsEmpty());
    EXPECT_FALSE(controller->playerCamera->stayBehindTarget);
    RunFor(0.2f);
    EXPECT_TRUE(controller->playerCamera->stayBehindTarget);
}

TEST_F(CharacterControllerTest, LiesStillWhenDeadAndCruisesAgainAfterARespawn) {
    AddShark();
    RunFor(1);
    Kill(shark, nullptr);
    Hold(1);
    // Ends just short of the removeTime of 1, so the shark is still dead here. It has one extra
    // life, and the next wait leaves time for the respawn.
    RunFor(0.9f);
    EXPECT_LT(speed(), 0.05f);

    Hold(1, false);
    RunFor(1.5f);
    EXPECT_GT(speed(), 1);
}

}  // namespace
}  // namespace reef
