/*
 * Checks how texts with GiveWay fade for one another, by reading their alpha after stretches of
 * simulated time. One test follows four texts that share a lane; the other lays texts of different
 * ranks and an obstacle over each other and then moves them apart. A text arrives when its
 * inactive object is activated, so the order of the Arrive calls is the order of coming.
 */
#include "game/ui/messages/give_way.h"

#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "support/widget_test.h"

namespace reef {
namespace {

class GiveWayTest : public WidgetTest {
protected:
    // Reads the tint and not the colour field, since the fading is looked for in the tint.
    float AlphaOf(std::string_view name) { return On<Text>(name).tint().a; }
    void Arrive(std::string_view name) { Object(name).SetActive(true); }
};

// Texts stand where the canvas puts them, in pixels from the middle of the screen.
constexpr std::string_view kNumbers = R"(
- {name: First, active: true, components: {RectTransform: {size: [80, 30]}, Text: {text: "-12"}, GiveWay: {lane: damage, leastSeconds: 0.5}}}
- {name: Second, active: false, components: {RectTransform: {size: [80, 30]}, Text: {text: "-7"}, GiveWay: {lane: damage, leastSeconds: 0.5}}}
- {name: Third, active: false, components: {RectTransform: {size: [80, 30]}, Text: {text: "-9"}, GiveWay: {lane: damage, leastSeconds: 0.5}}}
- {name: Fourth, active: false, components: {RectTransform: {size: [80, 30]}, Text: {text: "-3"}, GiveWay: {lane: damage, leastSeconds: 0.5}}})";

TEST_F(GiveWayTest, TheTextsOfALaneStandOneAtATimeEachForItsLeastTimeAndThoseInBetweenAreSkipped) {
    BuildCanvas(kNumbers);
    RunFor(0.2f);
    EXPECT_EQ(AlphaOf("First"), 1);

    // First has stood for only 0.2 of its 0.5 seconds, so Second has to stay at 0 for now.
    Arrive("Second");
    Step();
    EXPECT_EQ(AlphaOf("Second"), 0) << "waits for the first to be read";
    EXPECT_EQ(AlphaOf("First"), 1);

    // Together with the earlier 0.2 seconds and one frame this passes 0.5, so First is gone; the
    // next 0.15 seconds give Second time to appear in full.
    RunFor(0.35f);
    EXPECT_EQ(AlphaOf("First"), 0);
    RunFor(0.15f);
    EXPECT_EQ(AlphaOf("Second"), 1);

    // Both arrive while Second still has its own 0.5 seconds to stand. When that time is over
    // Fourth takes the lane, and Third is passed over.
    Arrive("Third");
    Arrive("Fourth");
    RunFor(0.15f);
    EXPECT_EQ(AlphaOf("Third"), 0);
    EXPECT_EQ(AlphaOf("Fourth"), 0);
    RunFor(0.5f);
    EXPECT_EQ(AlphaOf("Second"), 0);
    EXPECT_EQ(AlphaOf("Third"), 0) << "the newest takes over";
    EXPECT_EQ(AlphaOf("Fourth"), 1);
}

TEST_F(GiveWayTest, TextsKeepOffTheObstacleAndOffTextsOfAHigherRankAndPanelsStayFaint) {
    // Taken about their centres, Score spans x from -40 to 80 and so crosses the Reticle's -30 to
    // 30: even rank 10 yields to an obstacle. Number spans y from -5 to 25 inside Notice's x range
    // and crosses its -20 to 20, so rank 1 yields to rank 3.
    BuildCanvas(R"(
- {name: Reticle, components: {RectTransform: {position: [0, 0], size: [60, 60]}, Image: , GiveWay: {isObstacle: true}}}
- name: Score
  components: {RectTransform: {position: [20, 0], size: [120, 30]}, Text: {text: "1,250"}, GiveWay: {rank: 10, givingWayAlpha: 0.3}}
  children: [{name: Badge, active: false, components: {RectTransform: {size: [40, 30]}, Text: {text: "x2"}}}]
- {name: Notice, components: {RectTransform: {position: [-300, 0], size: [300, 40]}, Text: {text: "Feeding Frenzy!"}, GiveWay: {rank: 3}}}
- {name: Number, components: {RectTransform: {position: [-300, 10], size: [80, 30]}, Text: {text: "-12"}, GiveWay: {rank: 1}}})");
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(AlphaOf("Score"), 0.3f);
    EXPECT_EQ(AlphaOf("Notice"), 1);
    EXPECT_EQ(AlphaOf("Number"), 0);
    // Badge has no GiveWay of its own; it takes the 0.3 of its parent Score within a single frame.
    Arrive("Badge");
    Step();
    EXPECT_FLOAT_EQ(AlphaOf("Badge"), 0.3f) << "what comes while it gives way gives way too";

    // Both overlaps end here: the Reticle now starts at x 370, and Number's lower edge at y 85 is
    // above Notice's upper edge at 20.
    On<RectTransform>("Reticle").SetAnchoredPosition({400, 200});
    On<RectTransform>("Number").SetAnchoredPosition({-300, 100});
    RunFor(0.2f);
    EXPECT_EQ(AlphaOf("Score"), 1);
    EXPECT_EQ(AlphaOf("Number"), 1);
}

}  // namespace
}  // namespace reef
