/*
 * Moves a label upward, turns it by the camera and recolours it each frame in a routine begun at
 * the start, then destroys the whole object. The text and colour can be set from outside.
 */
#include "game/ui/messages/fly_text.h"

#include "engine/render/camera.h"
#include "engine/widgets/text.h"
#include "game/ui/widgets/face_camera.h"

namespace reef {
namespace {

constexpr float kEmphasizedFontSize = 12;

}  // namespace

REGISTER(FlyText)

void FlyText::SetText(const std::string& value, bool emphasize) {
    textMesh->text = value;
    // A later call without emphasis keeps the larger or smaller size set here.
    if (emphasize) textMesh->fontSize = kEmphasizedFontSize;
}

void FlyText::SetColor(Color color) {
    textMesh->color = color;
    // Fly() overwrites the label's colour from this gradient each frame, so a colour set on the
    // label alone would be lost. An empty gradient first gets one key, because front() and back()
    // need one.
    auto& keys = colorOverTime.keys;
    if (keys.empty()) keys.push_back({0, Color::white});
    keys.front().color = color.WithAlpha(keys.front().color.a);
    keys.back().color = color.WithAlpha(keys.back().color.a);
}

void FlyText::Created() {
    startTime = Clock::time();
    camera = Camera::Main();
    // It may be drawn once before it starts.
    TurnAwayFrom(camera, transform());
}

void FlyText::Started() { StartRoutine(Fly()); }

Routine FlyText::Fly() {
    // A duration of 0 skips the loop, and the object goes at once.
    for (float t = 0; t < duration; t += Clock::deltaTime()) {
        TurnAwayFrom(camera, transform());
        transform().Translate(kUp * speed * Clock::deltaTime(), Space::World);
        textMesh->color = colorOverTime.Evaluate(t / duration);
        co_await NextFrame();
    }
    Destroy(gameObject());
}

}  // namespace reef
