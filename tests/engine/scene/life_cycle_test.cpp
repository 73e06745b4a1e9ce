/*
 * Checks when hooks, events, routines, timed calls and scene changes happen, and what survives
 * when objects are disabled, moved or destroyed in the middle of them. Probes write each hook to
 * the journal, and tests compare that text, so the order of the words is the order of execution.
 * Journal::Take also empties the journal, which is why it is called before a stretch that is to be
 * judged alone. A test that provokes an error calls AllowErrors first.
 */
#include "engine/scene/data_files.h"
#include "engine/scene/scenes.h"
#include "engine/services/web_client.h"
#include "engine/tween/tween.h"
#include "probe.h"
#include "support/http_peer.h"
#include "support/world_test.h"

namespace reef {
namespace {

using testing::HasSubstr;
using testing::Not;

// The line is taken by value because the routine outlives the statement that starts it; a
// reference could dangle by the time the wait ends.
Routine NoteAfter(Wait wait, std::string line) {
    co_await wait;
    Journal::Note(line);
}

class LifeCycleTest : public WorldTest {
protected:
    void BuildPair() {
        Build("[{name: A, components: {Probe: }, children: [{name: B, components: {Probe: }}]}]");
        a = On<Probe>("A");
        b = On<Probe>("B");
    }

    // Gets Created, Enabled, Started and the first updates over with, so that a test's journal
    // begins empty.
    void StartPair() {
        BuildPair();
        Step();
        Journal::Take();
    }

