/*
 * Plays one scripted session twice with the same seed and demands the same record from both. A run
 * notes the state of the scene at four points, then adds the runner's output and the next random
 * draw. The records are compared line by line, so the first difference tells the frame and the
 * component where the runs parted.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "engine/base/scratch_folder.h"
#include "engine/scene/component.h"
#include "engine/scene/inspect.h"
#include "engine/scene/members.h"
#include "stress/trial.h"

namespace reef {
namespace {

/// The pose of every active object, and every number and choice that its components describe.
void Record(std::vector<std::string>& lines) {
    for (const Ref<Component>& component : FindComponents<Component>()) {
        const Vector3 place = component->transform().position();
        const Vector3 heading = component->transform().forward();
        std::string line = fmt::format("frame {}, {}: {} {} {}, {} {} {}", Clock::frameCount(), component->label(),
                                       place.x, place.y, place.z, heading.x, heading.y, heading.z);
        const Instance instance = Instance::Of(*component);
        instance.type->ForEachField(instance.self, [&](const FieldInfo& field, const Value& value) {
            if (const auto number = ToNumber(value)) line += fmt::format(", {} {}", field.name, *number);
        });
        lines.push_back(std::move(line));
    }
}

std::vector<std::string> RecordARun(int seed) {
    // A new folder for each run, so that the second does not find what the first has saved.
    const ScratchFolder folder;
    std::ostringstream output;
    playtest::Runner runner(TrialOptions(folder.path(), seed), output);
    std::vector<std::string> lines;
    for (const std::string_view script : {std::string_view("click \"Guest Button\"\nuntil scene MainMenu"), kDiving}) {
        runner.Play(script);
        Record(lines);
    }
    runner.Play(IsLongForm() ? "hunt 60" : "hunt 15");
    // Makes sure that a round was really completed, so the comparison covers more than idle play.
    runner.Play("expect CustomSlot.gameInfo.roundsCompleted > 0");
    Record(lines);
    runner.Play("monkey 3");
    Record(lines);
    lines.push_back(output.str());
    // Differs if one run drew more random numbers than the other, even where that left no mark on
    // a recorded field.
    lines.push_back(std::to_string(Random::source.Next()));
    return lines;
}

TEST(Repeating, TheSameSeedAndScriptGiveTheSameRun) {
    for (const int seed : Seeds(1)) {
        const std::vector<std::string> first = RecordARun(seed);
        const std::vector<std::string> second = RecordARun(seed);
        // Two nearly empty records would agree without proving anything.
        ASSERT_GT(first.size(), 1000);
        for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second.at(i)) << "seed " << seed;
    }
}

}  // namespace
}  // namespace reef
