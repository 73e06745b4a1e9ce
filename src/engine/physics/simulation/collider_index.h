#pragma once

#include <array>
#include <bit>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/physics_rules.h"
#include "engine/physics/simulation/collider_proxy.h"

namespace reef {

/// The enabled colliders, in a tree of boxes for each layer, so that a question about some layers never looks at the
/// many colliders of another. It catches up with their transforms only when asked to, and its boxes are loose, so
/// that a collider that swims along costs little more than its own bounds.
class ColliderIndex {
public:
    /// A stretch of a ray, as distances along it.
    struct Span {
        float from;
        float to;
    };

    explicit ColliderIndex(const PhysicsRules& rules) : rules(rules) {}

    void Add(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    void NoteMove(ColliderProxy& proxy);
    void Refresh();

    std::span<ColliderProxy* const> colliders() const { return colliders_; }

    /// Visits the colliders of those layers whose bounds overlap the volume.
    template <class Visit>
    void ForEachIn(const btDbvtVolume& volume, LayerMask layers, Visit visit) const {
        ForEachTree(layers, [&](const btDbvt& tree) {
            Walk(
                tree.m_root, [&](const btDbvtVolume& box) { return Intersect(box, volume); },
                [&](ColliderProxy& proxy) {
                    if (Intersect(proxy.volume, volume)) visit(proxy);
                });
        });
    }

    /// Visits the colliders of those layers whose bounds a ray of unit direction crosses, each with the stretch that
    /// lies within them. The visitor may shorten `length`.
    template <class Visit>
    void ForEachAlong(const Ray& ray, const float& length, LayerMask layers, Visit visit) const {
        ForEachTree(layers, [&](const btDbvt& tree) {
            Walk(
                tree.m_root, [&](const btDbvtVolume& box) { return Clip(ray, length, box).has_value(); },
                [&](ColliderProxy& proxy) {
                    if (const auto span = Clip(ray, length, proxy.volume)) visit(proxy, *span);
                });
        });
    }

private:
    static std::optional<Span> Clip(const Ray& ray, float length, const btDbvtVolume& box);

    template <class Test, class Visit>
    static void Walk(const btDbvtNode* node, const Test& test, const Visit& visit) {
        for (; node && test(node->volume); node = node->childs[1]) {
            if (node->isleaf()) return visit(*static_cast<ColliderProxy*>(node->data));
            Walk(node->childs[0], test, visit);
        }
    }

    void Place(ColliderProxy& proxy);
    void TakeOut(ColliderProxy& proxy);

    template <class Action>
    void ForEachTree(LayerMask layers, Action action) const {
        for (std::uint32_t left = layers.bits; left != 0; left &= left - 1) {
            const btDbvt& tree = trees[std::countr_zero(left)];
            if (tree.m_root) action(tree);
        }
    }

    const PhysicsRules& rules;
    std::array<btDbvt, 32> trees;
    std::vector<ColliderProxy*> colliders_;
    std::vector<ColliderProxy*> moved;
    unsigned lastSerial = 0;
};

}  // namespace reef
