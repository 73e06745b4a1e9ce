/*
 * Collects on-screen messages in a queue held by a service and shows them singly. Two events and
 * direct calls feed the same queue; a routine that runs while the machine is enabled takes the
 * oldest entry after each delay and copies the template for it. Queueing does not depend on the
 * machine being enabled, so messages can gather until it is.
 */
#include "game/ui/messages/osm_machine.h"

#include "engine/render/material.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "game/core/events/game_events.h"
#include "game/ui/messages/notification_events.h"

namespace reef {
namespace {

/// What stays when a machine has gone.
struct PendingMessages {
    bool hadMachine = false;
    Ref<GameObject> _osmPrefab;
    std::deque<OSMMachine::OSMInstance> queue;
};

// The alpha given by the caller is overwritten: by that of the prefab's text, or by 1 when there
// is no prefab or it has no text.
void Enqueue(OSMMachine::OSMInstance entry, Ref<GameObject> prefab) {
    auto& pending = Service<PendingMessages>();
    if (!pending.hadMachine) return;
    const Ref<Text> label = prefab ? prefab->GetComponent<Text>() : nullptr;
    entry.color.a = label ? label->color.a : 1;
    pending.queue.push_back(std::move(entry));
}

}  // namespace

REGISTER(OSMMachine)

void OSMMachine::NewOSM(std::string message, Color color, AssetRef<Material> material) {
    Enqueue({std::move(message), color, std::move(material)}, Service<PendingMessages>()._osmPrefab);
}

void OSMMachine::NewOSM(std::string message, Ref<GameObject> prefab, Color color) {
    Enqueue({std::move(message), color}, prefab);
}

const std::deque<OSMMachine::OSMInstance>& OSMMachine::OSMQueue() { return Service<PendingMessages>().queue; }

void OSMMachine::Created() {
    // A whole new value is assigned, which also clears entries left from an earlier machine. The
    // template is kept here because the static `NewOSM` has no machine to ask.
    Service<PendingMessages>() = {.hadMachine = true, ._osmPrefab = OSMPrefab};
    GameEvents::eventSpawnOSM.AddListener(this,
                                          [](const std::string& message, Color color) { NewOSM(message, color); });
    NotificationEvents::eventSpawnOSM.AddListener(
        this, [](const std::string& message, Color color, const AssetRef<Material>& material) {
            NewOSM(message, color, material);
        });
}

void OSMMachine::Enabled() { pump = StartRoutine(PumpQueue()); }

void OSMMachine::Disabled() { pump.Stop(); }

Routine OSMMachine::PumpQueue() {
    auto& queue = Service<PendingMessages>().queue;
    while (true) {
        // The wait comes before the look at the queue, so even a lone message is held back for up
        // to `spawnDelay`. At 0.2 seconds, at most about five messages appear in a second.
        co_await RealSeconds(spawnDelay);
        if (queue.empty()) continue;
        // Moved out and popped before it is shown, so the entry no longer depends on the queue.
        const OSMInstance entry = std::move(queue.front());
        queue.pop_front();
        Show(entry);
    }
}

void OSMMachine::Show(const OSMInstance& entry) {
    const auto shown = Instantiate(OSMPrefab, {.parent = targetCanvas->transform()}, [&](GameObject& copy) {
        const auto label = copy.GetComponent<Text>();
        label->color = entry.color;
        label->text = entry.message;
        // A message that the term tables know is shown in the player's language.
        label->term = entry.message;
    });
    // Makes the copy visible even if the template is kept inactive.
    shown->SetActive(true);
}

}  // namespace reef
