/*
 * Steers a creature from frame to frame by moving its transform directly. While roaming it swims
 * toward a random goal, which is redrawn when it is reached or has taken too long. Once the camera
 * comes within `attackDistance` the creature closes in, then backs away while it bites. `goal`,
 * `timer` and `terrainHeight` are carried from one frame to the next, and the goal is kept up to
 * date during an attack as well.
 */
#include "game/actors/creatures/attack.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/render/sea/terrain.h"
#include "game/actors/weapons/player.h"

namespace reef {
namespace {

constexpr const char* kBiting = "biting";
constexpr float kSurfaceHeight = 48;
constexpr float kSurfaceMargin = 5;
constexpr float kGoalReach = 2;
constexpr float kCameraMargin = 2;
constexpr float kBiteReach = 3;
constexpr float kAttackTurnRate = 5;
/// How far above itself it aims when it is too near the floor.
constexpr float kClimb = 5;

}  // namespace

REGISTER(attack)

void attack::Created() { player = FindObjectWithTag("MainCamera")->transform(); }

void attack::Started() {
    animator = GetComponent<Animator>();
    // The ceiling for goals: a plane at 50 with an offset of 1 gives 50 - 1 - 5 = 44.
    waterLevel = waterPlane->position().y - waterHeightOffset - kSurfaceMargin;
    DrawGoal();
}

void attack::Update() {
    // exchange() returns the old flag and sets it, so the camera is turned to the creature in the
    // first frame only.
    if (!std::exchange(lookAtShark, true)) player->LookAt(transform().position());
    ReviewGoal();
    outOfWater = transform().position().y > kSurfaceHeight;

    const float distance = Distance(transform().position(), player->position());
    // Nothing here clears the flag, so the creature goes on attacking however far the camera gets.
    if (distance < attackDistance) attacking = true;
    if (!attacking) {
        Roam();
    } else if (distance > distanceOffset + kCameraMargin) {
        Approach();
    } else {
        BiteAndBackOff(distance);
    }
}

void attack::DealDamage() { player->GetComponent<PlayerHealth>()->TakeDamage(static_cast<float>(damage)); }

void attack::DrawGoal() {
    goal.x = Random::Range(-swimLimits.x, swimLimits.x);
    goal.y = Random::Range(terrainHeight, waterLevel);
    goal.z = Random::Range(-swimLimits.z, swimLimits.z);
}

void attack::ReviewGoal() {
    // Uses the floor sampled in the last frame, under the same goal unless that has been redrawn
    // since. With `terrainHeight` at 12 and an offset of 1, a goal at 8 is lifted to 13.
    if (goal.y < terrainHeight) goal.y = terrainHeight + terrainOffset;
    terrainHeight = FloorUnder(goal);
    timer -= Clock::deltaTime();
    if (timer > 0 && Distance(transform().position(), goal) >= kGoalReach) return;
    DrawGoal();
    timer = kGoalSeconds;
}

void attack::Roam() {
    const Vector3 position = transform().position();
    Vector3 direction = goal - position;
    if (position.y < FloorUnder(position)) direction.y = kClimb;

    animator->SetBool(kBiting, false);
    // Moves along its own forward axis, not straight at the goal, so it swims in a curve as
    // TurnToward() brings it round.
    transform().Translate(kForward * speed * Clock::deltaTime());
    TurnToward(direction, static_cast<float>(rotSpeed));
}

void attack::Approach() {
    animator->SetBool(kBiting, false);
    TurnToward(player->position() - transform().position(), kAttackTurnRate);
    transform().Translate(userDirection * (movespeed * Clock::deltaTime()));
    // In world space, so that it sinks straight down by one unit a second whichever way it faces.
    if (outOfWater) transform().Translate(-kUp * Clock::deltaTime(), Space::World);
}

void attack::BiteAndBackOff(float distance) {
    const Vector3 target = player->position() - kUp * heightOffset;
    // Bites only within 3 units, although it already backs away from 4 by default; between the two
    // it retreats with its mouth shut.
    animator->SetBool(kBiting, distance < kBiteReach);
    TurnToward(target - transform().position(), kAttackTurnRate);
    transform().Translate(-userDirection * (movespeed * Clock::deltaTime()));
}

void attack::TurnToward(Vector3 direction, float rate) {
    // Turns by a share of the angle that is left: at a rate of 5 and a frame of 0.02 seconds, a
    // tenth of it. The turn is quick at first and eases out.
    transform().SetRotation(Slerp(transform().rotation(), LookRotation(direction), Clock::deltaTime() * rate));
}

// Already includes `terrainOffset`, and so does `terrainHeight`, which is filled from here.
float attack::FloorUnder(Vector3 point) const { return Terrain::Active()->SampleHeight(point) + terrainOffset; }

}  // namespace reef
