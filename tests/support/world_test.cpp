/*
 * Runs a world for one test, stepping its frames by hand at a chosen frame time. The log observer
 * is made before the world, so errors during the world's start count too. After each frame the
 * date is copied to an atomic, from which other threads can read it without touching the world.
 */
#include "support/world_test.h"

#include <algorithm>

#include "engine/scene/clock.h"

namespace reef {

WorldTest::WorldTest(WorldOptions options)
    : observer([this](Log::Level level, std::string_view line) {
          logLines.emplace_back(line);
          const auto allows = [line](const std::string& text) { return line.find(text) != std::string_view::npos; };
          // An empty allowed text is found at the start of any line, and so allows them all.
          if (level == Log::Level::Error && std::ranges::none_of(allowedErrors, allows))
              ADD_FAILURE() << "Logged: " << line;
      }) {
    Restart(std::move(options));
}

WorldTest::~WorldTest() = default;

void WorldTest::Restart(WorldOptions options) {
    if (!options.startDate) options.startDate = DateTime::Of(2030, 6, 15, 12);
    // The old world is destroyed before the new one is made, so references into it end here.
    world_.emplace(std::move(options));
    Tick();
}

void WorldTest::Tick() {
    worldSeconds = static_cast<std::int64_t>(Clock::now().SecondsSince(DateTime::Of(1970, 1, 1)));
}

GameObject& WorldTest::Build(std::string_view yaml) { return *BuildObjects(yaml).at(0); }

Component& WorldTest::Make(const TypeInfo& type, std::string_view fields) {
    // Doubled braces stand for single ones: a type Door with "speed: 2" gives [{name: Door,
    // components: {Door: {speed: 2}}}].
    return *Build(fmt::format("[{{name: {0}, components: {{{0}: {{{1}}}}}}}]", type.name, fields)).GetComponent(type);
}

GameObject& WorldTest::Object(std::string_view name) {
    for (const Ref<GameObject>& root : RootObjects()) {
        for (const Ref<Transform>& transform : root->GetComponentsInChildren<Transform>(Inactive::Include)) {
            if (transform->gameObject().name == name) return transform->gameObject();
        }
    }
    throw std::invalid_argument(fmt::format("there is no object \"{}\"", name));
}

void WorldTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        world().Step(frameTime);
        Tick();
    }
}

void WorldTest::RunFor(float seconds) { Step(RoundToInt(seconds / frameTime)); }

bool WorldTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // Thirty seconds at 60 frames a second allow 1800 frames. The condition is asked again after
    // the loop, even when it has just held, so it must bear repeated calls.
    for (int frames = RoundToInt(seconds / frameTime); frames > 0 && !condition(); --frames) Step();
    return condition();
}

void WorldTest::AllowErrors(std::string text) { allowedErrors.push_back(std::move(text)); }

int WorldTest::Logged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        logLines, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

}  // namespace reef

void glm::PrintTo(const vec2& v, std::ostream* out) { *out << fmt::format("({}, {})", v.x, v.y); }
void glm::PrintTo(const vec3& v, std::ostream* out) { *out << fmt::format("({}, {}, {})", v.x, v.y, v.z); }
