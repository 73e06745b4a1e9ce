/*
 * Reads single pixels of a picture and writes it as PNG, turning its bottom-first rows into the
 * top-first rows of that format.
 */
#include "engine/render/picture.h"

#include <stdexcept>

#include <fmt/core.h>
#include <stb_image_write.h>

namespace reef {

Color Picture::At(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= height) {
        throw std::out_of_range(fmt::format("({}, {}) is outside the picture", x, y));
    }
    // Four bytes a pixel: in a picture 4 wide, (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::uint8_t* pixel = &bytes[static_cast<std::size_t>(y * width + x) * 4];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

std::vector<std::uint8_t> Picture::ToPng() const {
    std::vector<std::uint8_t> png;
    const auto keep = [](void* target, void* data, int size) {
        const auto* first = static_cast<const std::uint8_t*>(data);
        static_cast<std::vector<std::uint8_t>*>(target)->assign(first, first + size);
    };
    // The flag is global to stb, so each writer sets it anew. Should encoding fail, keep is not
    // called and the result is empty.
    stbi_flip_vertically_on_write(1);
    stbi_write_png_to_func(keep, &png, width, height, 4, bytes.data(), width * 4);
    return png;
}

void Picture::SavePng(const std::filesystem::path& path) const {
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(path.c_str(), width, height, 4, bytes.data(), width * 4)) {
        throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    }
}

}  // namespace reef
