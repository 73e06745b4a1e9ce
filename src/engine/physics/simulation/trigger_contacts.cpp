#include "engine/physics/simulation/trigger_contacts.h"

#include <algorithm>

namespace reef {

void TriggerContacts::Step() {
    std::erase_if(pairs, [](const Pair& pair) { return !pair.isEntered; });
    for (Pair& pair : pairs) pair.isTouching = false;

    for (ColliderProxy* collider : index.colliders()) {
        if (collider->leaf && !collider->triggerListeners().empty()) FindPairsAround(*collider);
    }
    MergePairs();
    for (Pair& pair : pairs) Report(pair);
}

void TriggerContacts::FindPairsAround(ColliderProxy& listening) {
    index.ForEachIn(listening.volume, [&](ColliderProxy& other) {
        if (!listening.Meets(other) || !(listening.collider.isTrigger || other.collider.isTrigger)) return;
        const bool comesFirst = listening.serial < other.serial;
        const bool isFoundFromTheOtherSide = !comesFirst && !other.triggerListeners().empty();
        if (isFoundFromTheOtherSide || !listening.Touches(other)) return;

        ColliderProxy* a = comesFirst ? &listening : &other;
        ColliderProxy* b = comesFirst ? &other : &listening;
        pairs.push_back({std::uint64_t{a->serial} << 32 | b->serial, a, b, true, false});
    });
}

void TriggerContacts::MergePairs() {
    std::ranges::sort(pairs, {}, &Pair::key);
    std::size_t kept = 0;
    for (const Pair& pair : pairs) {
        if (kept > 0 && pairs[kept - 1].key == pair.key) {
            pairs[kept - 1].isTouching = pairs[kept - 1].isEntered = true;
        } else {
            pairs[kept++] = pair;
        }
    }
    pairs.resize(kept);
}

void TriggerContacts::Report(Pair& pair) {
    // A listener earlier in this step may have switched a collider off: it then touches nothing more.
    const bool touches = pair.isTouching && pair.a->isEnabled && pair.b->isEnabled;
    if (!touches && !pair.isEntered) return;

    const Hook hook = !touches         ? &TriggerListener::OnTriggerExit
                      : pair.isEntered ? &TriggerListener::OnTriggerStay
                                       : &TriggerListener::OnTriggerEnter;
    pair.isEntered = touches;
    Tell(*pair.a, hook, pair.b->collider);
    Tell(*pair.b, hook, pair.a->collider);
}

void TriggerContacts::Tell(ColliderProxy& own, Hook hook, Collider& other) {
    // By index and by value, since a listener may add or destroy components.
    const auto& listeners = own.triggerListeners();
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        const ColliderProxy::Listener listener = listeners[i];
        const Component* component = listener.component.Get();
        if (!component || !component->gameObject().activeInHierarchy()) continue;
        Guarded(*component, [&] { (listener.hooks->*hook)(other); });
    }
}

void TriggerContacts::Forget(ColliderProxy& collider) {
    for (Pair& pair : pairs) {
        if (pair.a != &collider && pair.b != &collider) continue;
        ColliderProxy* survivor = pair.a == &collider ? pair.b : pair.a;
        pair.isTouching = false;
        if (std::exchange(pair.isEntered, false) && survivor->isEnabled) {
            Tell(*survivor, &TriggerListener::OnTriggerExit, collider.collider);
        }
    }
}

}  // namespace reef
