#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace reef {

/// Follows the paths by which data names objects and components. Each throws when there is not exactly one.
struct ObjectFinder {
    std::vector<Ref<GameObject>> roots;
    /// By object and by the key that it was written under, such as "AudioSource#alarm".
    std::map<std::pair<const GameObject*, std::string>, Component*> written;

    /// The object or component of type `wanted` (null for any) at "path" or "path:Type", seen from `origin`.
    SceneEntity& Find(std::string_view reference, GameObject* origin, const TypeInfo* wanted) const;
    GameObject& FindObject(std::string_view path, GameObject* origin) const;
    /// The same, but it never looks above `origin`.
    static GameObject& FindBelow(std::string_view path, GameObject& origin);

private:
    GameObject* FindAround(std::string_view name, GameObject* origin) const;
    Component& ComponentCalled(const GameObject& object, const std::string& key) const;
};

}  // namespace reef
