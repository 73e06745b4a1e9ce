/*
 * Turns trigger contacts into candidates and, with the reticle in use, colour-button presses into
 * confirmed targets. OnTriggerStay fills targetsPool; Update runs a countdown and calls Decide
 * when it has run out or the matching button goes down. Decide settles the old candidate before it
 * offers the next, and a confirmed actor goes into targetPool until that is full. Contacts with
 * attackTrigger feed attackPool separately. Contacts and deaths arrive through global events,
 * between Enabled and Disabled, and change the same pools that Update works on.
 */
#include "game/player/targeting/auto_target.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/widgets/sprite_renderer.h"
#include "game/actors/core/actor_events.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/core/events/game_events.h"
#include "game/core/objects/optional_parts.h"
#include "game/player/input/input_controller.h"
#include "game/player/targeting/collision_forwarder.h"
#include "game/player/targeting/target_marker.h"
#include "game/player/targeting/targetable.h"

namespace reef {
namespace {

// Buttons 1 to 3 are read, so a colour drawn with an index above 3 could not be matched.
constexpr int kLastColorButton = 3;
// Cannot equal currentColorIndex, which starts at 0 and is then drawn from 1 up, so a frame
// without a press confirms nothing.
constexpr int kNoButton = -1;

bool Holds(const AutoTarget::Actors& pool, Ref<TarvoActor> actor) {
    return std::find(pool.begin(), pool.end(), actor) != pool.end();
}

/// The highest, when several went down at once.
int PressedColorButton() {
    for (int button = kLastColorButton; button >= 1; --button) {
        if (InputController::button(button).wentDown()) return button;
    }
    return kNoButton;
}

/// Empty unless the collider is tagged as an enemy's.
Ref<TarvoActor> EnemyOf(Ref<Collider> collider) {
    // The tag is read from the collider's own object, in any letter case, while the actor may sit
    // on a parent.
    if (!collider || ToLower(collider->gameObject().tag()) != "enemy") return nullptr;
    const Ref<TarvoActor> actor = collider->GetComponentInParent<TarvoActor>(Inactive::Include);
    if (!actor) Log::Error("Could not locate TarvoActor for {0}", collider->gameObject().name);
    return actor;
}

}  // namespace

REGISTER(AutoTarget, AutoTargetSource, AutoAimRadius)

void AutoTarget::Created() {
    mainCamera = Camera::Main();
    if (const auto source = GetComponentInChildren<AutoTargetSource>()) volumeSource = source->transform();
    volumeTrigger->isTrigger = true;
    attackTrigger->isTrigger = true;
}

void AutoTarget::Enabled() {
    GameEvents::eventTriggerEnter.AddListener(this, &AutoTarget::OnTriggerEnter);
    GameEvents::eventTriggerStay.AddListener(this, &AutoTarget::OnTriggerStay);
    GameEvents::eventTriggerExit.AddListener(this, &AutoTarget::OnTriggerExit);
    ActorEvents::eventActorKilled.AddListener(this, &AutoTarget::OnActorKilled);
}

void AutoTarget::Disabled() {
    GameEvents::eventTriggerEnter.RemoveListeners(this);
    GameEvents::eventTriggerStay.RemoveListeners(this);
    GameEvents::eventTriggerExit.RemoveListeners(this);
    ActorEvents::eventActorKilled.RemoveListeners(this);
}

// With a window of 0.335 and frames of 0.1 s, the time left goes 0.235, 0.135, 0.035, -0.065, and
// the fifth frame decides again.
void AutoTarget::Update() {
    // In a pause the window would stand open for ever.
    if (!useTargetingReticle || Clock::deltaTime() == 0) return;
    lastButtonIndex = PressedColorButton();
    if (!targetReticle) targetReticle = Instantiate(targetReticlePrefab, {.parent = volumeSource});
    if (currentReticleTime < 0 || currentColorIndex == lastButtonIndex) Decide();
    // Decide drops the reticle when there is nothing to offer; the next Update makes a new one.
    if (!targetReticle) return;
    PlaceReticle();
    currentReticleTime -= Clock::deltaTime();
}

void AutoTarget::Reset() {
    DropReticle();
    targetPool.clear();
    targetsPool.clear();
}

bool AutoTarget::Drags(const TarvoActor& prey) const {
    return std::ranges::find(dragActors, prey.characterDefinition) != dragActors.end();
}

void AutoTarget::Decide() {
    if (nearestTarget) SettleCandidate();
    lastButtonIndex = kNoButton;
    for (Actors* pool : {&attackPool, &targetPool, &targetsPool}) std::erase(*pool, nullptr);

    if (std::ssize(targetPool) < maxTargetPoolCount) {
        OfferCandidate();
    } else if (const auto marker = targetReticle->GetComponentInChildren<TargetMarker>()) {
        marker->TargetLock();
    }
    currentReticleTime = targetWindowTime;
}

// Decide comes here for a matching button or for a spent window, so the time left must be checked
// too: a press after it has gone below 0 confirms nothing.
void AutoTarget::SettleCandidate() {
    const bool isConfirmed = lastButtonIndex != kNoButton && currentReticleTime >= 0;
    if (isConfirmed) {
        GameEvents::eventPlayerAttack.Invoke();
        if (std::ssize(targetPool) < maxTargetPoolCount) targetPool.push_back(nearestTarget);
    }
    // Taken out so that the next search finds another; OnTriggerStay puts it back while it stays
    // in the volume, unless it was confirmed into targetPool.
    if (!onlyTargetNearest) std::erase(targetsPool, nearestTarget);
    if (isConfirmed || !onlyTargetNearest) nearestTarget = nullptr;
}

void AutoTarget::OfferCandidate() {
    targetReticle->SetActive(true);
    if (const auto marker = targetReticle->GetComponentInChildren<TargetMarker>()) marker->TargetUnlock();
    DrawColor();

    if (!targetsPool.empty()) FindNearest();
    if (targetsPool.empty() || !nearestTarget) return DropReticle();
    targetReticle->transform().SetParent(nearestTarget->transform());
}

// Keeps the current nearestTarget unless an acceptable candidate is strictly closer. Candidates at
// 8, 5 and 6 yield the one at 5; if that is hidden and line of sight is required, 6 replaces 8.
// Distances are in this object's local space, so its scale counts.
void AutoTarget::FindNearest() {
    const auto distanceTo = [this](Ref<TarvoActor> actor) {
        return Length(transform().InverseTransformPoint(actor->transform().position()));
    };
    for (const Ref<TarvoActor> candidate : targetsPool) {
        if (nearestTarget && distanceTo(candidate) >= distanceTo(nearestTarget)) continue;
        if (!requireLineOfSight || !IsHidden(*candidate)) nearestTarget = candidate;
    }
}

bool AutoTarget::IsHidden(const TarvoActor& candidate) const {
    const Transform& target = candidate.transform();
    const auto hit = Physics::Linecast(transform().position(), target.position(), layerMask, Triggers::Ignore);
    // Hitting a part of the candidate itself does not count as cover.
    return hit && !hit->transform().IsChildOf(target);
}

void AutoTarget::DrawColor() {
    currentColorIndex = Random::Range(1, static_cast<int>(reticleColors.size()));
    for (const auto& sprite : targetReticle->GetComponentsInChildren<SpriteRenderer>())
        sprite->color = reticleColors.at(currentColorIndex);
}

void AutoTarget::DropReticle() {
    if (!targetReticle) return;
    if (volumeForwarder) targetReticle->transform().SetParent(volumeForwarder->transform());
    targetReticle->SetActive(false);
    // The member is nulled in the same step, which tells Update to make a new reticle.
    Destroy(std::exchange(targetReticle, nullptr));
}

void AutoTarget::PlaceReticle() const {
    Transform& reticle = targetReticle->transform();
    // Starting from zero each frame keeps Translate from adding positionOffset again and again.
    reticle.SetLocalPosition({});
    if (mainCamera) reticle.LookAt(mainCamera->transform().position());
    reticle.Translate(positionOffset);
    reticle.SetLocalEulerAngles(reticle.localEulerAngles() + rotationOffset);
}

void AutoTarget::OnTriggerEnter(Ref<Collider> other, Ref<Collider> own) {
    const Ref<TarvoActor> actor = EnemyOf(other);
    if (!actor || own != attackTrigger) return;
    // An actor with several colliders can enter several times but is listed once.
    if (!Holds(attackPool, actor)) attackPool.insert(attackPool.begin(), actor);
    if (Drags(*actor)) Seize(*actor);
}

void AutoTarget::Seize(TarvoActor& prey) const {
    prey.transform().SetParent(attackTrigger->transform());
    if (prey.rigidBody) prey.rigidBody->isKinematic = true;
    // Sent by name: it reaches BiteOffset::AddedToDamagePool, which starts the easing into the
    // pose.
    prey.SendMessage("AddedToDamagePool", Reach::Children);
}

void AutoTarget::OnTriggerStay(Ref<Collider> other, Ref<Collider> /*own*/) {
    const Ref<TarvoActor> actor = EnemyOf(other);
    if (!actor || Holds(targetsPool, actor) || Holds(targetPool, actor)) return;
    if (actor->GetComponent<Targetable>()) targetsPool.push_back(actor);
}

void AutoTarget::OnTriggerExit(Ref<Collider> other, Ref<Collider> /*own*/) {
    const Ref<TarvoActor> actor = EnemyOf(other);
    if (!actor || std::erase(targetsPool, actor) == 0 || actor != nearestTarget) return;
    nearestTarget = nullptr;
    // Until the next decision it would ride on past the camera, offering what can no longer be confirmed.
    SetShown(targetReticle, false);
}

void AutoTarget::OnActorKilled(Ref<TarvoActor> victim, Ref<TarvoActor> /*killer*/) {
    if (victim == nearestTarget) {
        // Left standing, the dead would be the nearest candidate until its body is gone.
        nearestTarget = nullptr;
        DropReticle();
    }
    std::erase(targetPool, victim);
    std::erase(targetsPool, victim);
}

}  // namespace reef
