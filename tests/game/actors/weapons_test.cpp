/*
 * Fires guns and turrets at a crate and checks damage, tracers, impacts, health bars and the
 * targeting display. Most shooting tests share one range, whose inactive stock object holds the
 * templates that weapons copy at run time. Damage is applied on firing while the tracer travels on
 * its own, so the tests let time pass before they look for an impact. Copies are recognised by the
 * suffix on their names.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/widgets/graphic_effects.h"
#include "engine/widgets/image.h"
#include "game/actors/weapons/damage_receiver.h"
#include "game/actors/weapons/projectile.h"
#include "game/actors/weapons/tag_in_line_of_sight.h"
#include "game/actors/weapons/targeting_hud.h"
#include "game/actors/weapons/weapon_shooter.h"
#include "game/core/player_data/player_manager.h"
#include "support/widget_test.h"

namespace reef {
namespace {

class WeaponsTest : public WidgetTest {
protected:
    /// A gun at the origin that points along +Z at a crate. The object "Stock" holds what is to be copied.
    WeaponShooter& BuildRange() {
        // The crate's box has size 2, so its front face is at z 9 and its centre at z 10. The
        // templates sit under an inactive parent, so they do not act themselves.
        Build(R"(
- name: Gun
  components:
    WeaponShooter: {projectilePrefab: Shot, muzzlePoint: Muzzle}
  children: [{name: Muzzle, position: [0, 0, 1]}]
- name: Crate
  tag: Player
  position: [0, 0, 10]
  components:
    BoxCollider: {size: 2}
    DamageReceiver: {health: 100, healthBarPrefab: Bar, healthBarOffset: [0, 2, 0], alwaysDisplayHealthbar: false}
- name: Stock
  active: false
  children:
    - {name: Shot, components: {Projectile: {muzzleFlashPrefab: Flash, stoneImpactPrefab: Impact}}}
    - {name: Flash}
    - {name: Impact}
    - {name: Bar, components: {Image: {}, ImageAccessor: {image: .}}}
)");
        return On<WeaponShooter>("Gun");
    }

    static int CountCopiesOf(const std::string& name) {
        // Only root objects are searched, so the templates under Stock and a flash attached to a
        // muzzle are left out.
        return std::ranges::count_if(RootObjects(), [&](auto object) { return object->name == name + "(Clone)"; });
    }

    DamageReceiver& crate() { return On<DamageReceiver>("Crate"); }
};

TEST_F(WeaponsTest, AShotHurtsAtOnceAndItsTracerFollows) {
    WeaponShooter& gun = BuildRange();
    // The speed is set on the template before firing, so the copy starts out with it. The tracer
    // is then slow enough to be caught in flight.
    gun.projectilePrefab->tracerSpeed = 0.8f;
    Step();
    EXPECT_FALSE(crate().healthBar->activeSelf());

    gun.FireWeapon();
    // The muzzle flash becomes a child of the muzzle.
    EXPECT_EQ(Object("Muzzle").transform().childCount(), 1);
    RunFor(0.1f);
    // One shot takes 10 to 14 points.
    EXPECT_THAT(crate().health, testing::AllOf(testing::Ge(86), testing::Le(90)));
    // From the muzzle at z 1 the tracer covers about 4 units in 0.1 seconds, so it reaches the
    // crate well before 0.3.
    EXPECT_THAT(FindComponent<Projectile>()->transform().position(), IsNear(Vector3(0, 0, 5), 1.1f));
    EXPECT_TRUE(crate().healthBar->activeSelf());
    EXPECT_EQ(crate().healthBar->transform().position(), Vector3(0, 2, 10));
    EXPECT_FLOAT_EQ(crate().healthMeterImage->fillAmount, crate().health / 100.0f);

    RunFor(0.2f);
    EXPECT_FALSE(FindComponent<Projectile>());
    // The impact appears at the crate's own position, not on its front face at z 9.
    EXPECT_EQ(Object("Impact(Clone)").transform().position(), Vector3(0, 0, 10));
}

TEST_F(WeaponsTest, AMissLandsFarAheadAndOnlyOnceInALongFrame) {
    WeaponShooter& gun = BuildRange();
    gun.transform().LookAt(kRight);
    gun.FireWeapon();
    // One long frame carries the tracer all the way to its end, and it must still leave a single
    // impact.
    frameTime = 0.1f;
    Step();
    EXPECT_EQ(crate().health, 100);
    EXPECT_EQ(CountCopiesOf("Impact"), 1);
    // The muzzle is 1 ahead of the gun and the shot goes 100 further, which makes 101.
    EXPECT_THAT(Object("Impact(Clone)").transform().position(), IsNear(Vector3(101, 0, 0), 0.01f));
}

TEST_F(WeaponsTest, ThePlayersGunFiresAtItsAimPointByKeyAndByButton) {
    WeaponShooter& gun = BuildRange();
    auto& button = Make<FireWeaponButton>();
    gun.playerHandler = Make<PlayerManager>();
    gun.aimPoint = Build("- {name: Aim, position: [0, 0, 30]}").transform();
    // The gun is turned 20 degrees away, so an impact at z 30 proves that shots go to the aim
    // point and not along the barrel.
    gun.transform().Rotate({0, 20, 0});
    Step();

    Service<Input>().SetVirtualButton("Button0", true);
    RunFor(0.95f);
    Service<Input>().SetVirtualButton("Button0", false);
    // The extra time lets the last tracer land after the button is released.
    RunFor(0.5f);
    EXPECT_EQ(CountCopiesOf("Impact"), 4);
    // Four shots of at least 10 points leave no more than 60. The crate is hurt although the
    // tracers end behind it.
    EXPECT_LE(crate().health, 60);
    EXPECT_EQ(Object("Impact(Clone)").transform().position(), Vector3(0, 0, 30));

    button.FireWeaponShooter();
    Step(2);
    EXPECT_EQ(CountCopiesOf("Impact"), 5);
}

TEST_F(WeaponsTest, HealthFollowsItsRules) {
    const struct {
        const char* components;
        int amount;
        int expected;
    } cases[] = {
        {"DamageReceiver: {health: 50}", 20, 50},
        {"DamageReceiver: {health: 50}", -70, -20},
        {"DamageReceiver: {health: 50, isInvincible: true}", -10, 50},
        {"DamageReceiver: {health: 50}, PlayerManager: {}", -10, 50},
    };
    for (const auto& [components, amount, expected] : cases) {
        Restart();
        Build(fmt::format("- {{name: Crate, components: {{{}}}}}", components));
        crate().AdjustHealth({nullptr, amount});
        EXPECT_EQ(crate().health, expected) << components;
    }
}

TEST_F(WeaponsTest, ATurretShootsOnlyWhatIsNearInFrontAndInTheOpen) {
    const struct {
        const char* what;
        Vector3 target;
        bool isWalled;
        bool isHit;
    } cases[] = {
        {"straight ahead", {0, 0, 10}, false, true}, {"to the side, once it has turned", {9, 0, 14}, false, true},
        {"too far", {0, 0, 2}, false, false},        {"gone past", {0, 0, 26}, false, false},
        {"behind a wall", {0, 0, 10}, true, false},
    };
    for (const auto& [what, target, isWalled, isHit] : cases) {
        Restart();
        // The gun of the range is never fired here; it only lends its projectile template, so
        // every impact counted comes from the turret.
        const Ref<Projectile> shot = BuildRange().projectilePrefab;
        crate().transform().SetPosition(target);
        if (isWalled) Build("- {name: Wall, position: [0, 0, 14], components: {BoxCollider: {size: 3}}}");
        Build(R"(
- name: Turret
  position: [0, 0, 20]
  rotation: [0, 180, 0]
  components: {WeaponShooter: {muzzlePoint: Barrel}, AITurret: {aimTransform: Sight}}
  children: [{name: Barrel, position: [0, 0, 1]}]
- {name: Sight, position: [0, 0, 20], rotation: [0, 180, 0]}
)");
        On<WeaponShooter>("Turret").projectilePrefab = shot;
        RunFor(4);
        EXPECT_EQ(crate().health < 100, isHit) << what;
        EXPECT_EQ(CountCopiesOf("Impact") > 0, isHit) << what;
    }
}

TEST_F(WeaponsTest, ATurretAimsOffByItsOffsetAndComesToRestWhenItsTargetIsFar) {
    const Transform& turret = Build(R"(
- name: Turret
  components: {WeaponShooter: {muzzlePoint: .}, AITurret: {aimTransform: Sight, aimSpeed: 5, aimOffset: [0, 20, 50]}}
- {name: Sight}
- {name: Swimmer, tag: Player, position: [10, 0, 0]}
)")
                                  .transform();
    RunFor(3);
    // The swimmer is at a yaw of 90 and the offset adds 20, which gives 110. The roll settles at
    // 10 although the offset asks for 50.
    EXPECT_LT(Angle(turret.rotation(), Euler(0, 110, 10)), 0.5f);

    Object("Swimmer").transform().SetPosition({20, 0, 0});
    RunFor(3);
    // At 20 units the swimmer is out of reach, and the turret turns back to its resting rotation.
    EXPECT_LT(Angle(turret.rotation(), Quaternion()), 0.5f);
}

TEST_F(WeaponsTest, AWaypointHidesItsShape) {
    Build("- {name: Mark, components: {MeshRenderer: {}, Waypoint: {}}}");
    Step();
    EXPECT_FALSE(On<MeshRenderer>("Mark").enabled());
}

TEST_F(WeaponsTest, AReticleFollowsItsTargetTurnsHotInRangeAndAsksForFire) {
    Build(R"(
- {name: Eye, tag: MainCamera, components: {Camera: {}, Player: {}, SphereCollider: {}}}
- name: Sights
  components: {Canvas: {}, TargetingHUD: {targetReticlePrefab: Reticle, fireDistance: 30}}
  children:
    - name: Reticle
      active: false
      components:
        RectTransform: {size: 80}
        Image:
        CanvasGroup:
        Outline#cold:
        Outline#hot: {enabled: false}
        CanvasGroupTransition: {enabled: false}
        TargetingHUDReticle:
- {name: Buoy, position: [8, 4, 50], components: {TargetingHUDTracker: {}}}
)");
    auto& tracker = On<TargetingHUDTracker>("Buoy");
    const Ref<GameObject> reticle = tracker.reticleInstance;
    Step(2);
    // The buoy is about 51 from the camera, beyond the fireDistance of 30. Moved to z 20 it is
    // about 22 away.
    EXPECT_EQ(reticle->GetComponent<Image>()->color, tracker.coldColor);

    tracker.transform().SetPosition({8, 4, 20});
    Step(2);
    const Vector2 onScreen(Camera::Main()->WorldToScreenPoint({8, 4, 20}));
    EXPECT_THAT(CenterOf(reticle->name), IsNear(onScreen, 0.5f));
    EXPECT_EQ(reticle->GetComponent<Image>()->color, tracker.hotColor);
    // The outlines come in the order of the template: cold first, then hot.
    EXPECT_FALSE(reticle->GetComponents<Outline>()[0]->enabled());
    EXPECT_TRUE(reticle->GetComponents<Outline>()[1]->enabled());

    // Nothing in this scene receives RequestFire, so the logged error serves as proof that the
    // request was sent.
    AllowErrors("no receiver for RequestFire");
    // The reticle is 80 wide, so it reaches 40 from its centre. A mouse 60 away misses it and one
    // 30 away is on it, hence exactly one request.
    for (const float offset : {60.0f, 30.0f}) {
        MoveMouse(onScreen + Vector2(offset, 0));
        PressKey(Key::Space);
    }
    EXPECT_EQ(Logged("RequestFire"), 1);

    Destroy(tracker.gameObject());
    Step(2);
    EXPECT_FALSE(reticle);
}

TEST_F(WeaponsTest, ATrackerWithoutAScreenSaysSoOnce) {
    AllowErrors("Could not locate TargetingHUD");
    Make<TargetingHUDTracker>();
    Step(3);
    EXPECT_EQ(Logged("Could not locate TargetingHUD"), 1);
}

TEST_F(WeaponsTest, TheLineOfSightTellsTagsApartAndIsSilentAboutNothing) {
    BuildRange();
    Build("- {name: Eye, tag: MainCamera, components: {Camera: {}, TagInLineOfSight: {tag: Player}}}");
    auto& sight = On<TagInLineOfSight>("Eye");
    const EventCounter successes(sight.onSuccess), failures(sight.onFail);
    // Slightly more than one physics step per frame makes each Step run one: after three frames
    // only 3.03 steps have built up.
    frameTime = Clock::kPhysicsStep * 1.01f;
    Step();
    EXPECT_EQ(Logged("hit (0.0, 0.0, 9.0)"), 1);
    sight.tag = "Other";
    Step();
    sight.source = Build("- {name: Corner, position: [10, 10, 0]}").transform();
    Step();
    // The crate counts once as a success and, under the other tag, once as a failure. From the
    // corner the ray passes the crate and hits nothing, which raises neither event.
    EXPECT_EQ(successes.count, 1);
    EXPECT_EQ(failures.count, 1);
}

}  // namespace
}  // namespace reef
