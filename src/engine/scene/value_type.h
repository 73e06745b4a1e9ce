/*
 * Builds, at compile time, a constant table for a C++ type that tells generic code its kind and
 * how to create, copy, measure and reach into its values through untyped pointers. `kValueType<T>`
 * calls `MakeValueType`, which fills in creation and assignment and leaves the rest to the
 * `Classify` overload that fits. Element types are linked by the address of their own
 * `kValueType`, so nested containers need no extra code. `ValueOf` and `ValueHolding` pair such a
 * table with data.
 */
#pragma once

#include <array>
#include <type_traits>
#include <utility>

#include "engine/base/curve.h"
#include "engine/base/geometry.h"
#include "engine/base/random.h"
#include "engine/scene/ref.h"
#include "engine/scene/type_info.h"

// Works out the `ValueType` of any C++ type.

namespace reef {

template <class T>
class AssetRef;
template <class... Args>
class Event;

/// The descriptions of the types of engine/base, which know nothing of descriptions themselves.
const TypeInfo& DescriptionOf(const Vector2*);
const TypeInfo& DescriptionOf(const Vector3*);
const TypeInfo& DescriptionOf(const Vector4*);
const TypeInfo& DescriptionOf(const Rect*);
const TypeInfo& DescriptionOf(const Bounds*);
const TypeInfo& DescriptionOf(const Color*);
const TypeInfo& DescriptionOf(const Curve*);
const TypeInfo& DescriptionOf(const Curve::Key*);
const TypeInfo& DescriptionOf(const Gradient*);
const TypeInfo& DescriptionOf(const Gradient::Key*);
const TypeInfo& DescriptionOf(const RangedFloat*);
const TypeInfo& DescriptionOf(const RangedInt*);

/// A class with a `DESCRIBE` of its own.
template <class T>
concept DescribedClass = std::is_same_v<T, typename T::DescribedType>;

namespace detail {

template <class T>
constexpr ValueType MakeValueType();

}  // namespace detail

template <class T>
inline constexpr ValueType kValueType = detail::MakeValueType<T>();

// References and const are stripped first, so the arguments of `Event<const std::string&,
// ShowResult>` are described as `std::string` and `ShowResult`.
template <class... Types>
inline constexpr std::array<const ValueType*, sizeof...(Types)> kValueTypes{&kValueType<std::remove_cvref_t<Types>>...};

/// A view of a variable.
template <class T>
Value ValueOf(T& variable) {
    // The view owns nothing, so the variable must outlive it. It also drops const: a view of a
    // const variable is for reading only.
    return {const_cast<std::remove_const_t<T>*>(&variable), &kValueType<std::remove_const_t<T>>};
}

/// A value that keeps its own copy.
template <class T>
Value ValueHolding(T value) {
    auto storage = std::make_shared<T>(std::move(value));
    return {storage.get(), &kValueType<T>, storage};
}

namespace detail {

inline constexpr int kFirstEnumerator = -1;
inline constexpr int kEnumeratorRange = 160;

template <auto... Values>
const char* Spelling() {
    // The text lists the template arguments: named enumerators by name, other values as casts of a
    // number.
    return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
const char* SpellValues(std::integer_sequence<int, Offsets...>) {
    return Spelling<static_cast<E>(Offsets + kFirstEnumerator)...>();
}

}  // namespace detail

/// Enumerations need no description: the compiler spells out the names of the values from -1 to 158.
template <class E>
const std::vector<Enumerator>& EnumeratorsOf() {
    // A scoped enumeration has a fixed underlying type, so a number without a name can be cast to
    // it, as `SpellValues` does for the unused numbers in its range.
    static_assert(!std::is_convertible_v<E, int>, "described enumerations are `enum class`");
    static const auto enumerators = ParseEnumerators(
        detail::SpellValues<E>(std::make_integer_sequence<int, detail::kEnumeratorRange>()), detail::kFirstEnumerator);
    return enumerators;
}

/// The name of a value, or its number when it has none.
std::string EnumName(const std::vector<Enumerator>& enumerators, int value);
template <class E>
std::string EnumName(E value) {
    return EnumName(EnumeratorsOf<E>(), static_cast<int>(value));
}

namespace detail {

using Kind = ValueType::Kind;

template <class T>
constexpr void AddIntegerAccess(ValueType& type) {
    type.getInteger = [](const void* data) { return static_cast<std::int64_t>(*static_cast<const T*>(data)); };
    type.setInteger = [](void* data, std::int64_t number) {
        // Casts there and back to see whether the number survives: 300 becomes 44 in a
        // `std::uint8_t`, so the call gives false and leaves the variable as it was. For an
        // enumeration this tests the underlying type, not whether the value has a name.
        const bool fits = static_cast<std::int64_t>(static_cast<T>(number)) == number;
        if (fits) *static_cast<T*>(data) = static_cast<T>(number);
        return fits;
    };
}

// The order of the tests matters. `bool` is integral too, and `std::string` can be resized and
// indexed, so both are picked out before a broader test would claim them. A type that passes no
// test keeps the kind a new `ValueType` starts with; `std::vector<bool>` is one, as its elements
// have no address.
template <class T>
constexpr void Classify(ValueType& type, T*) {
    if constexpr (std::is_same_v<T, bool>) {
        type.kind = Kind::Bool;
    } else if constexpr (std::is_integral_v<T>) {
        type.kind = Kind::Integer;
        AddIntegerAccess<T>(type);
    } else if constexpr (std::is_floating_point_v<T>) {
        type.kind = std::is_same_v<T, float> ? Kind::Float : Kind::Double;
    } else if constexpr (std::is_same_v<T, std::string>) {
        type.kind = Kind::String;
    } else if constexpr (std::is_enum_v<T>) {
        type.kind = Kind::Enum;
        type.enumerators = &EnumeratorsOf<T>;
        AddIntegerAccess<T>(type);
    } else if constexpr (DescribedClass<T> && !std::is_base_of_v<Entity, T>) {
        type.kind = Kind::Record;
        type.described = &T::StaticTypeInfo;
    } else if constexpr (requires(T * value) { DescriptionOf(value); }) {
        type.kind = Kind::Record;
        type.described = []() -> const TypeInfo& { return DescriptionOf(static_cast<T*>(nullptr)); };
    } else if constexpr (requires(T & map) { map[std::string()]; }) {
        type.kind = Kind::Map;
        type.element = &kValueType<typename T::mapped_type>;
        type.size = [](const void* map) { return static_cast<const T*>(map)->size(); };
        // Indexing inserts a default value under a missing key, so asking for an entry creates it.
        type.entry = [](void* map, const std::string& key) -> void* { return &(*static_cast<T*>(map))[key]; };
        type.keys = [](const void* map) {
            std::vector<std::string> keys;
            for (const auto& entry : *static_cast<const T*>(map)) keys.push_back(entry.first);
            return keys;
        };
    } else if constexpr (requires(T & list) { list.resize(0), &list[0]; }) {
        type.kind = Kind::List;
        type.element = &kValueType<typename T::value_type>;
        type.size = [](const void* list) { return static_cast<const T*>(list)->size(); };
        type.resize = [](void* list, std::size_t size) { static_cast<T*>(list)->resize(size); };
        // There is no bounds check: the list must be long enough already, and a later `resize` may
        // move the element this address points to.
        type.at = [](void* list, std::size_t index) -> void* { return &(*static_cast<T*>(list))[index]; };
    }
}

template <class T>
constexpr void Classify(ValueType& type, std::optional<T>*) {
    using Optional = std::optional<T>;
    // An optional poses as a list of at most one element: `size` gives 0 or 1, and `at` ignores
    // its index but needs a value to be there.
    type.kind = Kind::Optional;
    type.element = &kValueType<T>;
    type.size = [](const void* data) -> std::size_t { return static_cast<const Optional*>(data)->has_value(); };
    type.at = [](void* data, std::size_t) -> void* { return &**static_cast<Optional*>(data); };
    type.resize = [](void* data, std::size_t size) {
        auto& optional = *static_cast<Optional*>(data);
        if (size == 0) optional.reset();
        // A value already present is kept, and any size above 0 means one: a resize to 3 gives a
        // single `T`.
        if (size > 0 && !optional) optional = T();
    };
}

// An "incomplete type" error in these two means that the file with the REGISTER must include T's header.
template <class T>
constexpr void Classify(ValueType& type, Ref<T>*) {
    type.kind = Kind::Reference;
    if constexpr (std::is_base_of_v<Entity, T>) type.described = &T::StaticTypeInfo;
}

template <class T>
constexpr void Classify(ValueType& type, AssetRef<T>*) {
    type.kind = Kind::Asset;
    type.described = &T::StaticTypeInfo;
}

template <class... Args>
constexpr void Classify(ValueType& type, Event<Args...>*) {
    type.kind = Kind::Event;
    type.arguments = kValueTypes<Args...>;
}

template <class T>
constexpr ValueType MakeValueType() {
    ValueType type;
    if constexpr (std::is_default_constructible_v<T>) {
        type.make = []() -> std::shared_ptr<void> {
            return {new T(), +[](void* data) { delete static_cast<T*>(data); }};
        };
    }
    if constexpr (std::is_copy_assignable_v<T>) {
        type.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    }
    // The null pointer carries the type alone. Overload resolution prefers the specialised forms
    // for optionals, refs, asset refs and events to the general one.
    Classify(type, static_cast<T*>(nullptr));
    return type;
}

}  // namespace detail
}  // namespace reef