    Ref<Probe> a;
    Ref<Probe> b;
};

TEST_F(LifeCycleTest, AFrameRunsInItsOrder) {
    Build("[{name: A, components: {Probe: }}]");
    Probe& probe = On<Probe>("A");
    // Registered in the exact reverse of the order they run in, so order of registration cannot
    // explain the result.
    for (const Phase phase :
         {Phase::Drawing, Phase::Animation, Phase::Tweens, Phase::PointerEvents, Phase::Physics, Phase::Input}) {
        OnPhase(phase, [phase] { Journal::Note(EnumName(phase)); });
    }
    probe.StartRoutine(NoteAfter(EndOfFrame(), "end"));
    probe.StartRoutine(NoteAfter(NextFrame(), "routine"));
    probe.CallAfter(0, [] { Journal::Note("call"); });
    // Destroy waits for the end of the frame: the pending call, the routine and LateUpdate still
    // run, and Disabled and Destroyed come last.
    probe.inHook["Update"] = [&] { Destroy(probe.gameObject()); };

    world().Step(0.045f);
    EXPECT_EQ(Journal::Take(),
              "A.Created A.Enabled Input A.Started A.PhysicsStep Physics A.PhysicsStep Physics PointerEvents A.Update "
              "call routine Tweens Animation A.LateUpdate Drawing end A.Disabled A.Destroyed");
}

TEST_F(LifeCycleTest, TheClockCapsLongFramesAndScalesTime) {
    Clock::SetTimeScale(0.5f);
    // The 10 seconds are first cut to a third of a second, and only then does the scale of 0.5
    // make it a sixth.
    world().Step(10);
    EXPECT_FLOAT_EQ(Clock::realTime(), 1.0f / 3);
    EXPECT_FLOAT_EQ(Clock::deltaTime(), 1.0f / 6);
}

TEST_F(LifeCycleTest, InactiveAndDisabledThingsGetTheirHooksLate) {
    Build("[{name: A, active: false, components: {Probe: {enabled: false}}}]");
    Step();
    EXPECT_FALSE(FindComponent<Probe>());
    EXPECT_EQ(Journal::Take(), "");

    Object("A").SetActive(true);
    Step();
    EXPECT_EQ(Journal::Take(), "A.Created");

    FindComponent<Probe>()->SetEnabled(true);
    // A step of zero seconds runs Update and LateUpdate but no PhysicsStep, which keeps it out of
    // the expected text.
    world().Step(0);
    EXPECT_EQ(Journal::Take(), "A.Enabled A.Started A.Update A.LateUpdate");
}

TEST_F(LifeCycleTest, AHookMayDestroyOrCreateAnythingAtOnce) {
    StartPair();
    // The clone is created and enabled at once but not started until the next frame, by when it is
    // called C. B goes with its parent before its own Update, and its Disabled hook asks to
    // destroy A a second time, which must not repeat anything.
    a->inHook["Update"] = [this] {
        Instantiate(b)->gameObject().name = "C";
        DestroyNow(a->gameObject());
    };
    b->inHook["Disabled"] = [this] { DestroyNow(a->gameObject()); };

    world().Step(0);
    EXPECT_EQ(Journal::Take(),
              "A.Update B(Clone).Created B(Clone).Enabled A.Disabled B.Disabled A.Destroyed B.Destroyed");
    EXPECT_FALSE(a || b);
    world().Step(0);
    EXPECT_EQ(Journal::Take(), "C.Started C.Update C.LateUpdate");
}

TEST_F(LifeCycleTest, AnEmptyReferenceThrowsAndOnlyThatHookIsLost) {
    AllowErrors("Probe of \"A\": used an empty Ref<Probe>");
    StartPair();
    a->inHook["Update"] = [this] { a->partner->Ping(); };
    world().Step(0);
    EXPECT_EQ(Journal::Take(), "A.Update B.Update A.LateUpdate B.LateUpdate");
    EXPECT_EQ(Logged("empty"), 1);

    // A newcomer in the same place of the table is not mistaken for the old tenant.
    const Ref<Probe> old = b;
    DestroyNow(b);
    Object("B").AddComponent<Probe>();
    EXPECT_FALSE(old);
}

TEST_F(LifeCycleTest, ListenersMayChangeTheirEventWhileItIsRaised) {
    AllowErrors("oops");
    StartPair();
    auto event = std::make_unique<Event<int>>();
    // The nested raise runs first1, third1 and the newly added late, but no longer b's listener.
    // Then the event itself is deleted and the listener throws, and still the outer raise goes on
    // to third0. It does not call late, which was added after that raise began.
    event->AddListener(a.Get(), [&](int depth) {
        Journal::Note(Format("first{0}", depth));
        if (depth > 0) return;
        event->RemoveListeners(b.Get());
        event->AddListener(&owner, [] { Journal::Note("late"); });
        event->Invoke(1);
        event.reset();
        throw std::runtime_error("oops");
    });
    event->AddListener(b.Get(), [] { Journal::Note("removed"); });
    event->AddListener(a.Get(), [](int depth) { Journal::Note(Format("third{0}", depth)); });

    event->Invoke(0);
    EXPECT_EQ(Journal::Take(), "first0 first1 third1 late third0");
}

TEST_F(LifeCycleTest, AListenerEndsWithItsOwner) {
    StartPair();
    a->onNumber.AddListener(b.Get(), &Probe::SetNumber);
    a->onNumber.Invoke(4);
    EXPECT_EQ(b->number, 4);
    DestroyNow(b);
    a->onNumber.Invoke(5);
    EXPECT_EQ(a->onNumber.listenerCount(), 0);
}

TEST_F(LifeCycleTest, RoutinesOutliveDisablingButNotDeactivationAndCallsOutliveBoth) {
    StartPair();
    for (const Ref<Probe>& probe : {a, b}) {
        probe->StartRoutine(NoteAfter(Seconds(1), "routine" + probe->gameObject().name));
        // The Ref is captured by value because the list that the loop walks is gone when the call
        // comes due.
        probe->CallAfter(1, [probe] { Journal::Note("call" + probe->gameObject().name); });
        probe->SetEnabled(false);
    }
    // Switching the object off and on again ends B's routine for good, while its call remains; A,
    // merely disabled, keeps both.
    b->gameObject().SetActive(false);
    b->gameObject().SetActive(true);
    Journal::Take();

    RunFor(0.98f);
    EXPECT_EQ(Journal::Take(), "");
    Step();
    EXPECT_EQ(Journal::Take(), "callA callB routineA");
}

TEST_F(LifeCycleTest, APauseStopsScaledWaitsAndRepeatingCallsOnly) {
    Transform& host = GameObject::Create("Host").transform();
    host.StartRoutine(NoteAfter(Seconds(0.1f), "scaled"));
    host.StartRoutine(NoteAfter(RealSeconds(0.1f), "real"));
    int calls = 0;
    // The interval is much shorter than the paused second, so one that ignored the pause would
    // show at once. The single call comes from the Step before it.
    host.CallRepeatedly(0, 0.001f, [&] { ++calls; });
    Step();
    Clock::SetTimeScale(0);
    RunFor(1);
    EXPECT_EQ(Journal::Take(), "real");
    EXPECT_EQ(calls, 1);
}

Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("oops");
}

// Waits in two ways: on a Routine it runs as part of itself, and on a Task that the host started
// separately. An exception from a nested routine comes out of the co_await, so the last line is
// not reached.
Routine Nest(Task other) {
    Routine inner = NoteAfter(NextFrame(), "inner");
    co_await inner;
    co_await other;
    Journal::Note("after");
    Routine failing = Fail();
    co_await failing;
    Journal::Note("unreached");
}

TEST_F(LifeCycleTest, ARoutineWaitsForOthersAndSharesTheFailureOfANestedOne) {
    AllowErrors("\"Host\": oops");
    Transform& host = GameObject::Create("Host").transform();
    const Task task = host.StartRoutine(Nest(host.StartRoutine(NoteAfter(Seconds(1), "other"))));
    RunFor(2);
    EXPECT_EQ(Journal::Take(), "inner other after");
    EXPECT_EQ(Logged("oops"), 1);
    EXPECT_FALSE(task.isRunning());
}

Routine EndOwnObject(Ref<GameObject> object, bool destroy) {
    co_await NextFrame();
    // Neither way cuts the routine off on the spot. It runs on to its next co_await and is not
    // resumed after that.
    destroy ? DestroyNow(object) : object->SetActive(false);
    Journal::Note("goes on");
    co_await NextFrame();
    Journal::Note("unreached");
}

TEST_F(LifeCycleTest, ARoutineThatEndsItsOwnObjectRunsToItsNextWait) {
    for (const bool destroy : {false, true}) {
        GameObject& host = GameObject::Create("Host");
        host.transform().StartRoutine(EndOwnObject(host, destroy));
        Step(3);
        EXPECT_EQ(Journal::Take(), "goes on");
    }
}

TEST_F(LifeCycleTest, MessagesReachDisabledComponentsAndPickTheFormThatFits) {
    StartPair();
    b->SetEnabled(false);
    Journal::Take();
    a->SendMessage("Ping", 2, Reach::Children);
    // No form of Ping takes a string, so the one without an argument is called, on B and then on
    // its parent.
    b->SendMessage("Ping", std::string("unfit"), Reach::Parents);
    EXPECT_FALSE(a->SendMessage("Pong"));
    EXPECT_EQ(Journal::Take(), "A.Ping2 B.Ping2 B.Ping A.Ping");

    a->SendMessage("Adopt", Ref<GameObject>(b->gameObject()));
    EXPECT_EQ(a->partner, b);
}

TEST_F(LifeCycleTest, ReparentingKeepsThePoseAndFollowsTheNewParentsActivity) {
    Build(R"([{name: A, position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, active: false},
              {name: B, position: [1, 0, -4], components: {Probe: }}])");
    Transform& child = Object("B").transform();
    child.SetParent(Object("A").transform());
    // A is turned by 90 degrees, so its x axis points along -z in the world; the offset of -4 in z
    // becomes 4 along it, halved by A's scale to 2.
    EXPECT_THAT(child.localPosition(), IsNear(Vector3(2, 0, 0), 1e-5f));
    EXPECT_THAT(Journal::Take(), HasSubstr("B.Disabled"));

