#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

// Finds what a script names. What is not there at the moment throws `NotYet`; what cannot be, a `StepFailure`.

namespace reef::playtest {

/// The objects called "Name", or for "Panel/Name" those anywhere below a "Panel". Active ones come first.
std::vector<Ref<GameObject>> ObjectsNamed(std::string_view path);
bool IsActiveObject(std::string_view path);

const TypeInfo& TypeNamed(std::string_view name);

/// `Type.path.of.fields` or `Type@"Object".path.of.fields`.
struct FieldPath {
    const TypeInfo* type = nullptr;
    /// When empty, the first active component of the type is meant.
    std::string object;
    std::vector<std::string> fields;

    static FieldPath Parse(std::string_view word);

    /// What the path ends at; without any fields, a reference to the component.
    Value Find() const;
};

}  // namespace reef::playtest
