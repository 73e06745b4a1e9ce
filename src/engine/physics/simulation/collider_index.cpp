/*
 * Keeps the enabled colliders in one bounding volume tree per layer, and clips rays to boxes.
 * Add() and NoteMove() only queue a proxy; Refresh() later updates it and lets Place() fit it into
 * its tree, so the trees show the latest moves only after a Refresh().
 */
#include "engine/physics/simulation/collider_index.h"

#include <algorithm>

#include "engine/physics/simulation/bullet_math.h"

namespace reef {
namespace {

/// How far a collider moves before the tree has to change.
constexpr float kSlack = 1;
/// A clipped ray starts and ends this far outside the box, clear of a shape that fills it.
constexpr float kClipMargin = 0.05f;

}  // namespace

void ColliderIndex::Add(ColliderProxy& proxy) {
    // Given once and kept, so a collider that is enabled again returns to its old place in the
    // order.
    if (proxy.serial == 0) proxy.serial = ++lastSerial;
    // Has to precede NoteMove(), which passes over disabled proxies.
    proxy.isEnabled = true;
    proxy.hasNewPlaceInTree = true;
    colliders_.push_back(&proxy);
    NoteMove(proxy);
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
    TakeOut(proxy);
    // The queue holds plain pointers, so a removed proxy must not stay in it.
    if (std::exchange(proxy.hasMoved, false)) std::erase(moved, &proxy);
    std::erase(colliders_, &proxy);
    proxy.isEnabled = false;
}

void ColliderIndex::NoteMove(ColliderProxy& proxy) {
    // The flag lets a proxy into the queue once, however often it moves before the next Refresh().
    if (proxy.isEnabled && !std::exchange(proxy.hasMoved, true)) moved.push_back(&proxy);
}

void ColliderIndex::Refresh() {
    for (ColliderProxy* proxy : moved) {
        proxy->hasMoved = false;
        proxy->Refresh(rules);
        Place(*proxy);
    }
    moved.clear();
}

void ColliderIndex::Place(ColliderProxy& proxy) {
    if (!proxy.shape() || !IsFinite(FromBullet(proxy.volume.Lengths()))) return TakeOut(proxy);
    // Its object has moved to another layer.
    if (proxy.leaf && proxy.treeLayer != (proxy.layer & 31)) TakeOut(proxy);
    // With a slack of 1, a collider from -0.5 to 0.5 gets a leaf from -1.5 to 1.5. Moved by 0.8 it
    // still fits; moved by 1.2 it reaches 1.7 and the tree is updated.
    if (proxy.leaf && proxy.leaf->volume.Contain(proxy.volume)) return;

    btDbvtVolume loose = proxy.volume;
    loose.Expand({kSlack, kSlack, kSlack});
    if (proxy.leaf) {
        trees[proxy.treeLayer].update(proxy.leaf, loose);
    } else {
        proxy.treeLayer = proxy.layer & 31;
        proxy.leaf = trees[proxy.treeLayer].insert(loose, &proxy);
    }
}

void ColliderIndex::TakeOut(ColliderProxy& proxy) {
    // Uses the remembered layer, as the proxy's own may have changed since it was inserted.
    if (proxy.leaf) trees[proxy.treeLayer].remove(std::exchange(proxy.leaf, nullptr));
}

std::optional<ColliderIndex::Span> ColliderIndex::Clip(const Ray& ray, float length, const btDbvtVolume& box) {
    Span span{0, length};
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = box.Mins()[axis] - kClipMargin - ray.origin[axis];
        const float toMax = box.Maxs()[axis] + kClipMargin - ray.origin[axis];
        // A ray parallel to these two sides never crosses them: it is between them all the way or
        // misses. Dividing by 0 could give NaN.
        if (ray.direction[axis] == 0) {
            if (toMin > 0 || toMax < 0) return std::nullopt;
            continue;
        }
        const float a = toMin / ray.direction[axis];
        const float b = toMax / ray.direction[axis];
        // Narrows the span to what lies between both sides on each axis so far. From 0 along X, a
        // box from 10 to 12 leaves 9.95 to 12.05.
        span = {std::max(span.from, std::min(a, b)), std::min(span.to, std::max(a, b))};
    }
    // An empty span means that the ray passes by, ends before the box or starts beyond it.
    return span.from < span.to ? std::optional(span) : std::nullopt;
}

}  // namespace reef
