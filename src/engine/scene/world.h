#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>

#include "engine/base/date_time.h"
#include "engine/scene/service.h"

namespace reef {

/// The assets/ folder of the checkout that the running program was built in.
std::filesystem::path ShippedAssetsFolder();

struct WorldOptions {
    std::filesystem::path assetsFolder = ShippedAssetsFolder();
    /// Where the player's files live. When empty, nothing is kept.
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    /// Behave as on a phone.
    bool mobile = false;
    /// Nothing may depend on the wall clock: the frame waits for loopback requests, sounds end by the clock.
    bool deterministic = true;
    /// The date of the first frame, from which `Clock::now()` counts. Without one it follows the machine's.
    std::optional<DateTime> startDate;
};

/// Everything that exists: objects, services and time. There is one at a time, and nothing outlives it.
class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();

    const WorldOptions& options() const { return options_; }

    /// Runs one frame that took this long in real time.
    void Step(float seconds);

    /// Tells every active component that the game has left, or returned to, the foreground.
    void SetPaused(bool paused);
    /// Asks whoever runs the frames to stop.
    void RequestQuit() { isQuitRequested_ = true; }
    bool isQuitRequested() const { return isQuitRequested_; }
    /// Tells every active component that the game is ending. Call it once, after the last frame.
    void AnnounceQuit();

private:
    friend void OnPhase(Phase, std::function<void()>);
    friend void detail::AtEndOfWorld(std::function<void()>);

    void AdvanceClock(float seconds);
    void RunPhysicsSteps();
    void Run(Phase phase);

    WorldOptions options_;
    /// Deques, because work may add work.
    std::array<std::deque<std::function<void()>>, static_cast<int>(Phase::Drawing) + 1> phases;
    std::vector<std::function<void()>> releases;
    bool isQuitRequested_ = false;
};

inline bool IsMobile() { return World::Current().options().mobile; }

}  // namespace reef