    Object("A").transform().Translate(kUp, Space::World);
    EXPECT_THAT(child.position(), IsNear(Vector3(1, 1, -4), 1e-5f));
    EXPECT_THROW(Object("A").transform().SetParent(child), std::invalid_argument);
}

TEST_F(LifeCycleTest, WhatAHookMovesIntoADyingTreeEndsWithItAndWhatIsMovedOutLives) {
    StartPair();
    const Ref<Probe> bystander = Build("[{name: C, components: {Probe: }}]").GetComponent<Probe>();
    // Runs when the tree has already been disabled. B, moved out, has to be enabled again and
    // live, while C, moved in at this late point, still gets both its closing hooks.
    a->inHook["Destroyed"] = [&] {
        b->transform().SetParent(nullptr);
        bystander->transform().SetParent(a->transform());
    };
    DestroyNow(a->gameObject());
    EXPECT_TRUE(b && b->isActiveAndEnabled());
    EXPECT_FALSE(bystander);
    EXPECT_THAT(Journal::Take(), HasSubstr("C.Disabled C.Destroyed"));
}

TEST_F(LifeCycleTest, AListenerThatDestroysItselfDoesNotCostTheNextItsNotice) {
    int heard = 0;
    // The list of components shrinks while it is being walked. Going by position alone would step
    // over the one that moves up into the freed place.
    Build("[{name: A, components: {Probe: , Probe#2: , Probe#3: }}]").Notify<Probe>([&](Probe& probe) {
        ++heard;
        DestroyNow(probe);
    });
    EXPECT_EQ(heard, 3);
}

