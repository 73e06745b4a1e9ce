/*
 * Checks the text that small label components write. One test runs a countdown with its gauge and
 * blinking; the other walks a table in which each row builds a fresh label, steps a frame, sends
 * the before-render call and compares the text with the expected one.
 */
#include "engine/render/camera.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/core/timers/simple_countdown_timer.h"
#include "support/world_test.h"

namespace reef {
namespace {

using Labels = WorldTest;

TEST_F(Labels, CountdownBlinksOnlyBelowItsThreshold) {
    Build(R"(
- name: Clock
  components:
    Canvas:
    SimpleCountdownTimer: {quickTimerSeconds: 8}
    GameTimeWatcher: {gaugeText: Time, timeGauge: Gauge, textGradient: [[0, black], [1, white]]}
  children:
    - {name: Time, components: {Text: , BlinkComponent: {target: ".:Text", onTime: 0.1, offTime: 0.1}}}
    - {name: Gauge, components: {Image: }}
)");
    const Text& time = On<Text>("Time");
    // Stops as soon as the text is disabled. A false result means that it stayed enabled
    // throughout, and that the whole of the given time has been used up.
    const auto goesDark = [&](float seconds) { return RunUntil([&] { return !time.enabled(); }, seconds); };

    // 8 - 5.85 leaves 2.15 seconds, shown as 2.1. The black to white gradient at 2.15 / 8 gives a
    // red of about 0.27.
    EXPECT_FALSE(goesDark(5.85f));
    EXPECT_EQ(time.text, "00:02.1");
    EXPECT_NEAR(time.color.r, 0.27f, 0.01f);
    EXPECT_NEAR(On<Image>("Gauge").fillAmount, 0.33f, 0.02f);
    EXPECT_TRUE(goesDark(0.5f));

    // At least 1.65 seconds are left at this point, so adding 5 keeps the clock above 5 seconds
    // through the checks below. The 0.3 seconds let a blink in progress end before darkness is
    // looked for again.
    On<SimpleCountdownTimer>("Clock").timer.AddTime(5);
    RunFor(0.3f);
    EXPECT_FALSE(goesDark(1));
}

TEST_F(Labels, EachWritesItsText) {
    struct Case {
        std::string_view component, before, after;
    };
    // Bar has a fill of 0.375 and a slider value of 0.5, so the result tells which source was
    // read: 37.5 comes from the image, 50 from the slider, and the image wins when both are given.
    // The same 37.5 appears as 38, 37.5 or 037 depending on the component. Text that is not a
    // number, such as "many", stays as it was.
    const Case cases[] = {
        {"ProgressMeter: {MeterImage: Bar, MeterLabel: .}", "?", "38"},
        {"ProgressMeter: {MeterImage: Bar, MeterLabel: ., previousValue: 0}", "?", "?"},
        {"ValueToPercent: {m_ProgressBarImage: Bar}", "?", "37.5"},
        {"ValueToPercentRichText: {m_ProgressBarImage: Bar}", "?", "37.5"},
        {"ValueToPercentText: {progressBarImage: Bar, progressBarSlider: Bar, formatString: '000'}", "?", "037"},
        {"ValueToPercentText: {progressBarSlider: Bar}", "?", "50"},
        {"FormatFloatText: ", "1234567.5", "1,234,567.50"},
        {"FormatIntegerText: ", "-1234567", "-1,234,567"},
        {"FormatIntegerText: ", "many", "many"},
        {"DisplayAppVersion: ", "?", "v1.0.0ɑ"},
        {"DisplayAppVersion: {isAlpha: false}", "?", "v1.0.0"},
        {"DisplayAppVersion: {isBeta: true, overrideAppVersion: true}", "?", "v1.00.000.001ᵦ"},
        {"DisplayAppVersion: {overrideAppVersion: true, versionOverride: 12}", "?", ""},
        {"DisplayBuildID: {m_buildVersionID: 123456789}", "?", "v1.23.456.789"},
    };
    for (const auto& [component, before, after] : cases) {
        const GameObject& label = Build(fmt::format(R"(
- name: Label
  components: {{Text: {{text: "{}"}}, {}}}
  children: [{{name: Bar, components: {{Image: {{fillAmount: 0.375}}, Slider: {{value: 0.5}}}}}}]
)",
                                                    before, component));
        Step();
        // The call is made by hand after the frame, so that a label which writes its text only
        // just before rendering is covered as well.
        label.Notify<CameraListener>([](CameraListener& listener) { listener.BeforeRender(); });
        EXPECT_EQ(label.GetComponent<Text>()->text, after) << component;
    }
}

}  // namespace
}  // namespace reef
