/*
 * Keeps one demonstration canvas current and switches to others from a menu, with an optional
 * frame-rate routine running beside it. Creation records the canvas that the scene left active,
 * and SwitchSlot relies on that record to know which one to hide.
 */
#include "game/slots/demo/demo_menu.h"

#include "engine/base/format.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text.h"
#include "game/core/objects/optional_parts.h"
#include "game/slots/sample/lang.h"

namespace reef {

REGISTER(DemoMenu, DemoMenu::DemoCanvas)

void DemoMenu::Created() {
    for (const DemoCanvas& demo : list) {
        if (demo.canvas->gameObject().activeSelf()) current = demo;
    }
    menu->gameObject().SetActive(false);
    if (showFPS) StartRoutine(FPS());
}

Routine DemoMenu::FPS() {
    for (;;) {
        const std::int64_t firstFrame = Clock::frameCount();
        const float start = Clock::realTime();
        co_await Seconds(frequency);
        // Divides by the time that really passed, since the wait can overrun: 62 frames in 1.03 s
        // give 60.
        const auto frames = static_cast<float>(Clock::frameCount() - firstFrame);
        FramesPerSec = RoundToInt(Ratio(frames, Clock::realTime() - start));
        textFPS->text = Format("FPS: {0}", FramesPerSec);
    }
}

void DemoMenu::ToggleMenu() { menu->gameObject().SetActive(!menu->gameObject().activeSelf()); }

void DemoMenu::ToggleLanguage() {
    Lang::ToggleLanguage();
    imageLanguage->sprite = Lang::isJP() ? spriteJP : spriteEN;
}

void DemoMenu::SwitchSlot(int index) {
    // `at` throws for an index outside the list, before anything has been switched.
    const DemoCanvas& chosen = list.at(index);
    if (chosen.canvas != current.canvas) {
        SetShown(current.canvas, false);
        current = chosen;
        current.canvas->gameObject().SetActive(true);
    }
    menu->gameObject().SetActive(false);
}

}  // namespace reef
