// The scene Ocean as it is shipped, played from several seeds.

#include <algorithm>
#include <iostream>

#include "app/playtest/hunter.h"
#include "app/playtest/runner.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/models/model.h"
#include "engine/render/sea/scatter.h"
#include "engine/render/sea/terrain.h"
#include "engine/widgets/text.h"
#include "game/actors/abilities/tarvo_projectile.h"
#include "game/actors/combat/tarvo_combatant.h"
#include "game/actors/core/actor_events.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/actors/damage/explodable.h"
#include "game/actors/damage/tarvo_damage_handler.h"
#include "game/actors/pickups/buff_feeding_frenzy.h"
#include "game/actors/pickups/buff_spinvincible.h"
#include "game/actors/schools/open_world_spawner.h"
#include "game/core/player_data/player_info.h"
#include "game/player/camera/third_person_rpg_camera.h"
#include "game/player/shark/player_controller.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/screen/base_slot_game_ui.h"
#include "support/world_test.h"

namespace reef {
namespace {

// The sea's top as a y coordinate. The bounds check further down uses it as the upper limit for
// the creatures.
constexpr float kSurface = 40;

// Each test runs once per seed, in a world of its own that has already reached the start of the
// round. Time is counted by Clock::time(), and the tests move it on by running frames through the
// helpers below.
class LivingOceanTest : public testing::TestWithParam<int> {
protected:
    // Options() already reads dataFolder while runner is being built, so dataFolder has to stay
    // declared ahead of runner.
    LivingOceanTest() : runner(Options(), std::cerr) {
        runner.Launch();
        runner.Play("until UserManager.startGameTriggered");
        shark = FindComponent<PlayerController>()->actor();
        info = FindComponent<PlayerInfo>();
        ActorEvents::eventDamageDealt.AddListener(&owner, [this](const DamageInfo& hit) {
            // Hits on other targets are dropped. An attacker that hits several times is listed
            // several times, which does no harm because WasHitBy only asks whether it occurs at
            // all.
            if (hit.targetHandler == shark->damageHandler) attackers.push_back(hit.sourceActor);
        });
    }

    PlaytestOptions Options() const {
        PlaytestOptions options;
        options.game.scene = "Ocean";
        options.game.world.dataFolder = dataFolder.path();
        options.game.world.seed = GetParam();
        return options;
    }

    // The condition is tested before the first frame and again after each one, ahead of the
    // deadline. One that already holds costs no frame, and one that comes true in the last frame
    // still counts.
    bool RunUntil(const std::function<bool()>& condition, float seconds) {
        const float end = Clock::time() + seconds;
        while (!condition()) {
            if (Clock::time() > end) return false;
            runner.RunFrame();
        }
        return true;
    }

    // The condition never holds, so RunUntil runs into its deadline. The false that it then
    // returns means nothing here.
    void RunFor(float seconds) {
        RunUntil([] { return false; }, seconds);
    }

    // The comma makes the hunter act first and lets the condition decide the result. The hunter
    // therefore sets its input ahead of each frame, and once more in the call that ends the run.
    bool HuntUntil(const std::function<bool()>& condition, float seconds) {
        return RunUntil([&] { return hunter.Play(), condition(); }, seconds);
    }

    // The kind is a prefix of the definition's name, so the empty default takes every living
    // creature but the player's. The order of FindComponents is kept, and tests pick from it by
    // index.
    static std::vector<Ref<TarvoActor>> Living(std::string_view kind = {}) {
        auto actors = FindComponents<TarvoActor>();
        std::erase_if(actors, [&](Ref<TarvoActor> actor) {
            return actor->isPlayerCharacter || actor->isDead() || !actor->characterDefinition->name.starts_with(kind);
        });
        return actors;
    }

    /// In the picture, and near enough to be made out through the haze.
    static int PreyInSight() {
        const View view = Camera::Main()->view();
        return static_cast<int>(std::ranges::count_if(Living(), [&](Ref<TarvoActor> prey) {
            const Vector3 position = prey->transform().position();
            // A small box around the position stands for the creature, whatever its real size. A
            // big one whose middle is well out of the picture does not count.
            return view.frustum.Touches(Bounds{position, Vector3(0.5f)}) &&
                   Distance(position, Camera::Main()->transform().position()) < 55;
        }));
    }

