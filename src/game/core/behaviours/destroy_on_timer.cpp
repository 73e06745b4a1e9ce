#include "game/core/behaviours/destroy_on_timer.h"

namespace reef {

REGISTER(DestroyOnTimer, LifeTime)

Routine DestroyOnTimer::CountDown() {
    // The delay is read only once its creator has had the chance to set it.
    co_await EndOfFrame();
    co_await Seconds(delayTime);

    if (transitionVector != Vector3() && transitionTime > 0) {
        const Vector3 target = transform().position() + transitionVector;
        for (float elapsed = 0; elapsed < transitionTime; elapsed += Clock::deltaTime()) {
            transform().SetPosition(Lerp(transform().position(), target, Clock::deltaTime() / transitionTime));
            co_await NextFrame();
        }
    }
    Destroy(gameObject());
}

}  // namespace reef
