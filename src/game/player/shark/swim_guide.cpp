#include "game/player/shark/swim_guide.h"

#include <algorithm>

#include "engine/render/sea/scatter.h"
#include "engine/render/sea/terrain.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/player/shark/character_controller.h"

namespace reef {
namespace {

/// It turns back until it heads at most this many degrees off the straight way in.
constexpr float kInwardEnough = 55;
/// The share of the margin within which the turning grows to its full rate.
constexpr float kSoftEdge = 0.4f;
/// Metres a second. Faster than the shark swims, and slow enough that a heap of rocks does not throw it about.
constexpr float kSlideSpeed = 18;
/// How much of a rock's push lifts the shark as well, so that it climbs out of a cleft that it swims straight into.
constexpr float kLiftShare = 0.5f;
/// Head on, there is no way along the rock to turn to.
constexpr float kSmallestGlance = 0.05f;

}  // namespace

REGISTER(SwimGuide)

void SwimGuide::Created() { controller = GetComponent<CharacterController>(); }

void SwimGuide::Update() {
    if (Clock::deltaTime() == 0 || controller->actor()->isDead()) return;
    const Vector3 angles = transform().eulerAngles();
    const float pitch = DeltaAngle(0, angles.x);
    const bool isInAir = transform().position().y > controller->seaLevel;
    transform().SetEulerAngles(
        {isInAir ? PitchAlongArc(pitch) : PitchOverFloor(pitch, angles.y), YawBackInside(angles.y), 0});
    if (rocks) SlideRoundRocks();
    StopAtMargin();
}

float SwimGuide::PitchOverFloor(float pitch, float yaw) const {
    const Ref<Terrain> floor = Terrain::Active();
    if (!floor) return pitch;
    const Vector3 ahead = transform().position() + Euler(0, yaw, 0) * kForward * lookAhead;
    const float steepest = std::atan2(ahead.y - floor->SampleHeight(ahead) - clearance, lookAhead) * kRadiansToDegrees;
    return MoveTowards(pitch, std::min(pitch, steepest), levelRate * Clock::deltaTime());
}

float SwimGuide::PitchAlongArc(float pitch) const {
    const float ofFlight = DeltaAngle(0, EulerAngles(LookRotation(controller->rigidbody->velocity)).x);
    return MoveTowards(pitch, ofFlight, arcRate * Clock::deltaTime());
}

float SwimGuide::YawBackInside(float yaw) const {
    const Vector3 outward = overshoot();
    if (outward == Vector3()) return yaw;
    const float turn = DeltaAngle(yaw, EulerAngles(LookRotation(-outward)).y);
    if (std::abs(turn) < kInwardEnough) return yaw;
    const float urgency = InverseLerp(0, margin * kSoftEdge, Length(outward));
    return yaw + Sign(turn) * urgency * turnBackRate * Clock::deltaTime();
}

void SwimGuide::SlideRoundRocks() const {
    const Vector3 middle = transform().position();
    Vector3 push = rocks->WayOut(middle + transform().forward() * headOffset, girth);
    push += rocks->WayOut(middle + push, girth);
    if (push == Vector3()) return;
    GlanceOff(Normalized(push));
    push.y = std::max(push.y, Length(push) * kLiftShare);
    transform().Translate(ClampLength(push, kSlideSpeed * Clock::deltaTime()), Space::World);
}

void SwimGuide::GlanceOff(Vector3 outward) const {
    const Vector3 heading = transform().forward();
    const float into = Dot(heading, outward);
    if (into >= 0) return;
    const Vector3 along = heading - outward * into;
    if (Length(along) < kSmallestGlance) return;
    const Quaternion turned =
        RotateTowards(transform().rotation(), LookRotation(along), glanceRate * Clock::deltaTime());
    const Vector3 angles = EulerAngles(turned);
    transform().SetEulerAngles({angles.x, angles.y, 0});
}

void SwimGuide::StopAtMargin() const {
    const Vector3 excess = overshoot() - ClampLength(overshoot(), margin);
    if (excess != Vector3()) transform().Translate(-excess, Space::World);
}

Vector3 SwimGuide::overshoot() const {
    const Vector2 place{transform().position().x, transform().position().z};
    const Vector2 beyond = place - glm::clamp(place, openWater.min(), openWater.max());
    return {beyond.x, 0, beyond.y};
}

}  // namespace reef
