/*
 * Follows prey from being offered by the reticle, through confirmation by a button, to being
 * seized by the attack trigger. The reticle is parented to the prey it offers, so the tests read
 * the current offer from the transform tree. A confirmed target goes into targetPool, while prey
 * that the trigger seizes goes into attackPool. The last test leaves the shark out and checks the
 * glow of a Targetable by itself.
 */
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/widgets/sprite_renderer.h"
#include "game/core/events/game_events.h"
#include "game/player/shark/shark_world.h"
#include "game/player/targeting/target_marker.h"
#include "game/player/targeting/targetable.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AutoTargetTest : public SharkWorld {
protected:
    /// With the controller off, the shark stays where it is and no button clears its targets.
    void AddStillShark(std::string_view fields) {
        AddShark(fmt::format("PlayerController: {{enabled: false}}, AutoTarget: {{{}}}", fields));
    }
    // Runs the world for up to a second until the reticle hangs on this prey, so a true result
    // also leaves the world at that moment. A false result has used up the whole second.
    bool Offers(Ref<TarvoActor> prey) {
        return RunUntil(
            [&] { return aim->targetReticle && aim->targetReticle->transform().parent() == &prey->transform(); }, 1);
    }
    // Follows targetReticle without a check, so call it only while there is a reticle.
    bool isLocked() const { return aim->targetReticle->GetComponent<TargetMarker>()->outerMarker->activeSelf(); }
};

TEST_F(AutoTargetTest, OnlyTheButtonOfTheReticlesColourConfirmsTheNearest) {
    AddStillShark("useTargetingReticle: true");
    EventCounter attacks(GameEvents::eventPlayerAttack);
    const Ref<TarvoActor> far = AddPrey({0, 0, 12});
    const Ref<TarvoActor> near = AddPrey({0, 6, 0});
    ASSERT_TRUE(Offers(near));
    const int color = aim->currentColorIndex;
    EXPECT_EQ(aim->targetReticle->GetComponentInChildren<SpriteRenderer>()->color, aim->reticleColors[color]);

    // With a colour index of 1 this taps button 2, and with 2 it taps button 1, so the tap is the
    // wrong one either way.
    Tap(3 - color);
    Tap(3);
    EXPECT_THAT(aim->targetPool, IsEmpty());
    // Once its window has run out, the nearest makes way for the next.
    ASSERT_TRUE(Offers(far));
    Tap(aim->currentColorIndex);
    EXPECT_THAT(aim->targetPool, ElementsAre(far));
    EXPECT_EQ(attacks.count, 1);
    EXPECT_THAT(aim->attackPool, IsEmpty());
}

TEST_F(AutoTargetTest, AFullPoolLocksTheReticleUntilATargetDies) {
    AddStillShark("useTargetingReticle: true, onlyTargetNearest: true, maxTargetPoolCount: 1");
    const Ref<TarvoActor> first = AddPrey({0, 0, 6});
    const Ref<TarvoActor> second = AddPrey({0, 0, 9});
    const Ref<TarvoActor> third = AddPrey({0, 0, 12});
    ASSERT_TRUE(Offers(first));
    Tap(aim->currentColorIndex);
    // The one place in the pool is taken by the first prey, so the second must stay without an
    // offer for the full second.
    EXPECT_FALSE(Offers(second));
    EXPECT_TRUE(isLocked());

    Kill(first, shark);
    ASSERT_TRUE(Offers(second));
    EXPECT_FALSE(isLocked());
    Kill(second, shark);
    EXPECT_TRUE(Offers(third));
}

TEST_F(AutoTargetTest, PassesOverCandidatesThatLeaveVanishOrAreHidden) {
    AddStillShark("useTargetingReticle: true, onlyTargetNearest: true, requireLineOfSight: true, layerMask: Terrain");
    Build("- {name: Rock, layer: Terrain, position: [-2, 0, 0], components: {BoxCollider: {}}}");
    // At a distance of 4 this prey is nearer than the leaver at 6, but the rock at -2 stands
    // between it and the shark.
    AddPrey({-4, 0, 0});
    const Ref<TarvoActor> leaver = AddPrey({0, 0, 6});
    const Ref<TarvoActor> vanisher = AddPrey({0, 0, 9});
    const Ref<TarvoActor> last = AddPrey({0, 0, 12});
    ASSERT_TRUE(Offers(leaver));
    leaver->transform().SetPosition({0, 0, 50});
    ASSERT_TRUE(Offers(vanisher));
    Destroy(vanisher->gameObject());
    EXPECT_TRUE(Offers(last));
}

TEST_F(AutoTargetTest, SeizedPreyEasesFromWhereItWasIntoItsPose) {
    AddStillShark("");
    // Switching off and on again must leave one listener, or a single trigger event would be
    // handled twice.
    aim->SetEnabled(false);
    aim->SetEnabled(true);
    EXPECT_EQ(GameEvents::eventTriggerEnter.listenerCount(), 1);

    const Ref<TarvoActor> fish = AddPrey({0.9f, 0, 2});
    ASSERT_TRUE(RunUntil([&] { return !aim->attackPool.empty(); }, 1));
    EXPECT_EQ(fish->transform().parent(), &aim->attackTrigger->transform());
    EXPECT_TRUE(fish->rigidBody->isKinematic);
    // The prey has just been seized, so it is still about 0.9 to the side; half a second later it
    // has to be at the centre.
    EXPECT_THAT(fish->transform().position(), IsNear(Vector3(0.9f, 0, 2), 0.1f));

    RunFor(0.5f);
    EXPECT_THAT(fish->transform().position(), IsNear(Vector3(0, 0, 2), 0.001f));
    EXPECT_THAT(fish->transform().forward(), IsNear(kRight, 0.001f));
    EXPECT_FALSE(aim->targetReticle);
}

TEST_F(AutoTargetTest, ReportsAnEnemyWithoutAnActor) {
    AddStillShark("");
    AllowErrors("Could not locate TarvoActor for Decoy");
    Build("- {name: Decoy, tag: enemy, position: [0, 0, 2], components: {SphereCollider: {}}}");
    Step(3);
    EXPECT_GT(Logged("Could not locate TarvoActor for Decoy"), 0);
    EXPECT_THAT(aim->attackPool, IsEmpty());
}

TEST_F(AutoTargetTest, ATargetableFlashesWhileItIsTheActiveTarget) {
    GameObject& fish = Build(
        "- {name: Fish, components: {SkinnedMeshRenderer: {}, Targetable: {activeGradient: [[0, black], [1, red]]}}}");
    const auto glow = [&] { return On<SkinnedMeshRenderer>("Fish").material()->emissionColor.r; };
    On<Targetable>("Fish").SetIsActiveTarget(true);
    GameEvents::eventPlayerTargetChanged.Invoke(fish.transform());
    // The gradient runs from black at 0 to red at 1, so half a second in, red is near 0.5.
    RunFor(0.5f);
    EXPECT_NEAR(glow(), 0.5f, 0.05f);

    On<Targetable>("Fish").SetIsActiveTarget(false);
    Step();
    EXPECT_EQ(glow(), 0);
}

}  // namespace
}  // namespace reef
