/*
 * Runs a fade as a coroutine that recolors a set of graphics once a frame and then fires a list of
 * calls.
 */
#include "game/core/screens/splash_screen.h"

#include "engine/widgets/graphic.h"

namespace reef {

REGISTER(SplashScreen)

Routine SplashScreen::FadeObjects(float fadeTime, Gradient gradient, std::vector<CallbackTrigger> callBacks,
                                  float delay) {
    if (delay > 0) co_await Seconds(delay);
    // The copy keeps the inner loop independent of changes to `fadeObjects` between frames. A
    // `fadeTime` of 0 skips the fade and goes straight to the calls.
    const std::vector<Ref<Graphic>> graphics = fadeObjects;
    for (float remaining = fadeTime; remaining > 0; remaining -= Clock::deltaTime()) {
        for (const Ref<Graphic>& graphic : graphics) graphic->color = gradient.Evaluate(1 - remaining);
        co_await NextFrame();
    }
    CallbackTrigger::ProcessCallbacks(std::move(callBacks));
}

}  // namespace reef
