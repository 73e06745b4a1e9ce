#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/type_info.h"

namespace reef {

/// An instance of a described type, seen as that type or as one of its bases.
struct Instance {
    const TypeInfo* type = nullptr;
    void* self = nullptr;

    static Instance Of(Described& described) {
        return {&described.typeInfo(), described.typeInfo().fromDescribed(described)};
    }
    static Instance OfRecord(const Value& record) { return {&record.type->described(), record.data}; }

    explicit operator bool() const { return type != nullptr; }
    Instance AsBase() const { return type->base ? Instance{type->base, type->toBase(self)} : Instance{}; }
    /// `ancestor` is its type or one of the bases.
    Instance As(const TypeInfo& ancestor) const { return type == &ancestor ? *this : AsBase().As(ancestor); }
};

struct FoundField {
    const FieldInfo* field = nullptr;
    void* self = nullptr;
};

/// Its own or an inherited one.
inline FoundField FindField(Instance instance, std::string_view name) {
    for (; instance; instance = instance.AsBase()) {
        for (const FieldInfo& field : instance.type->fields) {
            if (field.name == name) return {&field, instance.self};
        }
    }
    return {};
}

struct FoundOperation {
    /// The one that lists it.
    const TypeInfo* type;
    const OperationInfo* operation;

    void Invoke(Described& target, void* const* arguments) const {
        operation->invoke(Instance::Of(target).As(*type).self, arguments);
    }

    void Invoke(Described& target, std::span<const Value> arguments) const {
        std::vector<void*> pointers;
        for (const Value& argument : arguments) pointers.push_back(argument.data);
        Invoke(target, pointers.data());
    }
};

/// Every form of that name, a subclass's before its base's.
inline std::vector<FoundOperation> FindOperations(const TypeInfo& type, std::string_view name) {
    std::vector<FoundOperation> found;
    for (const TypeInfo* owner = &type; owner; owner = owner->base) {
        for (const OperationInfo& operation : owner->operations) {
            if (operation.name == name) found.push_back({owner, &operation});
        }
    }
    return found;
}

/// A new value of that type, as its constructor leaves it.
inline Value MakeValue(const ValueType& type) {
    if (!type.make) throw std::logic_error("a value of this type cannot be made from data");
    const std::shared_ptr<void> storage = type.make();
    return {storage.get(), &type, storage};
}

}  // namespace reef
