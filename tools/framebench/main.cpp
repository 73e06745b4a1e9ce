/*
 * Measures the game's frames and prints the figures as JSON, or runs the long play when minutes
 * are given. The measuring run draws a live round first, then puts the reference scene in its
 * place within the same session. Two further sessions follow that only simulate, at single and
 * fourfold crowding. Drawing has to come first, since the time to the first frame counts from the
 * program's launch.
 */
#include <cstdlib>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "engine/base/format.h"
#include "engine/render/graphics.h"
#include "engine/services/json.h"
#include "framebench/long_play.h"
#include "framebench/measures.h"
#include "framebench/reference_scene.h"
#include "framebench/session.h"
#include "game/core/player_data/player_info.h"

namespace reef::framebench {
namespace {

/// In frames, sixty to a second of the game.
struct Lengths {
    int drawn;
    int reference;
    /// Passes unmeasured before the simulated frames, so that the sea has filled.
    int warmUp;
    int simulated;
};

// At sixty frames a second this draws up to 20 seconds of the game, and simulates 40 after a
// warm-up of 10.
constexpr Lengths kFull{1200, 90, 600, 2400};
constexpr Lengths kBrief{5, 2, 30, 30};
/// A slow or busy machine draws fewer frames, so that the answer still comes in time.
constexpr double kMostDrawingSeconds = 20;
constexpr double kMostReferenceSeconds = 2;
/// The bare quads are drawn among the frames, so that whatever else runs weighs on both alike.
constexpr int kFramesPerQuad = 4;

/// Rounded to three decimals.
void Note(Json& report, std::string_view key, double value) { report.Set(key, std::round(value * 1000) / 1000); }

// The floor gets a sample for each bare quad and the others one for each frame, so 1200 frames
// come with 300 quads.
struct DrawnFrames {
    Samples frame, processor, floor, triangles, actors;
};

/// `step` runs the game for a frame, after `prepare`, which is not measured.
DrawnFrames DrawFrames(int count, double mostSeconds, auto prepare, auto step) {
    Graphics& graphics = Service<Graphics>();
    DrawnFrames drawn;
    const Stopwatch total;
    // The limit counts the quads and the preparation too, though no frame's figure holds them. It
    // is tested between frames, so the last one may end past it.
    for (int i = 0; i < count && total.seconds() < mostSeconds; ++i) {
        if (i % kFramesPerQuad == 0) {
            const Stopwatch quad;
            graphics.DrawBareQuad();
            drawn.floor.Add(quad.milliseconds());
        }
        prepare();
        const Stopwatch frame;
        // Counts the processor time of all the program's threads, so it can exceed the frame's
        // wall time when several work at once.
        const Stopwatch processor(CLOCK_PROCESS_CPUTIME_ID);
        step();
        graphics.DrawOffscreen();
        drawn.frame.Add(frame.milliseconds());
        drawn.processor.Add(processor.milliseconds());
        drawn.triangles.Add(graphics.trianglesDrawn());
        drawn.actors.Add(LivingActors());
    }
    return drawn;
}

void MeasureRound(Session& session, const Lengths& lengths, Json& report) {
    const DrawnFrames round = DrawFrames(
        lengths.drawn, kMostDrawingSeconds, [&] { session.PrepareFrame(); }, [&] { session.RunFrame(); });
    report.Set("actors", ToInt(round.actors.median()));
    Note(report, "floor_ms", round.floor.median());
    Note(report, "frame_ms", round.frame.median());
    Note(report, "frame_p99_ms", round.frame.Percentile(99));
    // The hundredth percentile is the largest sample.
    Note(report, "frame_max_ms", round.frame.Percentile(100));
    Note(report, "frame_cpu_ms", round.processor.median());
    report.Set("triangles", ToInt(round.triangles.median()));
    const PlayerInfo& player = *FindComponent<PlayerInfo>();
    report.Set("kills", player.enemyKills);
    report.Set("spins", player.currentRound);
    report.Set("winnings", player.slotEarnings);
    Note(report, "peak_rss_mb", PeakMegabytes());
}

void MeasureReference(Session& session, const Lengths& lengths, Json& report) {
    constexpr int kFramesToSettle = 60;
    BuildReferenceScene();
    // These frames and the drawing after them come before the samples, so that what the new scene
    // sets up on first use stays out of the figures.
    for (int i = 0; i < kFramesToSettle; ++i) session.RunFrame();
    Service<Graphics>().DrawOffscreen();
    // Both callbacks are empty, so the world stands still and a sample is the cost of drawing
    // alone. Up to 90 frames are drawn, with 23 quads among them.
    const DrawnFrames reference = DrawFrames(
        lengths.reference, kMostReferenceSeconds, [] {}, [] {});
    Note(report, "reference_ms", reference.frame.median());
    // The frame's cost in bare quads, which evens out some of the difference between machines: 12
    // ms over a quad of 0.5 ms gives 24.
    Note(report, "reference_quads", reference.frame.median() / reference.floor.median());
    report.Set("reference_triangles", ToInt(reference.triangles.median()));
}

void MeasureDrawing(const Lengths& lengths, Json& report) {
    Session session;
    Service<Graphics>().DrawOffscreen();
    Note(report, "first_frame_s", SecondsSinceLaunch());

    // The menus are not drawn, so the round pays for every shader, font and picture itself.
    session.GoThroughMenus();
    // Started after the menus, so the figure holds the dive and the first drawing of the ocean,
    // but no clicking through menus.
    const Stopwatch load;
    session.DiveIn();
    Service<Graphics>().DrawOffscreen();
    Note(report, "scene_load_s", load.seconds());

    MeasureRound(session, lengths, report);
    MeasureReference(session, lengths, report);
}

/// The frame has one thread, so its processor time is what it would take on an idle machine.
void MeasureSimulation(const Lengths& lengths, int crowding, Json& report) {
    Session session;
    session.GoThroughMenus();
    session.DiveIn(crowding);
    Samples frames;
    Samples actors;
    // Frames below zero are the warm-up: in the brief run i goes from -30 to 29, and the 30 frames
    // from 0 on are kept.
    for (int i = -lengths.warmUp; i < lengths.simulated; ++i) {
        session.PrepareFrame();
        const Stopwatch frame(CLOCK_THREAD_CPUTIME_ID);
        session.RunFrame();
        if (i < 0) continue;
        frames.Add(frame.milliseconds());
        actors.Add(LivingActors());
    }
    // Keeps the two runs apart in one report: crowding 1 writes sim_ms, crowding 4 writes
    // sim_ms_4x.
    const std::string suffix = crowding == 1 ? "" : fmt::format("_{}x", crowding);
    Note(report, "sim_ms" + suffix, frames.mean());
    report.Set("sim_actors" + suffix, ToInt(actors.mean()));
}

Json Measure(const Lengths& lengths) {
    Json report;
    MeasureDrawing(lengths, report);
    MeasureSimulation(lengths, 1, report);
    MeasureSimulation(lengths, 4, report);
    return report;
}

}  // namespace
}  // namespace reef::framebench

int main(int argc, char** argv) {
    using namespace reef::framebench;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const bool isBrief = arguments == std::vector<std::string_view>{"--brief"};
    const bool inWindow = arguments.size() == 3 && arguments[2] == "--window";
    // The number of arguments is tested before any is read by its index, here and for the window.
    const bool isLong = (arguments.size() == 2 || inWindow) && arguments[0] == "--minutes";
    const std::optional<int> minutes = isLong ? reef::ParseInt(arguments[1]) : std::nullopt;
    // An empty optional compares as less than any number, so this one test turns away a missing
    // count as well as zero and negative ones. No arguments and --brief carry no minutes, and pass
    // by the tests before it.
    if (!arguments.empty() && !isBrief && !(minutes > 0)) {
        fmt::print(stderr,
                   "Usage: framebench [--brief | --minutes N [--window]]\n"
                   "Measures the game. See docs/performance.md.\n");
        return EXIT_FAILURE;
    }
    try {
        const reef::Json report = minutes ? MeasureLongPlay(*minutes, inWindow) : Measure(isBrief ? kBrief : kFull);
        fmt::print("{}\n", report.Dump());
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        // Goes to the error stream, so that a failure's text does not mix with the JSON on
        // standard output.
        fmt::print(stderr, "framebench: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
