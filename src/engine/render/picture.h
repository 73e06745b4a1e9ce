#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/color.h"

namespace reef {

/// Pixels read back from a drawn frame.
struct Picture {
    int width = 0;
    int height = 0;
    /// Red, green, blue and alpha, row by row from the bottom.
    std::vector<std::uint8_t> bytes;

    /// y grows upward, as on the screen. Throws outside the picture.
    Color At(int x, int y) const;
    /// The bytes of a PNG file.
    std::vector<std::uint8_t> ToPng() const;
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;
};

}  // namespace reef
