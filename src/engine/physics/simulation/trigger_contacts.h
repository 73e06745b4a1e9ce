#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/simulation/collider_index.h"

namespace reef {

/// Finds what the triggers touch, and reports how that changes from step to step. It looks around every trigger, and
/// around the bodies that somebody listens to.
class TriggerContacts {
public:
    explicit TriggerContacts(const ColliderIndex& index) : index(index) {}

    void Step();
    /// Ends the contacts of a collider that is being destroyed, while the other side can still look at it.
    void Forget(ColliderProxy& collider);

private:
    using Hook = void (TriggerListener::*)(Collider&);

    struct Side {
        ColliderProxy* proxy;
        /// Its listeners have heard the enter, and not yet the exit.
        bool isEntered = false;
    };

    /// Both colliders are alive for as long as it is touching or entered.
    struct Pair {
        std::uint64_t key;
        Side a;
        Side b;
        bool isTouching = true;
    };

    static bool LooksAround(ColliderProxy& collider);
    void FindPairsAround(ColliderProxy& looking);
    void MergePairs();
    static void Report(Pair& pair);
    static void Report(Side& own, const Side& other, bool isTouching);
    static void Tell(ColliderProxy& own, Hook hook, Collider& other);

    const ColliderIndex& index;
    /// In the order of their keys.
    std::vector<Pair> pairs;
};

}  // namespace reef
