/*
 * Recognises gestures by carrying a little state from one poll to the next, so each gesture needs
 * an object of its own.
 */
#include "game/player/camera/gestures.h"

#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "engine/scene/service.h"

namespace reef {

bool DoubleClick::Poll(float longestGap) {
    if (Service<Input>().mouseButton(MouseButton::Left).wentDown()) {
        timer = 0;
        // The first press arms and the second disarms and reports, so a third press begins a new
        // pair.
        isStarted = !isStarted;
        return !isStarted;
    }
    timer += Clock::deltaTime();
    if (timer >= longestGap) isStarted = false;
    return false;
}

Vector2 Swipe::Poll(const Touch& touch, float longestTime, float minDistance) {
    if (touch.phase == TouchPhase::Began) {
        isActive = true;
        start = touch.position;
        startTime = Clock::time();
    }
    // A stroke that lasts too long is dropped before its end is looked at, so lifting the finger
    // late gives nothing.
    if (Clock::time() - startTime > longestTime) isActive = false;
    hasEnded_ = isActive && touch.phase == TouchPhase::Ended;
    if (!hasEnded_) return {};

    isActive = false;
    // With a `minDistance` of 50, a travel of (80, -20) gives (1, 0).
    const auto direction = [&](float travel) { return std::abs(travel) > minDistance ? Sign(travel) : 0; };
    return {direction(touch.position.x - start.x), direction(touch.position.y - start.y)};
}

bool RepeatingKey::Poll(ButtonState key, float delay) {
    timer = key.held() ? timer + Clock::deltaTime() : 0;
    return key.wentDown() || (key.held() && timer >= delay);
}

}  // namespace reef
