/*
 * Fires one ray on the first physics step and deals its damage at once; the later steps only move
 * the object along a line from behind the muzzle to the end point. The shooter and aim point
 * therefore have to be set before that first step. When the flight time is over, the object
 * disables itself, is destroyed and leaves the impact prefab at the end point.
 */
#include "game/actors/weapons/projectile.h"

#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/scene/data_check.h"
#include "game/actors/weapons/damage_receiver.h"
#include "game/audio/one_shot_audio.h"
#include "game/core/player_data/player_manager.h"

namespace reef {
namespace {

/// How far the tracer of a shot flies that has neither an aim point nor a hit.
constexpr float kStrayDistance = 100;

}  // namespace

REGISTER(Projectile)

void Projectile::CheckData(const DataCheck& check) const {
    check.ExpectOrdered(*this, "baseDamageMin", baseDamageMin, "baseDamageMax", baseDamageMax);
}

void Projectile::Created() {
    trailRenderer = GetComponent<TrailRenderer>();
    // The trail is optional; without one the shot still hits and moves.
    if (trailRenderer) trailRenderer->time = tracerLifetime;
}

void Projectile::PhysicsStep() {
    if (!hasFired) FireProjectile();

    tracerTimer += Clock::deltaTime();
    // A `tracerSpeed` of 0.75 gives a flight of 0.25 seconds. The default of 1 gives 0, so the
    // shot lands in the step that fires it and the division below is not reached.
    const float flightTime = 1 - tracerSpeed;
    if (tracerTimer >= flightTime) return Land();
    transform().SetPosition(Lerp(tracerStartPos, tracerEndPos, tracerTimer / flightTime));
}

void Projectile::FireProjectile() {
    const Ray ray{transform().position(), transform().forward()};
    hasFired = true;
    tracerStartPos = ray.PointAt(-1);
    // The aim point only decides where the tracer ends. The ray follows the object's forward
    // direction, so whoever spawns the shot has to turn it.
    tracerEndPos = aimPoint ? aimPoint->position() : ray.PointAt(kStrayDistance);
    if (audioEffect) Instantiate(audioEffect, {.position = ray.origin});
    if (const auto hit = Physics::Raycast(ray, Physics::kUnlimited, layerMask)) Strike(hit->transform());
}

void Projectile::Strike(Transform& victim) {
    // The defaults of 10 and 15 give a damage of 10 to 14.
    const int damage = Random::Range(baseDamageMin, baseDamageMax);
    // Replaces the end point chosen in `FireProjectile`, but only for shots without a player; a
    // player's tracer keeps its course.
    if (!playerHandler) tracerEndPos = victim.position();
    if (victim.GetComponent<DamageReceiver>())
        victim.root().SendMessage("AdjustHealth", HealthInfo{playerHandler, -damage}, Reach::Children);
}

void Projectile::Land() {
    // A long frame has more physics steps to come before the object is gone.
    SetEnabled(false);
    Destroy(gameObject());
    transform().SetPosition(tracerEndPos);
    if (stoneImpactPrefab) Instantiate(stoneImpactPrefab, {.position = tracerEndPos});
}

}  // namespace reef
