/*
 * Counts kills and turns them into a timed bonus, with a draining bar as its clock. The kill event
 * raises the counter, and Update checks it, refills the bar and raises the bonus. A single routine
 * drains the bar and resets the state once it is empty or its widget is gone.
 */
#include "game/actors/pickups/buff_feeding_frenzy.h"

#include "engine/base/format.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "game/actors/core/actor_events.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/ui/messages/osm_machine.h"

namespace reef {
namespace {

constexpr float kEmptyBar = 0.001f;

}  // namespace

REGISTER(Buff_FeedingFrenzy)

void Buff_FeedingFrenzy::Created() {
    instance = this;
    ActorEvents::eventActorKilled.AddListener(this, [this](Ref<TarvoActor> victim, Ref<TarvoActor> /*killer*/) {
        if (!victim->isPlayerCharacter) ++preyCounter;
    });
}

bool Buff_FeedingFrenzy::AreConditionsMet() const {
    // Zero is a multiple of everything, so it is ruled out first. A `frenzyCount` of 0 switches
    // the streak off and never reaches the remainder.
    return preyCounter > 0 && frenzyCount != 0 && preyCounter % frenzyCount == 0;
}

void Buff_FeedingFrenzy::Update() {
    if (!AreConditionsMet()) return;
    preyCounter = 0;
    if (!buffElement) InstantiateBuffPrefab();
    buffElement->progressSlider->value = 1;
    currentBonus += 1;
    // A trigger during a frenzy finds the flag set and starts no second routine, which would drain
    // the bar twice as fast.
    if (!std::exchange(isProcessing, true)) StartRoutine(ProcessBuffEfect());
    OSMMachine::NewOSM(currentBonus - 1 < 2 ? "Feeding Frenzy!" : "Feeding Frenzy +1!", Color::red);
}

Routine Buff_FeedingFrenzy::ProcessBuffEfect() {
    // The widget also goes when the action screen does.
    while (buffElement && buffElement->progressSlider->value > kEmptyBar) {
        DrainBar();
        co_await NextFrame();
    }
    currentBonus = bonusBaseValue;
    // Kills made since the last trigger are dropped when the frenzy ends.
    preyCounter = 0;
    RemoveWidget();
    isProcessing = false;
}

void Buff_FeedingFrenzy::DrainBar() const {
    float& left = buffElement->progressSlider->value;
    // At a duration of 10, a frame of 0.02 s takes 0.002 off the bar, and half a bar reads 5.0s. A
    // duration of 0 empties it at once.
    left = duration > 0 ? MoveTowards(left, 0, Clock::deltaTime() / duration) : 0;
    buffElement->progressLabel->text = Format("{0:F1}s", duration * left);
    buffElement->bonusText->text = ReplaceAll(bonusString, "{0}", FormatNumber(currentBonus, "N0"));
}

}  // namespace reef
