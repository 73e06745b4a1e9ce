#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/base/scratch_folder.h"
#include "engine/scene/component.h"
#include "engine/scene/data_files.h"
#include "engine/scene/world.h"

namespace reef {

/// Counts how often an event is raised.
class EventCounter : public Entity {
public:
    int count = 0;

    template <class... Args>
    explicit EventCounter(Event<Args...>& event) {
        event.AddListener(this, [this] { ++count; });
    }
};

/// An empty world with the shipped assets and a manual clock. An error in the log fails the test, unless the
/// test has allowed it.
class WorldTest : public testing::Test {
protected:
    explicit WorldTest(WorldOptions options = {});
    ~WorldTest() override;

    /// Ends the world and begins another.
    void Restart(WorldOptions options = {});
    World& world() { return *world_; }

    /// Builds a list of objects written as in a scene file, and gives the first.
    GameObject& Build(std::string_view yaml);
    /// A `T` on an object of its own, with fields written as in a scene file: `Make<Door>("speed: 2")`.
    template <DescribedClass T>
    T& Make(std::string_view fields = {}) {
        return static_cast<T&>(Make(T::StaticTypeInfo(), fields));
    }
    Component& Make(const TypeInfo& type, std::string_view fields);
    /// The object of that name, active or not.
    GameObject& Object(std::string_view name);
    template <class T>
    T& On(std::string_view name) {
        return *Object(name).GetComponent<T>();
    }

    void Step(int frames = 1);
    /// Runs frames for this much real time.
    void RunFor(float seconds);
    /// Returns whether it came true within that much real time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

    /// Errors that contain this text no longer fail the test; all of them, for no text.
    void AllowErrors(std::string text = {});
    /// How many lines of the log, of any level, contain this text.
    int Logged(std::string_view text) const;
    /// The world's date and time as of the last frame, in seconds since 1970: a clock for a server on threads of its
    /// own.
    std::int64_t WorldSeconds() const { return worldSeconds; }

    float frameTime = 1.0f / 60;
    std::vector<std::string> logLines;
    /// An owner for the listeners that a test adds: `event.AddListener(&owner, [&] { ... })`.
    Entity owner;

private:
    void Tick();

    std::vector<std::string> allowedErrors;
    std::atomic<std::int64_t> worldSeconds = 0;
    Log::Observer observer;
    std::optional<World> world_;
};

/// `EXPECT_THAT(position, IsNear(Vector3(0, 1, 0), 0.01f))`.
MATCHER_P2(IsNear, expected, tolerance, "") { return Distance(arg, expected) <= tolerance; }

}  // namespace reef

namespace glm {

void PrintTo(const vec2& v, std::ostream* out);
void PrintTo(const vec3& v, std::ostream* out);

}  // namespace glm
