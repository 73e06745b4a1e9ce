#pragma once

#include <vector>

#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace reef {

class Rigidbody;

/// A swimmer with a body of its own, which holds its speed and keeps changing its heading. The surface, its bounds,
/// the ground and enemies force it to turn away, and so does anything that holds it fast.
class Wander3D : public Component, public TriggerListener {
public:
    /// The surface.
    Ref<Transform> _water;
    float _minDepth = 1;
    float _turnSpeed = 1;
    float _moveSpeed = 5;
    float _directionChangeInterval = 1;
    /// How far it may stray from where it was created, along each axis. Zero sets no limit.
    Vector3 _bounds;
    /// Changes of heading in degrees. It swims level, so only `_yRange` counts.
    RangedFloat _xRange{-90, 90};
    RangedFloat _yRange{-90, 90};
    /// Parts that a bite may tear off.
    std::vector<Ref<GameObject>> hideObjects;
    /// Seconds that a forced turn takes.
    float _forceTime = 1;

    bool ForceMoving() const { return _lookTween.isActive(); }
    bool OutOfBounds() const;
    void SetWater(Ref<Transform> water) { _water = water; }
    /// Turns to these Euler angles, and keeps their yaw afterwards.
    void ForceLook(Vector3 dir);
    /// It has been seized, and swims no more.
    void AddedToDamagePool() { Destroy(this); }

    DESCRIBE(Wander3D,
             FIELDS(_water, _minDepth, _turnSpeed, _moveSpeed, _directionChangeInterval, _bounds, _xRange, _yRange,
                    hideObjects, _forceTime),
             AT_LEAST(_turnSpeed, 0), AT_LEAST(_moveSpeed, 0), AT_LEAST(_directionChangeInterval, 0), ORDERED(_xRange),
             ORDERED(_yRange), AT_LEAST(_forceTime, 0), PROPERTIES(ForceMoving, OutOfBounds),
             OPERATIONS(SetWater, ForceLook, AddedToDamagePool), AT_LEAST(_bounds, 0))

private:
    void Created() override;
    void Started() override;
    void PhysicsStep() override;
    void Destroyed() override { _lookTween.Kill(); }
    void OnTriggerEnter(Collider& other) override;

    Routine ChangeHeadings();
    void StayUnderWater();
    void TurnTowardHeading();
    void SwimAhead() const;
    void Panic(const Collider& player) const;
    void PullUp();
    void PullUpWhenHeldFast();

    Ref<Rigidbody> _body;
    // Euler angles, of which only the yaw is ever set.
    Vector3 _targetRotation;
    Vector3 _currentRotation;
    Vector3 _startPosition;
    /// Where it was at the last physics step, and how long it has made hardly any way since.
    Vector3 _lastPosition;
    float _heldFor = 0;
    Tween _lookTween;
};

}  // namespace reef
