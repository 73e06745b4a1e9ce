#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace reef {

/// Keeps passing texts (damage numbers, money pop-ups, notices) readable at the busiest moment: none is shown over
/// another, nor over what must stay in view, such as the reticle.
///
/// Each frame, once the layout has placed every graphic and before any is drawn, the obstacles are placed first, then
/// the texts of the highest `rank`, and among equals those that came first. A text that would cover one already placed
/// fades out at once, and comes back when it is clear. Of one `lane` only one stands at a time: the newest takes over
/// once the one before has stood for `leastSeconds`, and those in between are skipped.
class GiveWay : public Component {
public:
    /// Texts of one lane take turns; without one, a text only keeps clear of the others.
    std::string lane;
    int rank = 0;
    /// In real seconds.
    float leastSeconds = 0;
    /// Never gives way: the others keep off all its graphics, its texts' whole rectangles included.
    bool isObstacle = false;
    /// What is left of it while it gives way: a panel of the head-up display stays in sight, a passing text goes.
    float givingWayAlpha = 0;
    /// Whether others give way to it. The machine, which stands behind its own pop-ups, lets them pass.
    bool keepsOthersOff = true;
    /// Back in, in real seconds. Giving way is at once, so that no frame shows two texts over each other.
    float fadeInSeconds = 0.12f;

    DESCRIBE(GiveWay, FIELDS(lane, rank, leastSeconds, isObstacle, givingWayAlpha, keepsOthersOff, fadeInSeconds),
             AT_LEAST(leastSeconds, 0), BETWEEN(givingWayAlpha, 0, 1), AT_LEAST(fadeInSeconds, 0))

    class Seen;
    class Traffic;

private:
    void Enabled() override;
    void Disabled() override;

    /// As this frame's layout shows it, with the room kept round it.
    std::optional<Rect> AreaIn(const Seen& seen) const;
    bool IsFaint(const Seen& seen) const;
    void Show(bool shown);

    /// Real time, at its start and since it has stood for its lane.
    float cameAt = 0;
    std::optional<float> turnSince;
    bool isDone = false;
    std::optional<bool> isShown;
};

}  // namespace reef
