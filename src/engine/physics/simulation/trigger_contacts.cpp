/*
 * Keeps the pairs of touching colliders of which at least one is a trigger, and turns changes in
 * them into enter, stay and exit calls. Step marks the old pairs as not touching, finds the
 * present ones, merges the two sets and reports each pair. It takes the index as it stands, so
 * that has to be refreshed first. Listeners run in the middle of this, and pairs must stay in
 * place while they do.
 */
#include "engine/physics/simulation/trigger_contacts.h"

#include <algorithm>

namespace reef {

void TriggerContacts::Step() {
    // Pairs whose exit has been told go now rather than in Report or Forget, which can run while a
    // loop is walking the list.
    std::erase_if(pairs, [](const Pair& pair) { return !pair.a.isEntered && !pair.b.isEntered; });
    for (Pair& pair : pairs) pair.isTouching = false;

    for (ColliderProxy* collider : index.colliders()) {
        if (collider->leaf && LooksAround(*collider)) FindPairsAround(*collider);
    }
    MergePairs();
    for (Pair& pair : pairs) Report(pair);
}

bool TriggerContacts::LooksAround(ColliderProxy& collider) {
    // Solid scenery, of which there may be a great deal, is found by the triggers that touch it.
    return collider.collider.isTrigger || (collider.body && !collider.triggerListeners().empty());
}

void TriggerContacts::FindPairsAround(ColliderProxy& looking) {
    const bool isHeard = !looking.triggerListeners().empty();
    index.ForEachIn(looking.volume, looking.meets, [&](ColliderProxy& other) {
        if (!looking.Meets(other) || !(looking.collider.isTrigger || other.collider.isTrigger)) return;
        const bool comesFirst = looking.serial < other.serial;
        // When both look, the lower serial records the pair: of 4 and 9, 9 skips 4 and 4 records
        // 9.
        if (!comesFirst && LooksAround(other)) return;
        if (!isHeard && other.triggerListeners().empty()) return;
        if (!looking.Touches(other)) return;

        ColliderProxy* a = comesFirst ? &looking : &other;
        ColliderProxy* b = comesFirst ? &other : &looking;
        pairs.push_back({std::uint64_t{a->serial} << 32 | b->serial, {a}, {b}});
    });
}

void TriggerContacts::MergePairs() {
    std::ranges::sort(pairs, {}, &Pair::key);
    std::size_t kept = 0;
    for (const Pair& pair : pairs) {
        // Only the old entry knows which sides have entered, so it is the one kept, whichever way
        // the sort left the two.
        if (kept > 0 && pairs[kept - 1].key == pair.key) {
            // One is from the last step, and one from this.
            if (!pair.isTouching) pairs[kept - 1] = pair;
            pairs[kept - 1].isTouching = true;
        } else {
            pairs[kept++] = pair;
        }
    }
    pairs.resize(kept);
}

void TriggerContacts::Report(Pair& pair) {
    // A listener earlier in this step may have switched a collider off: it then touches nothing more.
    pair.isTouching = pair.isTouching && pair.a.proxy->isEnabled && pair.b.proxy->isEnabled;
    Report(pair.a, pair.b, pair.isTouching);
    // Reads pair.isTouching afresh: if the first call led to Forget, both sides have exited by
    // now, and this call returns before it uses a proxy.
    Report(pair.b, pair.a, pair.isTouching);
}

void TriggerContacts::Report(Side& own, const Side& other, bool isTouching) {
    // Changed before the listener runs, so that a Forget from inside it does not tell the same
    // exit twice.
    const bool wasEntered = std::exchange(own.isEntered, isTouching);
    if (!wasEntered && !isTouching) return;
    const Hook hook = !isTouching  ? &TriggerListener::OnTriggerExit
                      : wasEntered ? &TriggerListener::OnTriggerStay
                                   : &TriggerListener::OnTriggerEnter;
    Tell(*own.proxy, hook, other.proxy->collider);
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
        if (pair.a.proxy != &collider && pair.b.proxy != &collider) continue;
        // The exits go out now, while both proxies still exist, and the next Step erases the pair.
        pair.isTouching = false;
        Report(pair);
    }
}

}  // namespace reef
