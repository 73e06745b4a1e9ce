#include "app/playtest/hunter.h"

#include <algorithm>
#include <limits>

#include "engine/input/input.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/player/shark/player_controller.h"
#include "game/player/targeting/auto_target.h"

namespace reef::playtest {
namespace {

/// Seconds.
constexpr float kLookInterval = 0.5f;
/// This many degrees off course get the whole stick.
constexpr float kFullTurn = 20;
/// The distance that a half turn is as bad as: prey that is close but behind is hard to reach.
constexpr float kHalfTurnCost = 14;
/// It boosts toward prey that is farther off than this.
constexpr float kSprintDistance = 20;

/// What the player's hands are doing.
struct Hands {
    Vector2 stick;
    bool boost = false;
    bool bite = false;

    void Apply() const {
        Input& input = Service<Input>();
        input.SetVirtualAxis("Horizontal", stick.x);
        input.SetVirtualAxis("Vertical", stick.y);
        input.SetVirtualButton("Button0", boost);
        input.SetVirtualButton("Button1", bite);
    }
};

Vector2 StickToward(const PlayerController& shark, Vector3 way) {
    const Vector3 course = EulerAngles(LookRotation(way));
    const float turn = DeltaAngle(shark.transform().eulerAngles().y, course.y) / kFullTurn;
    const float climb = Ratio(-DeltaAngle(0, course.x), shark.mobileVAxisMultiplier * 90);
    return {Clamp(turn, -1, 1), Clamp(climb, -1, 1)};
}

/// The reticle is the bite button's, and on prey.
bool CanConfirm(const AutoTarget& aim) { return aim.nearestTarget && aim.currentColorIndex == 1; }

}  // namespace

void Hunter::Play() {
    const Ref<PlayerController> shark = FindComponent<PlayerController>();
    if (!shark || shark->actor()->isDead()) return LetGo();
    const AutoTarget& aim = *shark->autoTarget;
    if (Clock::time() >= nextLook || (prey && prey->isDead())) ChoosePrey(*shark);

    Hands hands{.bite = !aim.attackPool.empty() || !aim.targetPool.empty() || CanConfirm(aim)};
    if (prey) {
        const Vector3 way = prey->transform().position() - shark->transform().position();
        hands.stick = StickToward(*shark, way);
        hands.boost = Length(way) > kSprintDistance;
    }
    hands.Apply();
}

void Hunter::LetGo() { Hands().Apply(); }

void Hunter::ChoosePrey(const PlayerController& shark) {
    nextLook = Clock::time() + kLookInterval;
    prey = nullptr;
    float lowestCost = std::numeric_limits<float>::max();
    for (const Ref<TarvoActor> actor : FindComponents<TarvoActor>()) {
        const bool isHeld = actor->transform().IsChildOf(shark.transform());
        if (isHeld || actor->isDead() || !shark.autoTarget->Drags(*actor)) continue;
        const Vector3 way = actor->transform().position() - shark.transform().position();
        const float cost = Length(way) + kHalfTurnCost * Angle(shark.transform().forward(), way) / 180;
        if (cost >= lowestCost) continue;
        lowestCost = cost;
        prey = actor;
    }
}

}  // namespace reef::playtest
