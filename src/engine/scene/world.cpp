/*
 * Runs the life of the one world and its frames. The constructor makes itself current, resets the
 * clock and the random source and provides the services. `Step` then advances the clock and takes
 * the stage, the scheduler and the registered phase work through a fixed order, and the destructor
 * destroys the objects before it releases the assets and the rest. `OnPhase`, `AtEndOfWorld` and
 * `Clock::now` go through `World::Current()`, so they throw when there is no world.
 */
#include "engine/scene/world.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/clock.h"
#include "engine/scene/data_library.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"

namespace reef {

namespace {

World* currentWorld = nullptr;

template <class Action>
void TellActiveComponents(Action action) {
    for (const Ref<Component>& component : FindComponents<Component>()) {
        // Tested at its turn, since an earlier action may have destroyed this component.
        if (component) Guarded(*component, [&] { action(*component); });
    }
}

void EndFrame() {
    Service<Stage>().DestroyDoomed();
    Service<Scheduler>().Sweep();
    Service<Stage>().Bury();
}

}  // namespace

Clock::State Clock::state;

DateTime Clock::now() {
    const std::optional<DateTime>& start = World::Current().options().startDate;
    return start ? start->AddSeconds(state.realTime) : DateTime::FromSystem();
}

// Goes three steps up from the program: /work/build/debug/game leads to /work, and so to
// /work/assets.
std::filesystem::path ShippedAssetsFolder() {
    // Programs stand in build/<preset>/.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().parent_path() / "assets";
}

void OnPhase(Phase phase, std::function<void()> work) {
    World::Current().phases[static_cast<int>(phase)].push_back(std::move(work));
}

void detail::AtEndOfWorld(std::function<void()> release) { World::Current().releases.push_back(std::move(release)); }

World::World(WorldOptions options) : options_(std::move(options)) {
    if (currentWorld) throw std::logic_error("there is a world already");
    currentWorld = this;
    // The clock and the random source are static, and would otherwise carry over from an earlier
    // world.
    Clock::state = {};
    Random::source = RandomSource(options_.seed);
    ProvideService<Stage>();
    ProvideService<Scheduler>();
    ProvideService<DataLibrary>();
    ProvideService<Scenes>();
}

World::~World() {
    Stage& stage = Service<Stage>();
    // The templates go last, since the dying may still copy one.
    for (auto roots = RootObjects(); !roots.empty(); roots = RootObjects()) {
        // The roots are asked for again after each round, because the dying may create new ones.
        for (const Ref<GameObject>& root : roots) DestroyNow(root);
    }
    for (const Ref<GameObject>& root : stage.Roots()) stage.DestroyNow(*root);
    EndFrame();
    // Assets may hold on to what a device has given them.
    Service<DataLibrary>().ReleaseAssets();

    while (!releases.empty()) {
        // Taken off the list before it runs, so that a release may add another. The latest added
        // goes first.
        const std::function<void()> release = std::move(releases.back());
        releases.pop_back();
        release();
    }
    currentWorld = nullptr;
}

World& World::Current() {
    if (!currentWorld) throw std::logic_error("there is no world");
    return *currentWorld;
}

void World::Step(float seconds) {
    Stage& stage = Service<Stage>();
    Scheduler& scheduler = Service<Scheduler>();

    AdvanceClock(seconds);
    Run(Phase::Input);
    Run(Phase::Requests);
    Service<Scenes>().AdvanceLoads();
    stage.StartNewcomers();

    RunPhysicsSteps();

    Run(Phase::PointerEvents);
    stage.Run(Hook::Update);
    scheduler.MakeDueCalls();
    scheduler.ResumeDueRoutines();
    Run(Phase::Tweens);

    Run(Phase::Navigation);
    Run(Phase::Animation);
    stage.Run(Hook::LateUpdate);

    for (const Phase phase : {Phase::Effects, Phase::Audio, Phase::Layout, Phase::Drawing}) Run(phase);
    scheduler.ResumeAtEndOfFrame();
    EndFrame();
}

void World::SetPaused(bool paused) {
    TellActiveComponents([paused](Component& component) { component.ApplicationPaused(paused); });
}

void World::AnnounceQuit() {
    TellActiveComponents([](Component& component) { component.ApplicationQuitting(); });
}

void World::AdvanceClock(float seconds) {
    Clock::State& clock = Clock::state;
    // The clamp makes a long stall slow the clock instead of giving one huge frame. A `timeScale`
    // of 0 stops `time` and the physics, while `realTime` goes on.
    clock.realDeltaTime = Clamp(seconds, 0.0f, Clock::kLongestFrame);
    clock.deltaTime = clock.realDeltaTime * clock.timeScale;
    clock.realTime += clock.realDeltaTime;
    clock.time += clock.deltaTime;
    clock.physicsBacklog += clock.deltaTime;
    ++clock.frameCount;
}

void World::RunPhysicsSteps() {
    Clock::State& clock = Clock::state;
    // Physics work sees the fixed step as `deltaTime`, and the frame's own is put back afterwards.
    // What is left of the backlog waits for later frames: were the step 0.25, a backlog of 0.625
    // would give two steps and keep 0.125.
    const float frameTime = std::exchange(clock.deltaTime, Clock::kPhysicsStep);
    while (clock.physicsBacklog >= Clock::kPhysicsStep) {
        clock.physicsBacklog -= Clock::kPhysicsStep;
        Service<Stage>().Run(Hook::PhysicsStep);
        Run(Phase::Physics);
    }
    clock.deltaTime = frameTime;
}

void World::Run(Phase phase) {
    const auto& work = phases[static_cast<int>(phase)];
    // The size is read anew each round, so work added to this phase meanwhile runs in the same
    // pass. Growing a deque at its end leaves the running function in place.
    for (std::size_t i = 0; i < work.size(); ++i) {
        try {
            work[i]();
        } catch (const std::exception& failure) {
            Log::Error("{}: {}", EnumName(phase), failure.what());
        }
    }
}

}  // namespace reef
