/*
 * Runs a pickup from its idle motion to its removal. `Initialize` looks up the parts that the
 * other methods use, and `Update` then spins and bobs the object. When a collider with a permitted
 * tag enters, `isPickedUp` is set, the pickup is hidden, its sound starts and its buff is handed
 * over. `Update` sees the flag and removes the object when the sound is over.
 */
#include "game/actors/pickups/pickup_item.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/actors/pickups/buff_data.h"
#include "game/core/events/game_events.h"
#include "game/core/objects/optional_parts.h"
#include "game/ui/messages/osm_machine.h"

namespace reef {
namespace {

/// Radians a second for each unit of `bobSpeed`.
constexpr float kBobRate = 10;

}  // namespace

REGISTER(PickupItem)

void PickupItem::Initialize() {
    if (const Ref<Transform> parent = transform().parent()) parentBody = parent->GetComponent<Rigidbody>();
    restingPlace = transform().localPosition();
    renderer = GetComponentInChildren<Renderer>();
    collider = GetComponent<Collider>();
    SetUpSound();
    // Pickups that shared one phase would bob in step.
    if (bobAmount == -1) bobAmount = Random::Value();
    if (authorizedTags.empty()) authorizedTags.emplace_back("Player");
}

void PickupItem::SetUpSound() {
    audioSource = GetComponent<AudioSource>();
    if (!audioSource) return;
    audioSource->clip = pickupSound;
    audioSource->loop = false;
    audioSource->playOnStart = false;
    audioSource->dopplerLevel = 0;
    audioSource->rolloffMode = AudioRolloffMode::Linear;
    audioSource->minDistance = 3;
    audioSource->maxDistance = 100;
}

void PickupItem::Update() {
    transform().SetLocalEulerAngles(transform().localEulerAngles() + rotationSpeed * Clock::deltaTime());
    if (bobAmplifier != 0 && bobSpeed != 0) Bob();
    // Destroying the object at once would cut its sound off, so it stays, hidden, until the clip
    // ends. Without an audio source it goes at the next update.
    if (isPickedUp && !(audioSource && audioSource->isPlaying())) Remove();
    FreezeBodyLater();
}

void PickupItem::Bob() {
    const Ref<Transform> parent = transform().parent();
    const Vector3 rest = parent ? parent->TransformPoint(restingPlace) : restingPlace;
    // With the default `bobSpeed` of 0.2 the cosine advances 0.2 * 10 = 2 radians a second, so one
    // bob takes about 3.1 seconds.
    transform().SetPosition(rest + kUp * std::cos((Clock::time() + bobAmount) * bobSpeed * kBobRate) * bobAmplifier);
}

void PickupItem::FreezeBodyLater() {
    // This is called every frame, so a delay that is already running must not be started again.
    if (isKinematicDelay < 0 || !parentBody || parentBody->isKinematic || freezing.isRunning()) return;
    if (parentBody->inertiaTensor() != Vector3()) return;
    freezing = CallAfter(isKinematicDelay, [this] {
        if (parentBody) parentBody->isKinematic = true;
    });
}

void PickupItem::OnTriggerEnter(Collider& other) {
    if (isPickedUp || std::ranges::count(authorizedTags, other.gameObject().tag()) == 0) return;
    isPickedUp = true;
    if (collider) collider->SetEnabled(false);
    if (renderer) renderer->SetEnabled(false);
    PlaySound(audioSource);
    HandOver(other.gameObject());
    OSMMachine::NewOSM(Format(pickupMessage, powerupName), pickupMessageColor);
}

void PickupItem::HandOver(const GameObject& collector) const {
    const Ref<TarvoActor> actor = collector.GetComponent<TarvoActor>();
    // Any other permitted collider still uses the pickup up and brings up the message, but gets no
    // buff.
    if (!actor || !actor->isPlayerCharacter) return;
    GameEvents::eventApplyBuff.Invoke(actor->gameObject(), buffData);
    collector.SendMessage("ApplyBuff", buffData, Reach::Children);
}

void PickupItem::Remove() {
    const Ref<Transform> parent = transform().parent();
    Destroy(parent ? parent->gameObject() : gameObject());
}

}  // namespace reef
