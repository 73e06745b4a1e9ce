#include "game/ui/messages/give_way.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/render/screen.h"
#include "engine/scene/clock.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/system/seen_areas.h"
#include "engine/widgets/system/widget_system.h"
#include "engine/widgets/text.h"

namespace reef {

REGISTER(GiveWay)

namespace {

/// Of the screen's height: the room kept between two texts, or a text and the reticle.
constexpr float kMargin = 0.006f;
/// Below it a text that fades by itself stands in nobody's way.
constexpr float kFaint = 0.1f;

Rect Grown(const Rect& area, float by) { return {area.x - by, area.y - by, area.width + 2 * by, area.height + 2 * by}; }

}  // namespace

/// The graphics of the last layout, by graphic.
class GiveWay::Seen {
public:
    struct Place {
        const DisplayItem* item;
        bool inWorld;
    };

    Seen() {
        const WidgetSystem& system = Service<WidgetSystem>();
        for (const DisplayItem& item : system.inWorld.items()) places.emplace(item.graphic.Get(), Place{&item, true});
        for (const DisplayItem& item : system.onScreen.items()) places.emplace(item.graphic.Get(), Place{&item, false});
    }

    const Place* Find(const Graphic& graphic) const {
        const auto found = places.find(&graphic);
        return found == places.end() ? nullptr : &found->second;
    }

private:
    std::unordered_map<const Graphic*, Place> places;
};

/// All of a world's, in the order in which they came. It arranges them after the widgets' layout of each frame.
class GiveWay::Traffic {
public:
    Traffic() {
        Service<WidgetSystem>();
        OnPhase(Phase::Layout, [this] { Arrange(); });
    }

    std::vector<Ref<GiveWay>> everyone;

private:
    void Arrange();
    /// Those that may be shown this frame: the obstacles, the texts without a lane and the one of each lane.
    std::vector<Ref<GiveWay>> TakeTurns();
};

void GiveWay::Enabled() {
    cameAt = Clock::realTime();
    Service<Traffic>().everyone.push_back(this);
}

void GiveWay::Disabled() {
    if (Traffic* traffic = FindService<Traffic>()) std::erase(traffic->everyone, Ref<GiveWay>(this));
}

void GiveWay::Traffic::Arrange() {
    std::erase(everyone, nullptr);
    std::vector<Ref<GiveWay>> turns = TakeTurns();
    std::ranges::stable_sort(turns, [](const Ref<GiveWay>& a, const Ref<GiveWay>& b) {
        return std::tuple(!a->isObstacle, -a->rank, a->cameAt) < std::tuple(!b->isObstacle, -b->rank, b->cameAt);
    });

    const Seen seen;
    std::vector<Rect> placed;
    for (const Ref<GiveWay>& one : turns) {
        const std::optional<Rect> area = one->AreaIn(seen);
        const bool isClear =
            area && std::ranges::none_of(placed, [&](const Rect& other) { return Overlaps(*area, other); });
        if (!one->isObstacle) one->Show(isClear);
        if (isClear && one->keepsOthersOff && !one->IsFaint(seen)) placed.push_back(*area);
    }
}

std::vector<Ref<GiveWay>> GiveWay::Traffic::TakeTurns() {
    std::vector<Ref<GiveWay>> turns;
    std::map<std::string, std::vector<Ref<GiveWay>>> lanes;
    for (const Ref<GiveWay>& one : everyone) {
        if (one->isDone) continue;
        if (one->lane.empty() || one->isObstacle) {
            turns.push_back(one);
        } else {
            lanes[one->lane].push_back(one);
        }
    }
    const float now = Clock::realTime();
    for (auto& [lane, waiting] : lanes) {
        Ref<GiveWay> standing = waiting.front();
        if (standing->turnSince && now - *standing->turnSince >= standing->leastSeconds) {
            standing = waiting.back();
            for (const Ref<GiveWay>& passed : waiting) passed->isDone = passed != standing;
        }
        for (const Ref<GiveWay>& one : waiting) {
            if (one != standing) one->Show(false);
        }
        if (!standing->turnSince) standing->turnSince = now;
        turns.push_back(standing);
    }
    return turns;
}

std::optional<Rect> GiveWay::AreaIn(const Seen& seen) const {
    std::optional<Rect> area;
    for (const Ref<Graphic>& graphic : GetComponentsInChildren<Graphic>()) {
        // One further down speaks for itself.
        if (graphic->GetComponentInParent<GiveWay>().Get() != this) continue;
        const Seen::Place* place = seen.Find(*graphic);
        if (!place) continue;
        // A text stands in the way with its letters, a picture whole.
        auto* text = dynamic_cast<Text*>(graphic.Get());
        const std::optional<Rect> local =
            text && !isObstacle ? LettersOf(*text, place->item->rect) : std::optional(DrawnRect(*place->item));
        const std::optional<Rect> part = local ? SeenArea(*place->item, place->inWorld, *local) : std::nullopt;
        if (part) area = area ? Union(*area, *part) : *part;
    }
    if (!area) return std::nullopt;
    return Grown(*area, Service<Screen>().size().y * kMargin);
}

bool GiveWay::IsFaint(const Seen& seen) const {
    if (isObstacle) return false;
    return std::ranges::none_of(GetComponentsInChildren<Text>(), [&](const Ref<Text>& text) {
        const Seen::Place* place = seen.Find(*text);
        return place && place->item->alpha * text->color.a > kFaint;
    });
}

// While it gives way, a graphic that has come since (a new buff in a list) gives way too.
void GiveWay::Show(bool shown) {
    if (std::exchange(isShown, shown) == shown && shown) return;
    for (const Ref<Graphic>& graphic : GetComponentsInChildren<Graphic>()) {
        if (graphic->GetComponentInParent<GiveWay>().Get() != this) continue;
        if (shown) {
            graphic->CrossFadeColor(Color::white, fadeInSeconds);
        } else if (graphic->tint().a != givingWayAlpha) {
            graphic->CrossFadeColor(Color::white.WithAlpha(givingWayAlpha), 0);
        }
    }
}

}  // namespace reef