Routine FetchAndNote(std::string url) {
    const auto reply = Service<WebClient>().Send(WebRequest::Get(url));
    co_await reply;
    Journal::Note("late reply");
}

class SceneLoadTest : public WorldTest {
protected:
    // The order in the world file gives the scenes their numbers, so LoadAsync(1) means SecondOne.
    // The files have to be provided before the first load.
    SceneLoadTest() {
        ProvideDataFile("world", "{scenes: [First, SecondOne, Broken], layers: [Default]}");
        ProvideDataFile("scenes/first", "objects: [{name: A, components: {Probe: }}, {name: Kept}]");
        ProvideDataFile("scenes/second_one", "objects: [{name: B, components: {Probe: }}]");
        ProvideDataFile("scenes/broken", "objects: [{name: C, components: {Probe: {nonsense: 1}}}]");
        scenes.LoadNow("First");
    }

    Scenes& scenes = Service<Scenes>();
};

TEST_F(SceneLoadTest, AHeldSceneWaitsAndThenReplacesAllButWhatIsKept) {
    Object("Kept").KeepAcrossScenes();
    On<Probe>("A").StartRoutine(NoteAfter(Seconds(1), "pending"));
    const auto load = scenes.LoadAsync(1);
    load->allowSceneActivation = false;
    Step(5);
    EXPECT_EQ(load->progress(), SceneLoad::kReady);
    EXPECT_FALSE(FindObjectNamed("B"));
    Journal::Take();

    load->allowSceneActivation = true;
    // The whole exchange fits in one frame: the old scene is destroyed before anything of the new
    // one is created, and the new one gets its first update right away.
    world().Step(0);
    EXPECT_EQ(Journal::Take(), "A.Disabled A.Destroyed B.Created B.Enabled B.Started B.Update B.LateUpdate");
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(scenes.activeScene().name, "SecondOne");
    EXPECT_TRUE(FindObjectNamed("Kept"));
    RunFor(2);
    EXPECT_THAT(Journal::Take(), Not(HasSubstr("pending")));
}

TEST_F(SceneLoadTest, WhatTheSceneThatGoesHeldIsFreedBeforeTheNextOneWakes) {
    GameObject& kept = Object("Kept");
    kept.KeepAcrossScenes();
    auto token = std::make_shared<int>();
    const std::weak_ptr<int> held = token;
    // Moving the token in leaves the Probe's hook as its only owner, so the weak pointer expires
    // exactly when that hook is freed.
    On<Probe>("A").inHook["Never"] = [token = std::move(token)] {};
    // Stays empty if sceneLoaded is never raised, which a plain bool could not tell from false.
    std::optional<bool> wasFreed;
    // Kept owns the listener because it survives the change; a listener owned by A would end with
    // A.
    scenes.sceneLoaded.AddListener(&kept, [&] { wasFreed = held.expired(); });

    scenes.LoadAsync("SecondOne");
    Step(2);
    // Each may hold a whole sea: the two are never in memory at once.
    EXPECT_EQ(wasFreed, true);
    EXPECT_TRUE(FindObjectNamed("B"));
}

