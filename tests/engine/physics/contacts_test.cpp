/*
 * Checks who is told what when colliders meet, as triggers, as solid bodies or as particles. A
 * scene is built from text, the world is stepped, and the listeners on its objects write lines
 * into diaries that the tests compare with expected strings. Reading a diary empties it, so an
 * expectation covers what was heard since the last reading, and the order of steps and readings
 * matters. Objects are moved, disabled or destroyed between steps, and the following step reports
 * the result.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/effects/particle_system.h"
#include "support/world_test.h"

namespace reef {

/// Writes down what it hears.
class ContactDiary : public Component,
                     public TriggerListener,
                     public CollisionListener,
                     public ParticleContactListener {
public:
    std::vector<std::string> entries;
    // Overwritten by each hit, so it holds the latest one.
    Collision lastCollision;
    // Lets a test act from inside the callback, while contacts are still being reported.
    std::function<void(Collider&)> onEnter;

    DESCRIBE(ContactDiary)

private:
    void OnTriggerEnter(Collider& other) override {
        entries.push_back("enter " + other.gameObject().name);
        // The entry is written first, so it stands even if the hook destroys things. The check is
        // needed because calling an empty std::function throws.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { entries.push_back("stay " + other.gameObject().name); }
    void OnTriggerExit(Collider& other) override { entries.push_back("exit " + other.gameObject().name); }
    void OnParticleCollision(GameObject& other) override { entries.push_back("particle " + other.name); }
    void OnCollisionEnter(const Collision& collision) override {
        entries.push_back("hit " + collision.collider->gameObject().name);
        lastCollision = collision;
    }
};

REGISTER(ContactDiary)

namespace {

class ContactsTest : public WorldTest {
protected:
    // A frame slightly longer than a physics step, so that rounding can't leave a frame without
    // one and a call to Step() can be counted as a physics step.
    ContactsTest() { frameTime = Clock::kPhysicsStep + 1e-6f; }

    /// What an object has heard since it was last asked.
    std::string Heard(std::string_view name) { return Join(std::exchange(On<ContactDiary>(name).entries, {}), ", "); }
    // Entries not read before the call come back too, so read the diary first if earlier steps may
    // have left some.
    std::string HeardInNextStep(std::string_view name) {
        Step();
        return Heard(name);
    }

    // The collider is on Fin and the body on its parent Fish, and both hear of the Zone, Fish even
    // though its diary is disabled. Reading the three diaries here also leaves them empty for the
    // test that follows.
    void BuildFishInZone() {
        Build(R"(
- {name: Zone, components: {SphereCollider: {radius: 2, isTrigger: true}, ContactDiary: }}
- name: Fish
  components: {Rigidbody: {isKinematic: true}, ContactDiary: {enabled: false}}
  children: [{name: Fin, components: {BoxCollider: , ContactDiary: }}]
)");
        Step();
        EXPECT_EQ(Heard("Zone"), "enter Fin");
        EXPECT_EQ(Heard("Fin"), "enter Zone");
        EXPECT_EQ(Heard("Fish"), "enter Zone");
    }
};

TEST_F(ContactsTest, ADynamicBodyEntersStaysAndExitsOnTheStepsInWhichItDoes) {
    Build(R"(
- {name: Zone, components: {BoxCollider: {size: 2, isTrigger: true}, ContactDiary: }}
- {name: Ball, position: [-3.25, 0, 0], components: {Rigidbody: {useGravity: false}, SphereCollider: }}
)");
    // At 50 units a second and 0.02 seconds a step, the ball moves 1 unit a step. The shapes touch
    // while its centre is within 1 + 0.5 = 1.5 of the zone's. After the six steps x is -2.25,
    // -1.25, -0.25, 0.75, 1.75 and 2.75, which gives nothing, enter, stay, stay, exit, nothing.
    On<Rigidbody>("Ball").velocity = {50, 0, 0};
    for (const char* expected : {"", "enter Ball", "stay Ball", "stay Ball", "exit Ball", ""}) {
        EXPECT_EQ(HeardInNextStep("Zone"), expected);
    }
}

TEST_F(ContactsTest, TouchingGoesByShapeNotByBounds) {
    Build(R"(
- {name: Zone, components: {SphereCollider: {radius: 2, isTrigger: true}, ContactDiary: }}
- name: Eel
  position: [1.9, 1.9, 0]
  components: {Rigidbody: {isKinematic: true}, CapsuleCollider: {direction: Z, height: 6}}
)");
    // The centres are 1.9 * 1.414 = 2.69 apart, more than the 2 + 0.5 at which the round shapes
    // touch, though their bounding boxes overlap. At 1.7 the distance is 2.40 and they touch.
    EXPECT_EQ(HeardInNextStep("Zone"), "");
    Object("Eel").transform().SetPosition({1.7f, 1.7f, 0});
    EXPECT_EQ(HeardInNextStep("Zone"), "enter Eel");
    // The capsule is 6 long, so its tip reaches back to 4.9 - 3 = 1.9, just inside the radius of
    // 2.
    Object("Eel").transform().SetPosition({0, 0, 4.9f});
    EXPECT_EQ(HeardInNextStep("Zone"), "stay Eel");
    // Turned across the Z axis, the capsule comes no nearer than 4.9 - 0.5 = 4.4.
    Object("Eel").transform().SetEulerAngles({0, 90, 0});
    EXPECT_EQ(HeardInNextStep("Zone"), "exit Eel");
}

TEST_F(ContactsTest, WhoMeetsATrigger) {
    // The Zone has no body, so the other side needs one, kinematic or not, and may itself be a
    // trigger. With a body present, the layer decides: Enemy meets Sensor, while Pickup and UI do
    // not.
    const std::pair<const char*, bool> cases[] = {
        {"components: {SphereCollider: }", false},
        {"components: {SphereCollider: , Rigidbody: {isKinematic: true}}", true},
        {"components: {SphereCollider: {isTrigger: true}, Rigidbody: {isKinematic: true}}", true},
        {"components: {SphereCollider: , Rigidbody: }, layer: Enemy", true},
        {"components: {SphereCollider: , Rigidbody: }, layer: Pickup", false},
        {"components: {SphereCollider: , Rigidbody: }, layer: UI", false},
    };
    for (const auto& [other, meets] : cases) {
        // Starts each case with a fresh world, so no Other from the case before is left in the
        // Zone.
        Restart();
        Build("- {name: Zone, layer: Sensor, components: {BoxCollider: {isTrigger: true}, ContactDiary: }}");
        Build(fmt::format("- {{name: Other, {}}}", other));
        EXPECT_EQ(HeardInNextStep("Zone"), meets ? "enter Other" : "") << other;
    }
}

TEST_F(ContactsTest, SolidSceneryThatListensHearsATriggerThatDoesNot) {
    Build(R"(
- {name: Wall, position: [0, 0, 3], components: {BoxCollider: , ContactDiary: }}
- {name: Eel, components: {Rigidbody: {isKinematic: true}, SphereCollider: {isTrigger: true}}}
)");
    EXPECT_EQ(HeardInNextStep("Wall"), "");
    // The wall's near face is at 3 - 0.5 = 2.5 and the eel now reaches 2.2 + 0.5 = 2.7.
    Object("Eel").transform().SetPosition({0, 0, 2.2f});
    EXPECT_EQ(HeardInNextStep("Wall"), "enter Eel");
    EXPECT_EQ(HeardInNextStep("Wall"), "stay Eel");
    Object("Eel").transform().SetPosition({0, 0, 0});
    EXPECT_EQ(HeardInNextStep("Wall"), "exit Eel");
}

TEST_F(ContactsTest, AContactEndsOnceWhateverEndsIt) {
    struct Case {
        const char* what;
        // Finds its objects by name when called, because the table is made before the world of
        // each case is built.
        std::function<void()> end;
        // False where the ending also takes away Fish's body, Fish's activity or the Fin itself:
        // then Fish gets no exit, while the Zone still does.
        bool fishHears;
    };
    const Case cases[] = {
        {"moved",
         [&] {
             Object("Fish").transform().SetPosition({9, 0, 0});
         },
         true},
        {"collider disabled", [&] { On<Collider>("Fin").SetEnabled(false); }, true},
        {"no body left", [&] { DestroyNow(On<Rigidbody>("Fish")); }, false},
        {"other layer", [&] { Object("Fin").SetLayer(LayerNamed("UI")); }, true},
        {"deactivated", [&] { Object("Fish").SetActive(false); }, false},
        {"destroyed", [&] { DestroyNow(Object("Fin")); }, false},
    };
    for (const auto& [what, end, fishHears] : cases) {
        SCOPED_TRACE(what);
        Restart();
        BuildFishInZone();
        end();
        EXPECT_EQ(HeardInNextStep("Zone"), "exit Fin");
        if (fishHears) {
            EXPECT_EQ(Heard("Fish"), "exit Zone");
        }
        // A further step must be silent, which shows that the exit isn't repeated.
        EXPECT_EQ(HeardInNextStep("Zone"), "");
    }
}

TEST_F(ContactsTest, ThoseInsideHearWhenTheTriggerIsDestroyed) {
    BuildFishInZone();
    // Unlike DestroyNow, this leaves the Zone in place for one more physics step, hence a stay
    // before the exit.
    Destroy(Object("Zone"));
    Step(3);
    EXPECT_EQ(Heard("Fish"), "stay Zone, exit Zone");
}

TEST_F(ContactsTest, SeizedPreyRidesInTheJawsAndAPartOfTheSameBodyDoesNotTouch) {
    Build(R"(
- name: Shark
  components: {Rigidbody: {useGravity: false}, SphereCollider: }
  children: [{name: Jaws, position: [0, 0, 1], components: {SphereCollider: {radius: 1, isTrigger: true}, ContactDiary: }}]
- {name: Prey, position: [0, 0, 2], components: {Rigidbody: {useGravity: false}, SphereCollider: }}
)");
    // The prey is reparented and made kinematic in the middle of contact reporting. It keeps its
    // own body, so it still counts as a stranger to the jaws and goes on being reported.
    On<ContactDiary>("Jaws").onEnter = [&](Collider& prey) {
        prey.transform().SetParent(Object("Jaws").transform());
        prey.attachedRigidbody()->isKinematic = true;
    };
    // The shark's own sphere overlaps the jaws as well, from 0 to 0.5 along Z, but belongs to the
    // same body and must not appear here.
    EXPECT_EQ(HeardInNextStep("Jaws"), "enter Prey");

    // Five steps of 0.02 seconds at 100 units a second make 10 units. Arriving there shows that
    // the prey being carried doesn't hold the shark back.
    On<Rigidbody>("Shark").velocity = {100, 0, 0};
    for (int step = 0; step < 5; ++step) EXPECT_EQ(HeardInNextStep("Jaws"), "stay Prey");
    EXPECT_THAT(On<Rigidbody>("Shark").position(), IsNear(Vector3(10, 0, 0), 1e-3f));

    // Without a body of its own, the prey's collider becomes part of the shark's body through its
    // parents, and so the contact ends.
    DestroyNow(On<Rigidbody>("Prey"));
    EXPECT_EQ(HeardInNextStep("Jaws"), "exit Prey");
}

TEST_F(ContactsTest, ATriggerThatRemovesItselfOnContactTouchesNobodyElse) {
    Build(R"(
- {name: Trap, components: {SphereCollider: {radius: 5, isTrigger: true}, ContactDiary: }}
- {name: First, components: {Rigidbody: {isKinematic: true}, SphereCollider: , ContactDiary: }}
- {name: Second, components: {Rigidbody: {isKinematic: true}, SphereCollider: , ContactDiary: }}
)");
    // Both fish are inside the trap from the start. The first one reported destroys it, and the
    // remaining reports about it must be dropped rather than reach a destroyed object.
    On<ContactDiary>("Trap").onEnter = [&](Collider&) { DestroyNow(Object("Trap")); };
    Step(2);
    EXPECT_EQ(Heard("First"), "") << "the trap was gone before its turn to hear";
    EXPECT_EQ(Heard("Second"), "");
}

TEST_F(ContactsTest, AListenerThatIsAddedLaterHearsToo) {
    Build(R"(
- {name: Zone, components: {SphereCollider: {isTrigger: true}}}
- {name: Fish, components: {Rigidbody: {isKinematic: true}, SphereCollider: }}
)");
    Step();
    // The contact began a step earlier with nobody listening. The newcomer still gets an enter
    // first, not a stay.
    Object("Zone").AddComponent<ContactDiary>();
    EXPECT_EQ(HeardInNextStep("Zone"), "enter Fish");
}

TEST_F(ContactsTest, ATriggerFeelsTheGround) {
    Build(R"(
- {name: Floor, position: [-50, -10, -50], components: {Terrain: , TerrainCollider: }}
- name: Fish
  position: [0, -8.9, 0]
  components: {Rigidbody: {isKinematic: true}, SphereCollider: {radius: 1, isTrigger: true}, ContactDiary: }
)");
    // The sphere's lowest point is at -8.9 - 1 = -9.9, just above the floor at -10. At -9.1 it
    // reaches -10.1 and touches.
    EXPECT_EQ(HeardInNextStep("Fish"), "");
    Object("Fish").transform().SetPosition({0, -9.1f, 0});
    EXPECT_EQ(HeardInNextStep("Fish"), "enter Floor");
    // Its nearest point is now at x = 50.1, beyond the floor's edge, so being level with the
    // ground is not enough.
    Object("Fish").transform().SetPosition({51.1f, -10, 0});
    EXPECT_EQ(HeardInNextStep("Fish"), "exit Floor");
}

TEST_F(ContactsTest, ACollisionIsReportedOnceToBothAndNamesThePartThatHit) {
    Build(R"(
- {name: Floor, components: {BoxCollider: {size: [20, 1, 20]}, ContactDiary: }}
- name: Stool
  position: [0, 3, 0]
  components: {Rigidbody: {freezeRotation: true}, SphereCollider: , ContactDiary: }
  children: [{name: Leg, position: [0, -1, 0], components: {SphereCollider: }}]
)");
    // Long enough to fall 1 unit and rest, so a single entry shows that lasting contact isn't
    // reported again. The Floor hears the name of the child collider that hit, while the listener
    // on the body's object hears for its child.
    RunFor(3);
    EXPECT_EQ(Heard("Floor"), "hit Leg");
    EXPECT_EQ(Heard("Stool"), "hit Floor");
    EXPECT_THAT(On<ContactDiary>("Stool").lastCollision.normal, IsNear(kUp, 0.01f));
    // The floor's top is at 0.5, so the leg's centre rests at 1 and the stool, 1 higher, at 2.
    EXPECT_NEAR(Object("Stool").transform().position().y, 2, 0.05f);
}

TEST_F(ContactsTest, ParticlesEndOnASolidAndBothSidesHear) {
    Build(R"(
- name: Hose
  components:
    ParticleSystem: {rate: 0, burst: 5, loop: false, spread: 0, startSpeed: [10, 10], startLifetime: [9, 9]}
    ParticleCollider:
    ContactDiary:
- {name: Mist, position: [0, 0, 2], components: {BoxCollider: {isTrigger: true}}}
- {name: Wall, position: [0, 0, 5], components: {BoxCollider: , ContactDiary: }}
)");
    // At speed 10 the particles pass the trigger and reach the wall's face at 4.5 after 0.45
    // seconds. Their lifetime is 9, so a count of 0 means that the wall ended them. The five
    // together make one entry on either side.
    RunFor(1);
    EXPECT_EQ(Heard("Hose"), "particle Wall");
    EXPECT_EQ(Heard("Wall"), "particle Hose");
    EXPECT_EQ(On<ParticleSystem>("Hose").particleCount(), 0);
}

}  // namespace
}  // namespace reef
