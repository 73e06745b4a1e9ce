/*
 * Swims one fish of a school. Each frame it works out a step straight ahead, holds that step under
 * the water level, and turns gradually toward a heading made up of the school's goal, its own
 * place and a push away from close neighbours. The manager supplies the goal, the speed range and
 * the list of neighbours.
 */
#include "game/actors/schools/shoal.h"

#include <algorithm>
#include <limits>

#include "engine/render/sea/terrain.h"
#include "game/actors/schools/shoal_manager.h"
#include "game/actors/spawners/random_point.h"

namespace reef {
namespace {

constexpr float kPersonalSpace = 1;
/// Within this of the surface or the ground, a fish pitches away from it.
constexpr float kMargin = 2;
constexpr float kEscapeClimb = 0.75f;
constexpr float kSpeedChangeChance = 0.5f;

float GroundBelow(Vector3 point) {
    const Ref<Terrain> terrain = Terrain::Active();
    // Without terrain the ground counts as bottomless, so it neither blocks a step nor turns a
    // fish upward.
    return terrain ? terrain->SampleHeight(point) : std::numeric_limits<float>::lowest();
}

}  // namespace

REGISTER(Shoal)

void Shoal::Started() {
    if (!manager) return;
    water = manager->waterLevel;
    place = DrawWithin(spread) - kUp * spread.y;
    DrawSpeed();
}

void Shoal::Update() {
    if (!manager) return;
    if (Random::Value() < kSpeedChangeChance) DrawSpeed();

    const Vector3 position = transform().position();
    const Quaternion rotation = transform().rotation();
    Vector3 ahead = position + rotation * kForward * (speed * Clock::deltaTime());
    // With the water at 0, a step from -0.1 to 0.2 ends at 0. A fish already at 3 is not pulled
    // down, but cannot rise further.
    ahead.y = std::min(ahead.y, std::max(position.y, static_cast<float>(water)));
    const float ground = GroundBelow(ahead);
    const Quaternion wanted = LookRotation(Heading(position, ground));

    // Pitching away is too slow for a cliff, so there it turns on the spot.
    const bool isBlocked = ahead.y < ground && position.y >= GroundBelow(position);
    // Only a step from above the ground into it is refused. A fish that is already below may move,
    // or it could never get out.
    if (!isBlocked) transform().SetPosition(ahead);
    transform().SetRotation(Slerp(rotation, wanted, Clock::deltaTime() * static_cast<float>(rotSpeed)));
}

Vector3 Shoal::Heading(Vector3 position, float ground) const {
    Vector3 heading = manager->goalActual + place + Avoidance(position) - position;
    // With the water at 0, `place.y` at -1 and the ground at -10, a fish heads down when above -3
    // and up when below -7. In shallow water, where both hold, the surface wins.
    if (position.y > static_cast<float>(water) + place.y - kMargin) {
        heading.y = -kEscapeClimb;
    } else if (position.y < ground + ShoalManager::terrainOffset + kMargin) {
        heading.y = kEscapeClimb;
    }
    return heading;
}

Vector3 Shoal::Avoidance(Vector3 position) const {
    const std::vector<Ref<GameObject>>& workingFish = manager->allFish;
    Vector3 avoidance;
    for (const Ref<GameObject> neighbour : workingFish) {
        const GameObject* fish = neighbour.Get();
        if (!fish) continue;
        const Vector3 away = position - fish->transform().position();
        // The fish finds itself in the list too, but its own distance is zero and adds nothing.
        if (LengthSquared(away) < kPersonalSpace * kPersonalSpace) avoidance += away;
    }
    return avoidance;
}

void Shoal::DrawSpeed() { speed = Random::Range(manager->minSpeed, manager->maxSpeed); }

}  // namespace reef
