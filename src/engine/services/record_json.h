#pragma once

#include "engine/scene/value_type.h"
#include "engine/services/json.h"

// The JSON of described records, assets and components: an object of their FIELDS, by name and in order.

namespace reef {

Json ValueToJson(const Value& value);
bool ReadJsonValue(const Json& json, const Value& value);

namespace detail {

Json DescribedToJson(const Described& described);
bool ReadJsonDescribed(const Json& json, Described& described);

}  // namespace detail

/// Enumerations are written as numbers and assets by name. Events and references to objects are left out.
template <class T>
Json ToJson(const T& record) {
    if constexpr (std::is_base_of_v<Described, T>) {
        return detail::DescribedToJson(record);
    } else {
        return ValueToJson(ValueOf(record));
    }
}

/// Overwrites the fields that `json` names, whatever the case of the letters; the rest, and all assets and
/// references, stay. Returns false when it, or a value in it, is of the wrong kind: that value is passed over.
template <class T>
bool ReadJson(const Json& json, T& record) {
    if constexpr (std::is_base_of_v<Described, T>) {
        return detail::ReadJsonDescribed(json, record);
    } else {
        return ReadJsonValue(json, ValueOf(record));
    }
}

}  // namespace reef
