#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component_base.h"

namespace reef {

enum class Space { World, Self };
/// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// An object's place in space and in the tree. Every object has exactly one.
class Transform final : public Component {
public:
    Vector3 localPosition() const { return local.position; }
    Quaternion localRotation() const { return local.rotation; }
    Vector3 localEulerAngles() const { return EulerAngles(local.rotation); }
    Vector3 localScale() const { return local.scale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vector3 scale);

    Vector3 position() const { return World().position; }
    Quaternion rotation() const { return World().rotation; }
    Vector3 eulerAngles() const { return EulerAngles(rotation()); }
    /// The scales down the tree multiplied axis by axis: nothing shears.
    Vector3 worldScale() const { return World().scale; }
    Matrix4 localToWorld() const { return ComposeMatrix(position(), rotation(), worldScale()); }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Euler(degrees)); }

    Vector3 right() const { return rotation() * kRight; }
    Vector3 up() const { return rotation() * kUp; }
    Vector3 forward() const { return rotation() * kForward; }

    void Translate(Vector3 offset, Space space = Space::Self);
    void Rotate(Vector3 degrees, Space space = Space::Self);
    /// Does nothing for a point at its own position.
    void LookAt(Vector3 point, Vector3 up = kUp);

    Vector3 TransformPoint(Vector3 point) const { return position() + rotation() * (worldScale() * point); }
    Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 InverseTransformDirection(Vector3 direction) const { return Inverse(rotation()) * direction; }

    Ref<Transform> parent() const { return parent_; }
    Transform& root();
    /// An empty parent makes it a top-level object. Throws for a parent that lies below it.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPose);
    /// Also true for `other` itself.
    bool IsChildOf(const Transform& other) const;

    /// Do not hold on to it across anything that may add, move or remove a child.
    std::span<Transform* const> children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Throws for an index out of range.
    Transform& child(int index) const { return *children_.at(index); }
    /// The object at "Child/Grandchild", active or not.
    Ref<Transform> Find(std::string_view path) const;
    int siblingIndex() const;
    /// An index beyond the ends gives the first or the last place.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->childCount() : 0); }

    DESCRIBE(Transform,
             PROPERTIES(position, eulerAngles, localPosition, localEulerAngles, localScale, parent, childCount),
             OPERATIONS(SetPosition, SetEulerAngles, SetLocalPosition, SetLocalEulerAngles, SetLocalScale,
                        SetAsLastSibling))

private:
    friend class GameObject;
    friend class Stage;

    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1};
    };

    Transform() = default;

    const Pose& World() const {
        if (isStale) Refresh();
        return world;
    }
    void Refresh() const;
    void Moved();
    void Attach(Transform* newParent);

    Pose local;
    mutable Pose world;
    /// When it is, so is everything below it.
    mutable bool isStale = true;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::vector<Component*> watchers;
};

}  // namespace reef
