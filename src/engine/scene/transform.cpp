/*
 * Keeps the local pose as the truth and works out the world pose only when it is read. Setters in
 * world space convert to local values through the parent; a change then runs through `Moved()`,
 * which marks the subtree stale and tells the watchers. The next read calls `Refresh()`, which
 * asks the parent first. `Attach()` changes just the links, while `SetParent()` adds the checks,
 * the kept pose and the hooks.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/scene/service.h"
#include "engine/scene/stage.h"

namespace reef {

REGISTER(Transform)

namespace {

/// An axis that is scaled to nothing gives 0.
Vector3 Unscaled(Vector3 v, Vector3 scale) { return {Ratio(v.x, scale.x), Ratio(v.y, scale.y), Ratio(v.z, scale.z)}; }

}  // namespace

void Transform::SetLocalPosition(Vector3 position) {
    // Compares the old value with the new, so setting the same position again disturbs no watcher.
    if (std::exchange(local.position, position) != position) Moved();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (local.rotation == rotation) return;
    // Keeps the products made by repeated `Rotate()` calls from drifting away from unit length.
    local.rotation = glm::normalize(rotation);
    Moved();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(local.scale, scale) != scale) Moved();
}

void Transform::SetPosition(Vector3 position) {
    // Below an unrotated parent at x = 10 with scale 2, the world position x = 14 becomes the
    // local x = 2.
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent_ ? Inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::Translate(Vector3 offset, Space space) {
    // The offset is turned but not scaled: it stays in world units even below a scaled parent.
    SetPosition(position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 degrees, Space space) {
    if (space == Space::Self) {
        SetLocalRotation(local.rotation * Euler(degrees));
    } else {
        SetRotation(Euler(degrees) * rotation());
    }
}

void Transform::LookAt(Vector3 point, Vector3 up) {
    const Vector3 direction = Normalized(point - position());
    if (direction != Vector3(0)) SetRotation(LookRotation(direction, up));
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return Unscaled(InverseTransformDirection(point - position()), worldScale());
}

Transform& Transform::root() { return parent_ ? parent_->root() : *this; }

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    if (isDying || parent.Get() == parent_) return;
    if (parent && parent->IsChildOf(*this)) throw std::invalid_argument("an object cannot be put below itself");

    // A copy, since `Attach()` makes the cached pose stale.
    const Pose before = World();
    // Only the home of a root counts. It is copied while the old root can still be reached, so
    // that an object that becomes top-level stays in its former home.
    Stage::SetHome(gameObject(), Stage::HomeOf(gameObject()));
    Attach(parent.Get());
    if (keep == Keep::WorldPose) {
        SetPosition(before.position);
        SetRotation(before.rotation);
        SetLocalScale(parent_ ? Unscaled(before.scale, parent_->worldScale()) : before.scale);
    }

    Service<Stage>().RefreshActivity(gameObject());
    // Collected as refs after the activity hooks have run, since any hook may destroy some of
    // them.
    for (const Ref<Component>& component : GetComponentsInChildren<Component>(Inactive::Include)) {
        if (component && component->wasCreated) Guarded(*component, [&] { component->HierarchyChanged(); });
    }
}

void Transform::Attach(Transform* newParent) {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    // Needed even though the local pose is the same: the world pose now follows from another
    // parent.
    Moved();
}

bool Transform::IsChildOf(const Transform& other) const {
    return this == &other || (parent_ && parent_->IsChildOf(other));
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : children_) {
        if (child->gameObject().name != path.substr(0, slash)) continue;
        // The first child with a matching name decides; later ones of the same name are not tried.
        return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

int Transform::siblingIndex() const {
    return parent_ ? static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // It has left the list already, so of 3 siblings 2 remain, and an index of 9 becomes 2, the
    // last place.
    siblings.insert(siblings.begin() + Clamp(index, 0, parent_->childCount()), this);
}

void Transform::Refresh() const {
    world = local;
    if (parent_) {
        const Pose& above = parent_->World();
        world = {parent_->TransformPoint(local.position), above.rotation * local.rotation, above.scale * local.scale};
    }
    isStale = false;
}

void Transform::Moved() {
    // If it is stale already, so is all below, and the watchers have been told: several moves with
    // no read between them reach a watcher once. This holds because a child's `Refresh()` freshens
    // its parents first.
    if (std::exchange(isStale, true)) return;
    for (Component* watcher : watchers) watcher->TransformMoved();
    for (Transform* child : children_) child->Moved();
}

}  // namespace reef
