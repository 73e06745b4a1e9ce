#include "framebench/long_play.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <malloc.h>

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

/// A line of /proc/self/status, such as "VmRSS:", in megabytes.
double StatusMegabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        double kilobytes = 0;
        if (line.starts_with(key) && std::istringstream(line.substr(key.size())) >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error(fmt::format("/proc/self/status has no {}", key));
}

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// Rounded to a tenth.
double Tenths(double value) { return std::round(value * 10) / 10; }

Json Reading(double minute) {
    Json reading;
    reading.Set("minute", Tenths(minute));
    reading.Set("rss_mb", Tenths(StatusMegabytes("VmRSS:")));
    reading.Set("heap_mb", Tenths(HeapMegabytes()));
    reading.Set("peak_rss_mb", Tenths(StatusMegabytes("VmHWM:")));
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
    OnPhase(Phase::Drawing, [&window] {
        if (window) {
            window->ReadEvents();
            Service<Graphics>().DrawToWindow();
            window->Present();
        } else {
            Service<Graphics>().DrawOffscreen();
        }
        Service<AudioSystem>().TakeMixedSamples();
    });
    session.SignInAsPlayer();
    const Stopwatch wall;
    Json::Array readings{Reading(0)};
    fmt::print("{}\n", readings.back().Dump());
    int rounds = 0;
    const double start = Clock::realTime();
    const auto minutesPlayed = [&] { return (Clock::realTime() - start) / 60; };
    while (minutesPlayed() < minutes) {
        ++rounds;
        session.PlayRound(kRoundSeconds, [&] {
            if (minutesPlayed() < static_cast<double>(readings.size())) return;
            readings.push_back(Reading(minutesPlayed()));
            fmt::print("{}\n", readings.back().Dump());
            std::fflush(stdout);
        });
    }

    Json report;
    report.Set("minutes", Tenths(minutesPlayed()));
    report.Set("rounds", rounds);
    report.Set("wall_minutes", Tenths(wall.seconds() / 60));
    report.Set("peak_rss_mb", Tenths(StatusMegabytes("VmHWM:")));
    report.Set("readings", std::move(readings));
    return report;
}

}  // namespace reef::framebench
