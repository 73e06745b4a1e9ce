/*
 * Holds the running timelines and advances them in the tween phase of a frame, each by scaled or
 * real time as it asks. Finished ones are dropped after the pass.
 */
#include "engine/tween/tween_player.h"

#include "engine/scene/clock.h"
#include "engine/scene/service.h"
#include "engine/tween/timeline.h"

namespace reef {

TweenPlayer::TweenPlayer() {
    OnPhase(Phase::Tweens, [this] { Advance(); });
}

std::weak_ptr<Timeline> TweenPlayer::Add(std::shared_ptr<Timeline> timeline) {
    return timelines.emplace_back(std::move(timeline));
}

std::vector<std::shared_ptr<Timeline>> TweenPlayer::TweensOf(const Component& target) const {
    std::vector<std::shared_ptr<Timeline>> found;
    for (const auto& timeline : timelines) {
        if (!timeline->isNested() && timeline->Targets(target)) found.push_back(timeline);
    }
    return found;
}

void TweenPlayer::Advance() {
    const Ticks scaled = ToTicks(Clock::deltaTime());
    const Ticks real = ToTicks(Clock::realDeltaTime());
    // What callbacks add waits for the next frame.
    for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {
        // Callbacks may grow the vector and move its slots, so this refers to the timeline itself
        // and not to its slot.
        Timeline& timeline = *timelines[i];
        if (!timeline.isNested()) timeline.Advance(timeline.realTime ? real : scaled);
    }
    // Removal waits for the end of the loop, which keeps the indices valid.
    std::erase_if(timelines, [](const auto& timeline) { return timeline->isNested() || !timeline->isActive(); });
}

}  // namespace reef
