#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/ref.h"
#include "engine/scene/type_info.h"

// Reaches fields and operations by name, for animation, messages and tools.

namespace reef {

/// Follows a path such as "gameInfo.balance", "reels.0.index" or "objectives.count" through records, lists,
/// maps, references and assets. Empty when it leads through an empty reference or past the end of a list.
/// Throws for a name that its type does not have.
Value FindValue(Described& root, std::string_view path);
Value FindValue(const Value& root, std::string_view path);

/// For people to read: numbers plainly, enumerations by name, references by their object's name or as "none".
std::string ToText(const Value& value);
/// Of a number, an enumeration or a bool.
std::optional<double> ToNumber(const Value& value);

/// `value` as one of type `wanted`: itself, a number as another kind of number or as an enumeration, or a
/// reference as one to the wanted component of the same object. Empty when it cannot be.
Value Convert(const Value& value, const ValueType& wanted);

/// Calls the first operation of that name to which the arguments convert. Returns whether there was one.
bool CallOperation(Described& target, std::string_view name, std::span<const Value> arguments = {});
/// The same with each argument written as in a scene file. Throws when no operation fits.
void CallOperationWithText(Described& target, std::string_view name, std::span<const std::string> arguments);

}  // namespace reef