    /// Takes the schools away, so that none gets into the way of an encounter.
    void ClearTheStage() {
        // Tests choose their crabs, turrets and mines after this call, so that none of those they
        // hold has gone with a school.
        RunFor(1);
        for (const Ref<OpenWorldSpawner> pool : FindComponents<OpenWorldSpawner>()) Destroy(pool->gameObject());
    }

    // The heading gives a direction and callers pass it at any length. The velocity is left as it
    // was, so a shark that must stay put needs StopShark too.
    void PutShark(Vector3 position, Vector3 heading) const {
        shark->transform().SetPosition(position);
        shark->transform().SetRotation(LookRotation(heading));
    }

    // Ends both the steering and the speed that the shark already has. The controller stays off
    // until a test enables it again, as the crab test does before it bites.
    void StopShark() const {
        shark->GetComponent<PlayerController>()->SetEnabled(false);
        shark->rigidBody->velocity = {};
    }

    // The height of the result comes from the terrain and not from place. With a height of 0 it is
    // the floor itself, which the long test compares creatures with.
    static Vector3 OverFloor(Vector3 place, float height) {
        return {place.x, Terrain::Active()->SampleHeight(place) + height, place.z};
    }

    bool WasHitBy(Ref<TarvoActor> attacker) const { return std::ranges::count(attackers, attacker) > 0; }
    // A reference, so that tests can set the health as well as read it.
    float& health() const { return shark->character->health; }

    /// How far the point lies outside the nearest of the rocks that are drawn around it: 0 inside one, and `reach`
    /// when none comes nearer than that.
    static float RoomAmongRocks(Vector3 point, float reach) {
        // Starting from reach caps the result. With a reach of 2 and the nearest rock 0.7 away it
        // ends at 0.7, and with no rock around it stays 2.
        float room = reach;
        for (const ScatteredProp& prop : FindComponent<Scatter>()->PropsNear(point, reach)) {
            if (!IsRock(prop)) continue;
            const Mesh& mesh = prop.kind->model->mesh(Detail::Full);
            // The point is taken into the model's space, so the mesh need not be transformed
            // vertex by vertex.
            const Vector3 local = Vector3(glm::inverse(prop.localToWorld()) * Vector4(point, 1));
            // The distance to the surface is positive on both sides of it, so a point within a
            // rock has to be told apart first.
            if (IsInside(mesh, local)) return 0;
            // The distance was measured in the model's space. At a scale of 2, a local 0.4 is 0.8
            // in the world. This holds because the scale is one number for all axes.
            room = std::min(room, DistanceTo(mesh, local) * prop.scale);
        }
        return room;
    }

    /// Whether a rock that is drawn stands between the two points, as far as points a tenth of a metre apart along
    /// the line between them can tell.
    static bool RockBetween(Vector3 from, Vector3 to) {
        const float length = Distance(from, to);
        // A line of 2.55 m gets 26 steps, and the loop tests the 25 points between its ends. Two
        // points in the same place give no steps, and so no rock.
        const int steps = static_cast<int>(std::ceil(length / 0.1f));
        // A reach of half the length around the middle takes in the whole line.
        for (const ScatteredProp& prop : FindComponent<Scatter>()->PropsNear(Lerp(from, to, 0.5f), length / 2)) {
            if (!IsRock(prop)) continue;
            const Mesh& mesh = prop.kind->model->mesh(Detail::Full);
            const Matrix4 toLocal = glm::inverse(prop.localToWorld());
            for (int step = 1; step < steps; ++step) {
                const Vector3 point = Lerp(from, to, static_cast<float>(step) / steps);
                if (IsInside(mesh, Vector3(toLocal * Vector4(point, 1)))) return true;
            }
        }
        return false;
    }

    // Rocks are known by the ending of their model's name. A rock whose name ends otherwise is
    // passed over by both helpers above, and the tests would not notice the shark inside it.
    static bool IsRock(const ScatteredProp& prop) {
        const std::string& model = prop.kind->model->name;
        return model.ends_with("Boulder") || model.ends_with("Spire");
    }

