/*
 * Reads the one-number form: "12" puts 12 on each side, and text that is no number gives nothing.
 */
#include "engine/widgets/rect_offset.h"

#include "engine/base/format.h"

namespace reef {

REGISTER(RectOffset)

std::optional<RectOffset> RectOffset::Parse(std::string_view text) {
    const std::optional<float> all = ParseFloat(text);
    if (!all) return std::nullopt;
    return RectOffset{*all, *all, *all, *all};
}

}  // namespace reef
