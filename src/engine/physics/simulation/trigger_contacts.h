#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/simulation/collider_index.h"

namespace reef {

/// Finds what the triggers touch, and reports how that changes from step to step. It looks only around the colliders
/// that somebody listens to.
class TriggerContacts {
public:
    explicit TriggerContacts(const ColliderIndex& index) : index(index) {}

    void Step();
    /// Ends the contacts of a collider that is being destroyed, while the other side can still look at it.
    void Forget(ColliderProxy& collider);

private:
    using Hook = void (TriggerListener::*)(Collider&);

    struct Pair {
        std::uint64_t key;
        /// Both are alive for as long as the pair is touching or entered.
        ColliderProxy* a;
        ColliderProxy* b;
        bool isTouching;
        /// Its listeners have heard the enter, and not yet the exit.
        bool isEntered;
    };

    void FindPairsAround(ColliderProxy& listening);
    void MergePairs();
    static void Report(Pair& pair);
    static void Tell(ColliderProxy& own, Hook hook, Collider& other);

    const ColliderIndex& index;
    /// In the order of their keys.
    std::vector<Pair> pairs;
};

}  // namespace reef
