/*
 * Steers a body in physics steps, either easing its yaw toward a heading that a routine redraws at
 * intervals, or leaving the rotation to a tween while a forced turn lasts. `ForceLook` begins such
 * a turn for the surface, the bounds, contacts and being held, and a running tween suspends the
 * other steering. Both ways set the velocity along the current forward direction.
 */
#include "game/actors/spawners/wander_3d.h"

#include "engine/base/format.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sea/terrain.h"
#include "engine/tween/transform_tweens.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/actors/movement/tarvo_animator.h"

namespace reef {
namespace {

constexpr Vector3 kDive{30, 0, 0};
/// Degrees of pitch by which it pulls up from an obstacle.
constexpr RangedFloat kPullUp{80, 180};
constexpr float kTearOffChance = 0.5f;
/// It is held fast while it makes less than this share of its way, and pulls up once that has lasted this many
/// seconds: whatever holds it, a rock that it was turned straight back into, say, would hold it for ever.
constexpr float kHeldShare = 0.25f;
constexpr float kLongestHold = 1;

Vector3 YawOf(Vector3 angles) { return {0, angles.y, 0}; }

}  // namespace

REGISTER(Wander3D)

void Wander3D::Created() {
    _startPosition = _lastPosition = transform().position();
    _body = GetComponent<Rigidbody>();
}

void Wander3D::Started() {
    _targetRotation = _currentRotation = YawOf(transform().eulerAngles());
    StartRoutine(ChangeHeadings());
}

Routine Wander3D::ChangeHeadings() {
    while (true) {
        // A forced turn keeps the heading it set; a new draw would replace it before the turn
        // ends.
        if (!ForceMoving()) _targetRotation = _currentRotation + kUp * _yRange.Draw();
        co_await Seconds(_directionChangeInterval);
    }
}

void Wander3D::PhysicsStep() {
    // Runs during forced turns as well, since a turn can itself end up against an obstacle.
    PullUpWhenHeldFast();
    if (!ForceMoving()) {
        StayUnderWater();
        if (OutOfBounds()) return ForceLook(EulerAngles(LookRotation(_startPosition - transform().position())));
        TurnTowardHeading();
    }
    SwimAhead();
}

void Wander3D::StayUnderWater() {
    if (!_water) return;
    const float ceiling = _water->position().y - _minDepth;
    const Vector3 position = transform().position();
    if (position.y <= ceiling) return;
    transform().SetPosition({position.x, ceiling, position.z});
    ForceLook(transform().eulerAngles() + kDive);
}

bool Wander3D::OutOfBounds() const {
    return _bounds != Vector3() && !Bounds{_startPosition, _bounds}.Contains(transform().position());
}

void Wander3D::TurnTowardHeading() {
    _currentRotation = YawOf(Slerp(_currentRotation, _targetRotation, Clock::deltaTime() * _turnSpeed));
    _body->MoveRotation(Euler(_currentRotation));
}

void Wander3D::SwimAhead() const { _body->velocity = transform().forward() * _moveSpeed; }

void Wander3D::ForceLook(Vector3 dir) {
    _lookTween.Kill();
    // The heading takes the yaw of the turn, so that the ordinary steering goes on from there
    // instead of swinging back.
    _targetRotation = _currentRotation = YawOf(dir);
    _lookTween = TweenRotate(transform(), dir, _forceTime).OnUpdate([this] { SwimAhead(); });
}

void Wander3D::PullUpWhenHeldFast() {
    const Vector3 position = transform().position();
    // At a speed of 5 it counts as held below 1.25 units a second. At speed 0 no distance is below
    // the limit, so it is never held.
    const bool isHeld = Distance(position, _lastPosition) < _moveSpeed * Clock::kPhysicsStep * kHeldShare;
    _lastPosition = position;
    _heldFor = isHeld ? _heldFor + Clock::kPhysicsStep : 0;
    if (_heldFor < kLongestHold) return;
    // Gives the new turn another full hold period before the next pull-up.
    _heldFor = 0;
    PullUp();
}

void Wander3D::PullUp() { ForceLook(transform().eulerAngles() - kRight * kPullUp.Draw()); }

void Wander3D::OnTriggerEnter(Collider& other) {
    const std::string tag = ToLower(other.gameObject().tag());
    if (tag == "player") {
        Panic(other);
    } else if (tag == "enemy" || other.GetComponent<Terrain>()) {
        PullUp();
    }
}

void Wander3D::Panic(const Collider& player) const {
    const Ref<TarvoActor> actor = GetComponent<TarvoActor>();
    if (actor && actor->animator) actor->animator->SetTrigger("panic");
    if (player.gameObject().name != "BiteTrigger") return;
    for (const Ref<GameObject> part : hideObjects) {
        // Each part is rolled by itself: of two parts, both stay on in a quarter of the bites.
        if (part && Random::Value() < kTearOffChance) part->SetActive(false);
    }
}

}  // namespace reef
