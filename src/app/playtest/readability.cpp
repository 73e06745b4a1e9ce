#include "app/playtest/readability.h"

#include <fmt/core.h>

#include "engine/base/format.h"
#include "engine/render/screen.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/system/screen_space.h"
#include "engine/widgets/system/widget_system.h"
#include "engine/widgets/text.h"

namespace reef::playtest {
namespace {

/// Below this a text is fading in or out, and nobody is meant to read it yet.
constexpr float kReadableAlpha = 0.5f;
constexpr std::size_t kQuotedCharacters = 24;

bool IsReadable(const DisplayItem& item, const Text& text, const Rect& screen) {
    if (!text.isActiveAndEnabled() || Trim(text.text).empty()) return false;
    if (item.alpha * text.color.a * text.tint().a < kReadableAlpha) return false;
    const Rect seen = Intersection(Intersection(item.clip, screen), ScreenBounds(text.transform(), item.rect));
    return seen.width > 0 && seen.height > 0;
}

/// In pixels, as it is drawn: the size that best fit chose, times the scale of the canvas and of all above it.
float PixelSize(Text& text) {
    const Vector2 scale = glm::abs(Vector2(text.transform().worldScale()));
    return text.layout().fontSize * std::max(scale.x, scale.y);
}

std::string Describe(const Text& text, float pixels, float screenHeight) {
    const std::string quoted =
        text.text.size() > kQuotedCharacters ? text.text.substr(0, kQuotedCharacters) + "…" : text.text;
    return fmt::format("{:.4f} (\"{}\" of \"{}\", {:.1f} px of {})", pixels / screenHeight,
                       ReplaceAll(quoted, "\n", " "), text.gameObject().name, pixels, screenHeight);
}

}  // namespace

Operand SmallestText() {
    const Vector2 screenSize = Service<Screen>().size();
    const Rect screen = Rect::Between({}, screenSize);
    Text* smallest = nullptr;
    float smallestPixels = screenSize.y;
    for (const DisplayItem& item : Service<WidgetSystem>().onScreen.items()) {
        auto* text = dynamic_cast<Text*>(item.graphic.Get());
        if (!text || !item.widget || !IsReadable(item, *text, screen)) continue;
        if (const float pixels = PixelSize(*text); pixels < smallestPixels) {
            smallest = text;
            smallestPixels = pixels;
        }
    }
    if (!smallest) return {"1", 1.0};
    return {Describe(*smallest, smallestPixels, screenSize.y), smallestPixels / screenSize.y};
}

}  // namespace reef::playtest