    /// By the number of times that a ray straight up crosses the surface.
    static bool IsInside(const Mesh& mesh, Vector3 point) {
        int crossings = 0;
        ForEachTriangle(mesh, [&](Vector3 a, Vector3 b, Vector3 c) {
            const Vector2 p{point.x, point.z};
            // Seen from above, on which side of an edge the point lies. The y of p holds the z of
            // the point.
            const auto side = [&](Vector3 from, Vector3 to) {
                return (to.x - from.x) * (p.y - from.z) - (to.z - from.z) * (p.x - from.x);
            };
            const float ab = side(a, b);
            const float bc = side(b, c);
            const float ca = side(c, a);
            // The point is under or over the triangle when it is on the same side of all three
            // edges. Both signs are accepted, because the top and the bottom of a rock wind
            // opposite ways when seen from above.
            if (!((ab > 0 && bc > 0 && ca > 0) || (ab < 0 && bc < 0 && ca < 0))) return;
            // The height of the triangle's plane above the point.
            const Vector3 normal = Cross(b - a, c - a);
            if (normal.y == 0) return;
            // With a normal of (1, 1, 0), a at (0, 5, 0) and the point at x = 2, the dot product
            // is 2 and the plane stands at 5 - 2 = 3. A point at y = 1 would count this triangle,
            // one at y = 4 would not.
            const float height = a.y - Dot(normal, Vector3(point.x, a.y, point.z) - a) / normal.y;
            if (height > point.y) ++crossings;
        });
        // From within a closed mesh the ray leaves once. From below it, the ray enters and leaves,
        // which makes two, and from above it meets nothing.
        return crossings % 2 == 1;
    }

    // Goes through every triangle and does not tell inside from outside. A mesh without triangles
    // gives the largest float, which leaves the minimum in RoomAmongRocks as it was.
    static float DistanceTo(const Mesh& mesh, Vector3 point) {
        float nearest = std::numeric_limits<float>::max();
        ForEachTriangle(mesh, [&](Vector3 a, Vector3 b, Vector3 c) {
            nearest = std::min(nearest, Distance(point, ClosestOnTriangle(point, a, b, c)));
        });
        return nearest;
    }

    template <class Visit>
    static void ForEachTriangle(const Mesh& mesh, Visit visit) {
        // Adding to i instead of subtracting from the size keeps an empty mesh from wrapping the
        // unsigned count round. Leftover indices that make no whole triangle are ignored.
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            visit(mesh.vertices[mesh.indices[i]].position, mesh.vertices[mesh.indices[i + 1]].position,
                  mesh.vertices[mesh.indices[i + 2]].position);
        }
    }

    // If the point's foot on the plane falls within the triangle, that is the nearest place.
    // Otherwise the nearest place is on the rim, so the best of the three edges is taken.
    static Vector3 ClosestOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
        const Vector3 normal = Cross(b - a, c - a);
        const float area = Dot(normal, normal);
        if (area > 0) {
            // The normal is not of unit length, and dividing by its squared length makes up for
            // that. For corners (0, 0, 0), (2, 0, 0) and (0, 0, 2) the normal is (0, -4, 0), and p
            // = (0.5, 3, 0.5) gives -12 / 16, which brings it down to (0.5, 0, 0.5).
            const Vector3 onPlane = p - normal * (Dot(p - a, normal) / area);
            const auto inside = [&](Vector3 from, Vector3 to) {
                return Dot(Cross(to - from, onPlane - from), normal) >= 0;
            };
            if (inside(a, b) && inside(b, c) && inside(c, a)) return onPlane;
        }
        const auto onEdge = [&](Vector3 from, Vector3 to) {
            const float length = Dot(to - from, to - from);
            // The clamp keeps the result between the edge's ends: along an edge of length 4, a
            // point at 6 gives 24 / 16 = 1.5 and so the far end. An edge of no length gives its
            // start instead of a division by zero.
            return length > 0 ? from + (to - from) * Clamp01(Dot(p - from, to - from) / length) : from;
        };
        Vector3 best = onEdge(a, b);
        for (const Vector3& candidate : {onEdge(b, c), onEdge(c, a)}) {
            if (Distance(p, candidate) < Distance(p, best)) best = candidate;
        }
        return best;
    }

    /// Reaches as far as the corners of its near plane, which must stay out of the rocks for the view to do so.
    static float NearPlaneReach(const Camera& camera) {
        // The field of view is an angle in degrees from bottom to top. At 90 degrees, an aspect of
        // 1 and a near plane at 0.3, the corners are 0.3 * sqrt(3), about 0.52, from the eye.
        const float halfHeight = std::tan(camera.fieldOfView * kDegreesToRadians / 2);
        return camera.nearClipPlane * Length(Vector3(halfHeight * camera.aspect(), halfHeight, 1));
    }

    ScratchFolder dataFolder;
    playtest::Runner runner;
    playtest::Hunter hunter;
    Entity owner;
    Ref<TarvoActor> shark;
    Ref<PlayerInfo> info;
    std::vector<Ref<TarvoActor>> attackers;
};

