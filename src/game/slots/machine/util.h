#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"

namespace reef {

class ParticleSystem;

/// The small tools that the machines and their screens share.
struct Util {
    /// A step that shows nothing and only times its callbacks. It lasts at least 0.01 s, and ends with `owner`.
    static reef::Tween Tween(Component& owner, float duration, reef::Tween::Callback onStart = {},
                             reef::Tween::Callback onComplete = {});
    /// A sequence that begins with such a step.
    static reef::Sequence Sequence(Component& owner, float duration, reef::Tween::Callback onStart = {},
                                   reef::Tween::Callback onComplete = {});

    /// Reads "1,2,3", which may end in a comma. Nothing when any part is not a whole number.
    static std::optional<std::vector<int>> StringToInts(std::string_view text);
    /// 0 to `length` - 1, shuffled.
    static std::vector<int> GetRandomizedIndexes(int length);

    /// A burst, after which the system's own emission is off. Does nothing without a system.
    static void Emit(Ref<ParticleSystem> particles, int amount);

    /// At once; given a `T`, only the children that carry one.
    template <class T = Transform>
    static void DestroyChildren(const SceneEntity& parent) {
        for (int i = parent.transform().childCount() - 1; i >= 0; --i) {
            const Transform& child = parent.transform().child(i);
            if (child.GetComponent<T>()) DestroyNow(child.gameObject());
        }
    }

    /// An active copy under `parent`, with the original's local pose or else at `localPosition`.
    template <class T>
    static T& InstantiateAt(Ref<T> original, Ref<Transform> parent, std::optional<Vector3> localPosition = {}) {
        T& copy = *Instantiate(original, {.parent = parent});
        copy.gameObject().SetActive(true);
        if (localPosition) copy.transform().SetLocalPosition(*localPosition);
        return copy;
    }
    /// The same, standing where `target` stands in the world.
    template <class T>
    static T& InstantiateAt(Ref<T> original, Ref<Transform> parent, const Transform& target) {
        T& copy = InstantiateAt(original, parent);
        copy.transform().SetPosition(target.position());
        return copy;
    }
};

/// Adds a step such as `Util::Tween` makes to a sequence: after its content, or together with it.
struct Extension {
    static Sequence Append(const Sequence& sequence, Component& owner, float duration, Tween::Callback onStart = {},
                           Tween::Callback onComplete = {}) {
        return sequence.Append(Util::Tween(owner, duration, std::move(onStart), std::move(onComplete)));
    }
    static Sequence Join(const Sequence& sequence, Component& owner, float duration, Tween::Callback onStart = {},
                         Tween::Callback onComplete = {}) {
        return sequence.Join(Util::Tween(owner, duration, std::move(onStart), std::move(onComplete)));
    }
};

}  // namespace reef
