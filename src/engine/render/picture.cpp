#include "engine/render/picture.h"

#include <stdexcept>

#include <fmt/core.h>
#include <stb_image_write.h>

namespace reef {

Color Picture::At(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= height) {
        throw std::out_of_range(fmt::format("({}, {}) is outside the picture", x, y));
    }
    const std::uint8_t* pixel = &bytes[static_cast<std::size_t>(y * width + x) * 4];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Picture::SavePng(const std::filesystem::path& path) const {
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(path.c_str(), width, height, 4, bytes.data(), width * 4)) {
        throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    }
}

}  // namespace reef
