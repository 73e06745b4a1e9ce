/*
 * Builds a message in code under a panel: a sized rectangle, an outlined label and an
 * `OnScreenMessage`. The random placement works from half the screen's width, which is measured at
 * the start and at intervals after, and then takes the same path as a placed message.
 */
#include "game/ui/messages/osm_creator.h"

#include "engine/render/screen.h"
#include "engine/widgets/graphic_effects.h"
#include "engine/widgets/text.h"
#include "game/ui/messages/on_screen_message.h"

namespace reef {
namespace {

constexpr float kMeasuringInterval = 0.5f;
constexpr float kReferenceHeight = 1080;
constexpr float kLargestFont = 300;

// Only the name before the first slash is searched for everywhere; the rest goes whole to `Find`
// below that object. "Hud/Top/Left" looks up "Hud", then "Top/Left".
Ref<GameObject> FindByPath(std::string_view path) {
    const std::size_t slash = path.find('/');
    const Ref<GameObject> top = FindObjectNamed(path.substr(0, slash));
    if (!top || slash == path.npos) return top;
    return top->transform().Find(path.substr(slash + 1))->gameObject();
}

}  // namespace

REGISTER(OSMCreator)

void OSMCreator::CreateMessage(Vector2 position) {
    parent = UsePath ? FindByPath(PathToPanel) : Panel;
    GameObject& message = GameObject::Create(MessageText, parent->transform());

    // On a screen 800 pixels high, a `MessageHeight` of 96 becomes 71.1 and is cut to 71.
    const float height = std::trunc(Service<Screen>().size().y / kReferenceHeight * static_cast<float>(MessageHeight));
    message.AddComponent<RectTransform>([&](RectTransform& rect) { rect.size = {1, height}; });
    message.transform().SetLocalPosition({position.x - centerScreen / 2, position.y, 0});
    AddLabel(message);
    message.AddComponent<OnScreenMessage>();
}

void OSMCreator::RandomLocationMessage() {
    const float bound = centerScreen * static_cast<float>(m_horizontalArea) / 100;
    // With a half width of 960 and an area of 75, `bound` is 720 and x ends between 240 and 720.
    // `CreateMessage` then takes off 480, which leaves -240 to 240.
    const float x = Clamp(Random::Range(-centerScreen, centerScreen), centerScreen - bound, bound);
    CreateMessage({std::trunc(x), 0});
}

void OSMCreator::GetScreenBounds() { centerScreen = Service<Screen>().size().x / 2; }

void OSMCreator::Started() {
    GetScreenBounds();
    // Measured repeatedly, so that messages made after the screen changes size use the new width.
    CallRepeatedly(kMeasuringInterval, kMeasuringInterval, &OSMCreator::GetScreenBounds);
}

void OSMCreator::AddLabel(GameObject& message) const {
    auto& label = message.AddComponent<Text>();
    label.text = MessageText;
    label.fontStyle = FontStyle;
    label.color = Color;
    label.alignment = TextAnchor::MiddleCenter;
    label.wrap = false;
    label.truncate = true;
    // The height of the message decides the size, whatever `FontSize` says.
    label.bestFit = true;
    label.minFontSize = 1;
    label.fontSize = kLargestFont;

    auto& outline = message.AddComponent<Outline>();
    outline.effectColor = OutlineColor;
    outline.effectDistance = OutlineSize;
}

}  // namespace reef