// The seeds serve as indices too. Tests take the crab, turret or mine at GetParam(), so the scene
// needs at least five of each, or at() throws.
INSTANTIATE_TEST_SUITE_P(Seeds, LivingOceanTest, testing::Values(1, 2, 3, 4));

TEST_P(LivingOceanTest, PreyIsInSightAtOnceAndAnIdleSharkDiesInOneToThreeMinutes) {
    EXPECT_TRUE(RunUntil([] { return PreyInSight() >= 10; }, 1));
    ASSERT_TRUE(RunUntil([&] { return shark->isDead(); }, 180));
    EXPECT_GT(Clock::time(), 60);
}

TEST_P(LivingOceanTest, SomebodyWhoOnlyHoldsTheBiteButtonKillsWithinTwentySeconds) {
    Service<Input>().SetVirtualButton("Button1", true);
    EXPECT_TRUE(RunUntil([&] { return info->enemyKills > 0; }, 20));
}

// The lower bound is the longest that the idle shark of the first test is given, so hunting has to
// pay.
TEST_P(LivingOceanTest, AGoodHunterLastsLongerButNotForEver) {
    ASSERT_TRUE(HuntUntil([&] { return shark->isDead(); }, 600));
    EXPECT_GT(Clock::time(), 180);
}

TEST_P(LivingOceanTest, TheSeaStaysFullAndAllOfItStaysInTheWaterWhereverTheSharkGoes) {
    RunFor(2);
    RandomSource hands(GetParam());
    std::vector<int> sightings;
    // 600 looks of 0.3 s are 180 s, split evenly between the two ways of playing.
    for (int look = 0; look < 600; ++look) {
        // A minute and a half of hunting, then as long of rushing about, into the rim too.
        shark->character->FillMeters();
        if (look < 300) {
            HuntUntil([] { return false; }, 0.3f);
        } else {
            if (look % 5 == 0) {
                // New input comes every fifth look, which is every 1.5 s, and a turn only at every
                // fortieth. At look 320 the shark turns, and from 325 to 355 it swims straight on,
                // which is what takes it to the rim.
                Service<Input>().SetVirtualAxis("Horizontal", look % 40 == 0 ? hands.Range(-1.0f, 1.0f) : 0);
                // Steers back to a height of 26, harder the further off it is: at y = 41 the axis
                // is -0.5, and from y = -4 downwards it is the full 1.
                Service<Input>().SetVirtualAxis("Vertical",
                                                std::clamp((26 - shark->transform().position().y) / 30, -1.f, 1.f));
                Service<Input>().SetVirtualButton("Button0", true);
                Service<Input>().SetVirtualButton("Button1", true);
            }
            RunFor(0.3f);
        }

        const auto living = Living();
        ASSERT_GE(living.size(), 120u) << "at " << Clock::time();
        sightings.push_back(PreyInSight());
        for (const Ref<TarvoActor> creature : living) {
            // What hangs on the shark goes where the shark goes, so its place says nothing about
            // how creatures keep to the water.
            if (creature->transform().IsChildOf(shark->transform())) continue;
            const Vector3 position = creature->transform().position();
            ASSERT_GT(position.y, OverFloor(position, 0).y) << creature->gameObject().name;
            ASSERT_TRUE(Bounds::Between({20, 0, 20}, {380, kSurface, 380}).Contains(position))
                << creature->gameObject().name << " at " << testing::PrintToString(position);
        }
    }
    std::ranges::sort(sightings);
    // Sorted upwards, entry 300 of 600 is the middle one. Entry 120 in the next check has 480
    // entries from it to the end, which is four fifths.
    EXPECT_GE(sightings[sightings.size() / 2], 35) << "half of the time";
    EXPECT_GE(sightings[sightings.size() / 5], 20) << "four fifths of the time";
}

