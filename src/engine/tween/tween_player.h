#pragma once

#include <memory>
#include <vector>

#include "engine/scene/ref.h"

namespace reef {

class Component;
class Timeline;

/// The service that owns the tweens which are in no sequence, and advances them once a frame, oldest first.
class TweenPlayer : public Entity {
public:
    TweenPlayer();

    std::weak_ptr<Timeline> Add(std::shared_ptr<Timeline> timeline);
    std::vector<std::shared_ptr<Timeline>> TweensOf(const Component& target) const;
    int tweenCount() const { return static_cast<int>(timelines.size()); }

    std::string label() const override { return "a tween"; }

private:
    void Advance();

    std::vector<std::shared_ptr<Timeline>> timelines;
};

}  // namespace reef
