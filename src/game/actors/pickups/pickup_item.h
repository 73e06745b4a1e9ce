#pragma once

#include <string>
#include <vector>

#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"

namespace reef {

class AudioClip;
class AudioSource;
class BuffData;
class Renderer;
class Rigidbody;

/// The visible part of a pickup, whose parent has the body. It spins and bobs until something collects it.
class PickupItem : public Component, public TriggerListener {
public:
    std::string powerupName = "New Powerup";
    AssetRef<BuffData> buffData;
    /// Of the colliders that may collect it; "Player" when left empty.
    std::vector<std::string> authorizedTags;
    /// "{0}" stands for `powerupName`.
    std::string pickupMessage = "You collected up a {0}";
    Color pickupMessageColor = Color::red + Color::green * 0.5f;
    /// Degrees a second.
    Vector3 rotationSpeed;
    /// The phase of the bob in seconds; -1 draws one.
    float bobAmount = -1;
    float bobSpeed = 0.2f;
    float bobAmplifier = 0.4f;
    /// Seconds until a parent body that cannot turn is frozen altogether; never, when negative.
    float isKinematicDelay = 3;
    AssetRef<AudioClip> pickupSound;
    bool isPickedUp = false;

    virtual void Initialize();

    DESCRIBE(PickupItem,
             FIELDS(powerupName, buffData, authorizedTags, pickupMessage, pickupMessageColor, rotationSpeed, bobAmount,
                    bobSpeed, bobAmplifier, isKinematicDelay, pickupSound),
             STATE(isPickedUp))

private:
    void Started() override { Initialize(); }
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void SetUpSound();
    void Bob();
    void FreezeBodyLater();
    void HandOver(const GameObject& collector) const;
    void Remove();

    Ref<Rigidbody> parentBody;
    Ref<AudioSource> audioSource;
    Ref<Renderer> renderer;
    Ref<Collider> collider;
    /// Local, so that it goes along with the body.
    Vector3 restingPlace;
    Task freezing;
};

}  // namespace reef