TEST_P(LivingOceanTest, OverALongHuntTheCameraAndTheSharkStayOutOfTheRocks) {
    const Camera& camera = *Camera::Main();
    const ThirdPersonRPGCamera& orbit = *camera.GetComponent<ThirdPersonRPGCamera>();
    const Transform& body = shark->transform();
    const float nearReach = NearPlaneReach(camera);
    constexpr float kNear = 2;
    int framesNearRocks = 0;
    RandomSource hands(GetParam());
    // Four minutes of hunting, now and then with a look around or a dive to the reef.
    for (int stretch = 0; stretch < 240; ++stretch) {
        shark->character->FillMeters();
        // Looks fall on stretches 1, 4, 7 and dives on the odd ones. Stretch 1 has both, stretch 3
        // only a dive and stretch 4 only a look.
        const float look = stretch % 3 == 1 ? hands.Range(-1.0f, 1.0f) : 0;
        const bool dives = stretch % 2 == 1;
        Service<Input>().SetVirtualAxis("JoystickHorizontal", look);
        Service<Input>().SetVirtualAxis("JoystickVertical", look == 0 ? 0 : hands.Range(-1.0f, 1.0f));
        const float end = Clock::time() + 1;
        while (Clock::time() < end) {
            hunter.Play();
            // Set after the hunter has played and before the frame runs, so that the dive replaces
            // whatever the hunter chose for this axis.
            if (dives) Service<Input>().SetVirtualAxis("Vertical", -1);
            runner.RunFrame();

            const Vector3 eye = camera.transform().position();
            // The result is capped at kNear, so kNear has to be greater than nearReach. Otherwise
            // the camera would fail the check below even in open water.
            const float room = RoomAmongRocks(eye, kNear);
            framesNearRocks += room < kNear;
            // Its body is wider than that.
            ASSERT_GT(RoomAmongRocks(body.position(), 1), 0.3f)
                << "the shark at " << testing::PrintToString(body.position());
            ASSERT_GT(room, nearReach) << "the camera at " << testing::PrintToString(eye) << ", the shark at "
                                       << testing::PrintToString(body.position());
            // Nor does it look at the shark through one.
            const Vector3 focus = orbit.focalPoint()->position();
            ASSERT_FALSE(RockBetween(focus, eye)) << "the camera at " << testing::PrintToString(eye)
                                                  << ", its focal point at " << testing::PrintToString(focus);
        }
    }
    // Otherwise it proves little.
    EXPECT_GT(framesNearRocks, 100);
}

TEST_P(LivingOceanTest, ACrabSeesTheSharkCallsItsAllyClosesInAndWoundsItAndCanBeEaten) {
    ClearTheStage();
    RunFor(1);
    const Ref<TarvoActor> crab = Living("Crab").at(GetParam());
    const Vector3 den = crab->transform().position();
    auto allies = Living("Crab");
    std::erase_if(allies, [&](Ref<TarvoActor> other) {
        return other == crab || Distance(other->transform().position(), den) > 15;
    });
    // With no other crab within 15 m of the den, at() throws here and the test fails.
    const Ref<TarvoActor> ally = allies.at(0);
    EXPECT_NE(crab->combatant->abilities.at(0).ability, ally->combatant->abilities.at(0).ability);

    // On the far side from the ally, which is too far off to see it.
    const Vector3 away = Normalized(den - ally->transform().position());
    crab->transform().SetRotation(LookRotation(ProjectOnPlane(away, kUp)));
    StopShark();
    // The shark is on the line from the ally through the crab, 16 m beyond the crab. With the ally
    // 10 m from the crab, the two are about 26 m apart.
    PutShark(OverFloor(den + away * 16.0f, 4), away);
    ASSERT_TRUE(RunUntil([&] { return ally->combatant->HasTarget(); }, 1));
    // The ally has a target without seeing an enemy of its own, so it must have learnt of the
    // shark from the crab.
    EXPECT_THAT(ally->combatant->visibleEnemyActors, testing::IsEmpty());
    ASSERT_TRUE(RunUntil([&] { return WasHitBy(crab) && WasHitBy(ally); }, 8));
    EXPECT_LT(health(), 90);
    EXPECT_GT(Distance(crab->transform().position(), ally->transform().position()), 2.5f);

    shark->GetComponent<PlayerController>()->SetEnabled(true);
    const Vector3 place = crab->transform().position();
    // The heading is the offset turned round, so the shark points straight at the crab. The next
    // encounter uses the same numbers.
    PutShark(place + Vector3(0, 2, -3), {0, -2, 3});
    Service<Input>().SetVirtualButton("Button1", true);
    EXPECT_TRUE(RunUntil([&] { return crab->isDead(); }, 4));
}