TEST_F(SceneLoadTest, WhatAnUnloadedSceneLeftPendingNeverCallsBackButItsRequestsRunOn) {
    HttpPeer peer;
    peer.Answer({.held = true});
    Service<WebClient>().waitsForLoopback = false;
    Probe& a = On<Probe>("A");
    const auto late = [] { Journal::Note("late"); };
    a.StartRoutine(FetchAndNote(peer.url()));
    a.CallRepeatedly(1, 1, late);
    TweenField(a, &Probe::number, 10, 1).OnComplete(late);
    MakeSequence(&a).AppendInterval(1).AppendCallback(late);
    std::shared_ptr<WebReply> farewell;
    // Runs while the scene is being torn down. The request sent here must still be answered, but
    // the object created here must not reach the next scene.
    a.inHook["Destroyed"] = [&] {
        farewell = Service<WebClient>().Send(WebRequest::Get(peer.url()));
        GameObject::Create("Remains");
    };

    // Steps of zero seconds follow until the peer has both requests, the routine's and the
    // farewell, so that none of the one-second waits can come due before the old scene is gone.
    scenes.LoadAsync("SecondOne");
    while (peer.requests().size() < 2) world().Step(0);
    peer.Release();
    while (!farewell->isDone()) Step();
    RunFor(2);
    EXPECT_TRUE(farewell->succeeded());
    EXPECT_THAT(Journal::Take(), Not(HasSubstr("late")));
    EXPECT_FALSE(FindObjectNamed("Remains"));
}

TEST_F(SceneLoadTest, AnAdditiveSceneComesAndGoesAlone) {
    scenes.LoadAsync("SecondOne", LoadMode::Additive);
    Step(2);
    EXPECT_EQ(FindComponents<Probe>().size(), 2u);
    scenes.Unload(1);
    // First is the last scene left, and asking to unload it leaves it in place.
    scenes.Unload(0);
    Step();
    EXPECT_TRUE(FindObjectNamed("A"));
    EXPECT_FALSE(FindObjectNamed("B"));
}

TEST_F(SceneLoadTest, ABadLoadIsLoggedAndTheSceneGoesOn) {
    AllowErrors();
    // An unknown number, an unknown name and a file with bad data. All three loads are requested
    // before the first step, and each must end as both done and failed.
    for (const auto& load : {scenes.LoadAsync(9), scenes.LoadAsync("Nowhere"), scenes.LoadAsync("Broken")}) {
        Step(3);
        EXPECT_TRUE(load->isDone() && load->hasFailed());
    }
    EXPECT_EQ(logLines.size(), 3u);
    EXPECT_EQ(RootObjects().size(), 2u);
    EXPECT_TRUE(FindObjectNamed("A"));
}

TEST_F(SceneLoadTest, DataThatFailsWhenItsComponentUsesItFailsThatComponentsScene) {
    AllowErrors();
    scenes.LoadAsync("SecondOne", LoadMode::Additive);
    Step(2);
    std::vector<std::string> failed;
    scenes.sceneFailed.AddListener(&Object("Kept"), [&](const Scene& scene, const std::string& error) {
        failed.push_back(scene.name + " - " + error);
    });
    On<Probe>("B").inHook["Update"] = [] { throw DataError("a strip is too short"); };
    // Not the data's fault, and so only that step is lost.
    On<Probe>("A").inHook["LateUpdate"] = [] { throw std::invalid_argument("no such thing"); };
    Step();
    EXPECT_THAT(failed, testing::ElementsAre(testing::AllOf(testing::StartsWith("SecondOne - "), HasSubstr("\"B\""),
                                                            HasSubstr("a strip is too short"))));
    EXPECT_EQ(logLines.size(), 2u);
}

}  // namespace
}  // namespace reef
