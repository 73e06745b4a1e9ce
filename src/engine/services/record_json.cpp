#include "engine/services/record_json.h"

#include "engine/base/format.h"
#include "engine/scene/asset.h"

namespace reef {
namespace {

using Kind = ValueType::Kind;

/// The kind of a value, or of what its lists and maps hold in the end.
Kind InnerKind(const ValueType& type) { return type.element ? InnerKind(*type.element) : type.kind; }

bool IsWritten(const FieldInfo& field) {
    if (field.role != FieldInfo::Role::Stored) return false;
    const Kind kind = InnerKind(*field.type);
    return kind != Kind::Reference && kind != Kind::Event && kind != Kind::Opaque;
}

bool IsRead(const FieldInfo& field) { return IsWritten(field) && InnerKind(*field.type) != Kind::Asset; }

Value ElementOf(const Value& list, std::size_t index) { return {list.type->at(list.data, index), list.type->element}; }

Value EntryOf(const Value& map, const std::string& key) { return {map.type->entry(map.data, key), map.type->element}; }

Json WriteFields(const TypeInfo& type, void* self) {
    Json::Object members;
    type.ForEachField(self, [&](const FieldInfo& field, const Value& value) {
        if (IsWritten(field)) members.emplace_back(field.name, ValueToJson(value));
    });
    return members;
}

Json WriteList(const Value& list) {
    Json::Array elements;
    for (std::size_t i = 0; i < list.type->size(list.data); ++i) elements.push_back(ValueToJson(ElementOf(list, i)));
    return elements;
}

Json WriteMap(const Value& map) {
    Json::Object members;
    for (const std::string& key : map.type->keys(map.data)) members.emplace_back(key, ValueToJson(EntryOf(map, key)));
    return members;
}

const Json& MemberFor(const Json& object, std::string_view name) {
    if (object.Has(name)) return object[name];
    const std::string lowerName = ToLower(name);
    for (const auto& [key, member] : object.members()) {
        if (ToLower(key) == lowerName) return member;
    }
    return object[name];
}

bool ReadFields(const Json& json, const TypeInfo& type, void* self) {
    bool fits = json.isObject();
    type.ForEachField(self, [&](const FieldInfo& field, const Value& value) {
        const Json& member = MemberFor(json, field.name);
        if (IsRead(field) && !member.isNull()) fits &= ReadJsonValue(member, value);
    });
    return fits;
}

bool ReadList(const Json& json, const Value& list) {
    if (!json.isArray()) return false;
    list.type->resize(list.data, 0);
    list.type->resize(list.data, json.elements().size());
    bool fits = true;
    for (std::size_t i = 0; i < json.elements().size(); ++i)
        fits &= ReadJsonValue(json.elements()[i], ElementOf(list, i));
    return fits;
}

bool ReadMap(const Json& json, const Value& map) {
    bool fits = json.isObject();
    for (const auto& [key, member] : json.members()) fits &= ReadJsonValue(member, EntryOf(map, key));
    return fits;
}

bool ReadOptional(const Json& json, const Value& optional) {
    const std::size_t sizeBefore = optional.type->size(optional.data);
    optional.type->resize(optional.data, 1);
    if (ReadJsonValue(json, ElementOf(optional, 0))) return true;
    optional.type->resize(optional.data, sizeBefore);
    return false;
}

bool ReadString(const Json& json, std::string& text) {
    if (json.isArray() || json.isObject()) return false;
    text = json.ToText();
    return true;
}

bool ReadInteger(const Json& json, const Value& value) {
    const std::optional<std::int64_t> number = json.ToInt64();
    return number && value.type->setInteger(value.data, *number);
}

template <class T>
bool Assign(const Value& value, const std::optional<T>& parsed) {
    if (parsed) value.As<T>() = *parsed;
    return parsed.has_value();
}

}  // namespace

Json ValueToJson(const Value& value) {
    switch (value.type->kind) {
        case Kind::Bool: return value.As<bool>();
        case Kind::Integer:
        case Kind::Enum: return value.type->getInteger(value.data);
        case Kind::Float: return value.As<float>();
        case Kind::Double: return value.As<double>();
        case Kind::String: return value.As<std::string>();
        case Kind::Record: return WriteFields(value.type->described(), value.data);
        case Kind::List: return WriteList(value);
        case Kind::Map: return WriteMap(value);
        case Kind::Optional: return value.type->size(value.data) > 0 ? ValueToJson(ElementOf(value, 0)) : Json();
        case Kind::Asset: return value.As<AnyAssetRef>() ? Json(value.As<AnyAssetRef>().asset()->name) : Json();
        default: return {};
    }
}

bool ReadJsonValue(const Json& json, const Value& value) {
    switch (value.type->kind) {
        case Kind::Bool: return Assign(value, json.ToBool());
        case Kind::Integer:
        case Kind::Enum: return ReadInteger(json, value);
        case Kind::Float: return Assign(value, ParseFloat(json.ToText()));
        case Kind::Double: return Assign(value, json.ToDouble());
        case Kind::String: return ReadString(json, value.As<std::string>());
        case Kind::Record: return ReadFields(json, value.type->described(), value.data);
        case Kind::List: return ReadList(json, value);
        case Kind::Map: return ReadMap(json, value);
        case Kind::Optional: return ReadOptional(json, value);
        default: return false;
    }
}

Json detail::DescribedToJson(const Described& described) {
    const TypeInfo& type = described.typeInfo();
    return WriteFields(type, type.fromDescribed(const_cast<Described&>(described)));
}

bool detail::ReadJsonDescribed(const Json& json, Described& described) {
    const TypeInfo& type = described.typeInfo();
    return ReadFields(json, type, type.fromDescribed(described));
}

}  // namespace reef
