#include "framebench/long_play.h"

#include <fstream>
#include <optional>

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include "engine/audio/audio_system.h"
#include "engine/input/window.h"
#include "engine/render/graphics.h"
#include "engine/scene/clock.h"
#include "engine/text/glyph_atlas.h"
#include "framebench/measures.h"
#include "framebench/session.h"

namespace reef::framebench {
namespace {

/// Of the game's time. Rounds of real play last a minute or two, and the hunter outlives them unless stopped.
constexpr double kRoundSeconds = 100;
/// As a machine without a graphics card draws them while it does other work, so that the run takes about as long
/// as the play.
constexpr int kFramesPerSecond = 20;

double ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The system's own peak misses what the allocator has handed back, so the frames look as well.
class PeakMemory {
public:
    void Look() { peak = std::max(peak, ResidentMegabytes()); }
    double megabytes() const { return std::max(peak, PeakMegabytes()); }

private:
    double peak = 0;
};

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// Rounded to a tenth.
double Tenths(double value) { return std::round(value * 10) / 10; }

Json Reading(double minute, const PeakMemory& peak) {
    Json reading;
    reading.Set("minute", Tenths(minute));
    reading.Set("rss_mb", Tenths(ResidentMegabytes()));
    reading.Set("heap_mb", Tenths(HeapMegabytes()));
    reading.Set("peak_rss_mb", Tenths(peak.megabytes()));
    reading.Set("glyph_atlas_side", Service<GlyphAtlas>().side());
    return reading;
}

}  // namespace

Json MeasureLongPlay(int minutes, bool inWindow) {
    // Made first, so that the game draws with its context.
    std::optional<Window> window;
    if (inWindow) window.emplace(WindowOptions{.title = "Reefspin"});
    Session session(kFramesPerSecond);
    // Sounds are mixed and let go, as the speakers would.
    Service<AudioSystem>().OpenLoopback();
    PeakMemory peak;
    OnPhase(Phase::Drawing, [&window, &peak] {
        if (window) {
            window->ReadEvents();
            Service<Graphics>().DrawToWindow();
            window->Present();
        } else {
            Service<Graphics>().DrawOffscreen();
        }
        Service<AudioSystem>().TakeMixedSamples();
        peak.Look();
    });
    session.SignInAsPlayer();
    const Stopwatch wall;
    Json::Array readings{Reading(0, peak)};
    fmt::print("{}\n", readings.back().Dump());
    int rounds = 0;
    const double start = Clock::realTime();
    const auto minutesPlayed = [&] { return (Clock::realTime() - start) / 60; };
    while (minutesPlayed() < minutes) {
        ++rounds;
        session.PlayRound(kRoundSeconds, [&] {
            if (minutesPlayed() < static_cast<double>(readings.size())) return;
            readings.push_back(Reading(minutesPlayed(), peak));
            fmt::print("{}\n", readings.back().Dump());
            std::fflush(stdout);
        });
    }

    Json report;
    report.Set("minutes", Tenths(minutesPlayed()));
    report.Set("rounds", rounds);
    report.Set("wall_minutes", Tenths(wall.seconds() / 60));
    report.Set("peak_rss_mb", Tenths(peak.megabytes()));
    report.Set("readings", std::move(readings));
    return report;
}

}  // namespace reef::framebench
