/*
 * A hit on the player restores one picture, chosen at random, to its stored colour, and updates
 * fade the pictures towards clear. Both lists share their indices.
 */
#include "game/ui/hud/blood_spatter_manager.h"

#include "engine/widgets/image.h"
#include "game/actors/core/actor_events.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/actors/damage/tarvo_damage_handler.h"

namespace reef {
namespace {

// A step removes a share of what is left and never quite reaches clear, so this alpha ends the
// fade.
constexpr float kFaintest = 0.01f;

}  // namespace

REGISTER(BloodSpatterManager)

void BloodSpatterManager::Created() {
    startColor.clear();
    // An empty slot still gets an entry, or later indices would shift.
    for (const Ref<Image> image : bloodspatter) startColor.push_back(image ? image->color.WithAlpha(1) : Color::clear);
    ActorEvents::eventDamageDealt.AddListener(this, &BloodSpatterManager::OnDamageDealt);
}

void BloodSpatterManager::Update() {
    // At a rate of 3 and 0.02 s a frame the step is 0.06: alpha goes from 1 to 0.94, then to
    // 0.8836.
    const float step = spatterFadeTime * Clock::deltaTime();
    for (const Ref<Image> image : bloodspatter) {
        if (image) image->color = image->color.a > kFaintest ? Lerp(image->color, Color::clear, step) : Color::clear;
    }
}

void BloodSpatterManager::OnDamageDealt(const DamageInfo& hit) {
    const Ref<TarvoActor> victim = hit.targetHandler ? hit.targetHandler->actor : nullptr;
    if (!victim || !victim->isPlayerCharacter || startColor.empty()) return;
    const int index = Random::Range(0, static_cast<int>(startColor.size()));
    // The choice is among all slots, so an empty one lights nothing rather than another in its place.
    if (index < std::ssize(bloodspatter) && bloodspatter[index]) bloodspatter[index]->color = startColor[index];
}

}  // namespace reef
