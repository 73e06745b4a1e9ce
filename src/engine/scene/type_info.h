#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the engine knows of types at run time. `DESCRIBE` (describe.h) fills it in; scene files, copying,
// messages, JSON, animation and playtest read it.

namespace reef {

class Asset;
class Component;
class Described;
struct TypeInfo;

struct Enumerator {
    std::string_view name;
    int value;
};

/// How to handle a value of one C++ type. There is one of these for each type: compare their addresses.
struct ValueType {
    enum class Kind {
        Bool,
        Integer,
        Float,
        Double,
        String,
        Enum,
        Record,
        List,
        Optional,
        Map,
        Reference,  ///< An `AnyRef`.
        Asset,      ///< An `AnyAssetRef`.
        Event,      ///< An `AnyEvent`.
        Opaque,
    };

    Kind kind = Kind::Opaque;
    /// Null for a type that cannot be made or copied.
    std::shared_ptr<void> (*make)() = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;

    /// Integer and Enum. Setting fails for a number that does not fit.
    std::int64_t (*getInteger)(const void*) = nullptr;
    bool (*setInteger)(void*, std::int64_t) = nullptr;
    const std::vector<Enumerator>& (*enumerators)() = nullptr;

    /// The Record itself, or what a Reference or an Asset points at (null for an interface).
    const TypeInfo& (*described)() = nullptr;

    /// List, Map, and Optional, which is handled as a list of at most one.
    const ValueType* element = nullptr;
    std::size_t (*size)(const void*) = nullptr;
    void (*resize)(void*, std::size_t) = nullptr;
    void* (*at)(void*, std::size_t) = nullptr;
    std::vector<std::string> (*keys)(const void*) = nullptr;
    /// Adds the entry when it is missing.
    void* (*entry)(void*, const std::string& key) = nullptr;

    /// What an Event passes to its listeners.
    std::span<const ValueType* const> arguments;
};

/// A value whose type is known only at run time: a view of somebody's variable, or its own `storage`.
struct Value {
    void* data = nullptr;
    const ValueType* type = nullptr;
    std::shared_ptr<void> storage;

    explicit operator bool() const { return data != nullptr; }

    /// Unchecked: look at `type` first.
    template <class T>
    T& As() const {
        return *static_cast<T*>(data);
    }
};

/// What data may write in a field beyond what its type allows. The bounds hold for every number within the value:
/// the field itself, the entries of a list, the parts of a record.
struct FieldLimits {
    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();
    /// The numbers within it come smallest first, as the two ends of a range do.
    bool ordered = false;
    /// A list that may not be empty.
    bool filled = false;
    /// The parts of a record that the bounds hold for, such as the width and height of a `Rect`; all when empty.
    std::vector<std::string_view> parts;

    FieldLimits& Between(double low, double high) {
        least = low;
        most = high;
        return *this;
    }
    template <class... Names>
    FieldLimits& Of(Names... names) {
        parts = {names...};
        return *this;
    }
    bool any() const { return ordered || filled || std::isfinite(least) || std::isfinite(most); }
};

struct FieldInfo {
    enum class Role {
        Stored,    ///< Read from data, copied, and written as JSON.
        State,     ///< Can be read and set by name, but is no part of data or of a copy.
        Property,  ///< Can only be read by name.
    };

    std::string_view name;
    Role role;
    const ValueType* type = nullptr;
    std::ptrdiff_t offset = 0;
    Value (*getter)(void* self) = nullptr;
    FieldLimits limits;

    /// The field within an instance of the type that lists it.
    Value In(void* self) const { return getter ? getter(self) : Value{static_cast<char*>(self) + offset, type}; }
};

/// Two fields of one type of which the first may not be above the second: the least and the greatest of a range, or
/// a value and its maximum. Both hold a number.
struct FieldOrder {
    std::string_view low;
    std::string_view high;
};

/// A whole number field that picks an entry of a list field of the same type; with an empty list it may only be 0.
struct FieldIndex {
    std::string_view index;
    std::string_view list;
};

struct OperationInfo {
    std::string_view name;
    std::span<const ValueType* const> parameters;
    /// `self` is an instance of the type that lists it, and each argument is exactly of its parameter's type.
    void (*invoke)(void* self, void* const* arguments);
};

struct TypeInfo {
    std::string_view name;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void* self) = nullptr;
    /// Its own only, without those of `base`.
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    /// Its own only, as `fields`.
    std::vector<FieldOrder> orders;
    std::vector<FieldIndex> indexes;

    /// For records that may be written as one word, as colours are. False for a bad one.
    bool (*parse)(void* self, std::string_view text) = nullptr;
    /// Whether a record written as a list must give every field, as vectors must.
    bool needsAllFields = false;

    /// Each is null where it does not apply.
    void* (*fromDescribed)(Described&) = nullptr;
    std::unique_ptr<Component> (*makeComponent)() = nullptr;
    std::shared_ptr<Asset> (*makeAsset)() = nullptr;
    std::shared_ptr<Asset> (*copyAsset)(const Asset&) = nullptr;
    /// For a component, one bit for each `Hook` that it overrides.
    unsigned hooks = 0;

    bool IsA(const TypeInfo& other) const {
        for (const TypeInfo* type = this; type; type = type->base) {
            if (type == &other) return true;
        }
        return false;
    }

    /// Visits every field of an instance but the properties, those of its bases first.
    void ForEachField(void* self, const std::function<void(const FieldInfo&, const Value&)>& visit) const;

    /// Visits every order that an instance breaks, those of its bases first, with the two numbers.
    void ForEachBrokenOrder(void* self,
                            const std::function<void(const FieldOrder&, double low, double high)>& visit) const;

    /// Visits every index that an instance has outside its list, those of its bases first, with its list's size.
    void ForEachBrokenIndex(
        void* self, const std::function<void(const FieldIndex&, long long index, std::size_t size)>& visit) const;

    /// Of the components and assets in the program.
    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();
    static bool Register(const TypeInfo& type);
};

/// Reads the enumerators out of the compiler's spelling of a list of values that starts at `first`.
std::vector<Enumerator> ParseEnumerators(std::string_view signature, int first);

}  // namespace reef
