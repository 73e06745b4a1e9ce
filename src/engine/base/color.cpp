/*
 * Turns text into colours and back. `Parse` sends text with a "#" to the hex reader and looks
 * anything else up among the names, while `ToHex` writes all four channels.
 */
#include "engine/base/color.h"

#include <charconv>
#include <utility>

#include <fmt/core.h>

#include "engine/base/math.h"

namespace reef {

namespace {

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", Color::white}, {"black", Color::black},     {"clear", Color::clear}, {"gray", Color::gray},
    {"red", Color::red},     {"green", Color::green},     {"blue", Color::blue},   {"yellow", Color::yellow},
    {"cyan", Color::cyan},   {"magenta", Color::magenta},
};

std::optional<Color> ParseHex(std::string_view digits) {
    unsigned bits = 0;
    // Every character must be a hex digit. Empty or overlong text can get past this test, but not
    // past the sizes below.
    if (std::from_chars(digits.begin(), digits.end(), bits, 16).ptr != digits.end()) return {};
    // Dividing by the full value maps both widths onto 0 to 1: in "#f80" the green 8 gives 8/15,
    // the same as 88 in the long form.
    const auto channel = [bits](int shift, unsigned full) { return static_cast<float>(bits >> shift & full) / full; };
    switch (digits.size()) {
        case 3: return Color{channel(8, 0xf), channel(4, 0xf), channel(0, 0xf)};
        case 6: return Color{channel(16, 0xff), channel(8, 0xff), channel(0, 0xff)};
        case 8: return Color{channel(24, 0xff), channel(16, 0xff), channel(8, 0xff), channel(0, 0xff)};
        default: return {};
    }
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    // Names must match exactly, in lower case.
    for (const auto& [name, color] : kNamedColors) {
        if (name == text) return color;
    }
    return {};
}

std::string Color::ToHex() const {
    // Clamped first, since a channel of 1.5 would otherwise need three digits.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace reef