TEST_P(LivingOceanTest, ATurretHitsASharkThatCruisesPastAndPaysWhenItIsTornDown) {
    ClearTheStage();
    const Ref<TarvoActor> turret = Living("Turret").at(GetParam());
    const Vector3 place = turret->transform().position();
    // The shark comes from 30 m to one side and keeps its controller. Level with the turret it
    // would still be about 12.5 m away, from 11 up and 6 across.
    PutShark(place + Vector3(-30, 11, 6), kRight);
    ASSERT_TRUE(RunUntil([&] { return WasHitBy(turret); }, 8));
    EXPECT_GT(Length(shark->rigidBody->velocity), 6);

    const int earnings = info->actionEarnings;
    PutShark(place + Vector3(0, 2, -3), {0, -2, 3});
    Service<Input>().SetVirtualButton("Button1", true);
    ASSERT_TRUE(RunUntil([&] { return turret->isDead(); }, 4));
    EXPECT_GE(info->actionEarnings, earnings + 50);
}

TEST_P(LivingOceanTest, AMineThatTheSharkTouchesWoundsItAndSetsOffItsField) {
    ClearTheStage();
    const auto mines = FindComponents<Explodable>();
    const Vector3 place = mines.at(GetParam())->transform().position();
    StopShark();
    PutShark(place + kUp * 1.5f, kForward);
    RunFor(1);
    // The list was taken before the touch and keeps its length, so it still tells how many mines
    // there were. Three are gone, which is two more than the one touched.
    EXPECT_EQ(FindComponents<Explodable>().size(), mines.size() - 3);
    EXPECT_LE(health(), 90);
}

TEST_P(LivingOceanTest, EachPickupDoesItsJobOnce) {
    ClearTheStage();
    // Returns the gain in health, energy and credits. Both meters start at 10 so that there is
    // room to gain. The energy is rounded down to whole tens: a meter at 73.4 has gained 63.4,
    // which counts as 60.
    const auto gains = [&](std::string_view kind) {
        health() = shark->character->energy = 10;
        const int credits = info->credits;
        const int earnings = info->actionEarnings;
        Instantiate(LoadTemplate(fmt::format("templates/pickups/{}", kind)),
                    {.position = shark->transform().position()});
        RunFor(0.25f);
        // Credits from a pickup have to show up among the earnings by the same amount.
        EXPECT_EQ(info->credits - credits, info->actionEarnings - earnings);
        // Energy also comes back by itself.
        return Vector3(health() - 10, std::floor((shark->character->energy - 10) / 10) * 10, info->credits - credits);
    };
    EXPECT_EQ(gains("health"), Vector3(20, 0, 0));
    EXPECT_EQ(gains("power"), Vector3(0, 60, 0));
    EXPECT_EQ(gains("treasure"), Vector3(0, 0, 50));
}

TEST_P(LivingOceanTest, FiveKillsStartAFrenzyInTheHeadUpDisplay) {
    const Ref<Buff_FeedingFrenzy> frenzy = Buff_FeedingFrenzy::instance;
    ASSERT_TRUE(HuntUntil([&] { return frenzy->isProcessing; }, 60));
    EXPECT_GE(info->enemyKills, 5);
    EXPECT_EQ(frenzy->uiPrefabInstance->transform().parent(), FindComponent<ActionHUD>()->buffList);
}

TEST_P(LivingOceanTest, FreeSpinsMakeTheSharkInvincibleAndTheirEndMakesItMortal) {
    ClearTheStage();
    StopShark();
    const Ref<Buff_Spinvincible> buff = shark->GetComponent<Buff_Spinvincible>();
    CustomSlot& machine = *buff->slot->slot;
    ASSERT_TRUE(RunUntil([&] { return machine.isIdle(); }, 10));
    machine.AddFreeSpin(4);
    runner.Play("call SlotPlayProcessor.TriggerCasinoGame");
    ASSERT_TRUE(RunUntil([&] { return shark->isInvincible; }, 15));
    // The number of spins left is read from the machine once the shark is invincible, instead of
    // relying on the 4 that were added.
    const int spins = machine.gameInfo.freeSpins;
    EXPECT_THAT(buff->buffElement->progressLabel->text, testing::StartsWith(fmt::format("{}/", spins)));

    const float before = health();
    ASSERT_TRUE(RunUntil([&] { return !shark->isInvincible; }, 120));
    // The health has to hold for the whole time of the buff. The last check then sees it fall
    // again within 2 s, which shows that it held because of the buff.
    EXPECT_NEAR(health(), before, 0.1f);
    EXPECT_FALSE(buff->buffElement);
    RunFor(2);
    EXPECT_LT(health(), before - 1);
}

}  // namespace

}  // namespace reef
