/*
 * Walks described data by name and converts between its types. A path is split at its dots, and
 * each name is looked up in the value that the last one gave, in a way that depends on that
 * value's kind. Calls by name collect the operations of that name and try them until one accepts
 * the arguments, either converted from values or read from text. Throughout, an empty Value means
 * that there is nothing there or that a conversion failed, while a name that does not exist
 * throws.
 */
#include "engine/scene/inspect.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/scene/component.h"
#include "engine/scene/data_files.h"
#include "engine/scene/members.h"

namespace reef {

namespace {

using Kind = ValueType::Kind;

// The field may come from a base class. FindField therefore also gives the pointer adjusted to
// that base, and the field must be read through it, not through instance.self.
Value FieldOf(Instance instance, const std::string& name) {
    const auto [field, self] = FindField(instance, name);
    if (!field) throw std::invalid_argument(fmt::format("{} has no field {}", instance.type->name, name));
    return field->In(self);
}

// An empty reference ends here as an empty Value, without a check of the name.
Value FieldOf(Described* target, const std::string& name) {
    return target ? FieldOf(Instance::Of(*target), name) : Value{};
}

// Also serves optionals, which act as lists of no or one element.
Value ElementOf(const Value& list, std::size_t index) {
    return index < list.type->size(list.data) ? Value{list.type->at(list.data, index), list.type->element} : Value{};
}

Value CountOf(const Value& container) { return ValueHolding(static_cast<int>(container.type->size(container.data))); }

Value MemberOf(const Value& owner, const std::string& name) {
    const ValueType& type = *owner.type;
    switch (type.kind) {
        case Kind::Record: return FieldOf(Instance::OfRecord(owner), name);
        case Kind::Reference: return FieldOf(owner.As<AnyRef>().entity(), name);
        case Kind::Asset: return FieldOf(owner.As<AnyAssetRef>().asset().get(), name);
        // An optional is looked through: the name applies to its content, and an empty one gives
        // an empty Value.
        case Kind::Optional: {
            const Value content = ElementOf(owner, 0);
            return content ? MemberOf(content, name) : Value{};
        }
        case Kind::List:
            if (name == "count") return CountOf(owner);
            // A negative index becomes a huge std::size_t and so counts as past the end.
            if (const auto index = ParseInt(name)) return ElementOf(owner, *index);
            break;
        case Kind::Map:
            // Keys come before "count", so an entry with that key hides the number of entries. A
            // missing key gives an empty Value, where a list throws for a name that is neither
            // "count" nor a number.
            if (std::ranges::count(type.keys(owner.data), name)) return {type.entry(owner.data, name), type.element};
            return name == "count" ? CountOf(owner) : Value{};
        default: break;
    }
    throw std::invalid_argument(fmt::format("there is no {} in {}", name, ToText(owner)));
}

std::string RecordText(const Value& record) {
    std::vector<std::string> pieces;
    record.type->described().ForEachField(record.data, [&](const FieldInfo& field, const Value& value) {
        pieces.push_back(fmt::format("{}: {}", field.name, ToText(value)));
    });
    return fmt::format("{{{}}}", Join(pieces, ", "));
}

std::string ListText(const Value& list) {
    // The number of pieces so far is also the index of the next element; the first empty Value
    // ends the loop.
    std::vector<std::string> pieces;
    while (const Value element = ElementOf(list, pieces.size())) pieces.push_back(ToText(element));
    return fmt::format("[{}]", Join(pieces, ", "));
}

// A component is shown by the name of its object, not by its own type.
std::string ReferenceText(const Entity* entity) {
    if (const auto* placed = dynamic_cast<const SceneEntity*>(entity)) return placed->gameObject().name;
    return entity ? entity->label() : "none";
}

Value ConvertNumber(double number, const ValueType& wanted) {
    if (wanted.kind == Kind::Float) return ValueHolding(static_cast<float>(number));
    if (wanted.kind == Kind::Double) return ValueHolding(number);
    // Only whole numbers pass: 3.0 can become an integer 3, but 2.5 equals no integer and gives an
    // empty Value. The setter can still refuse a whole number by returning false.
    if (!wanted.setInteger || number != ToInt(number)) return {};
    Value whole = MakeValue(wanted);
    return wanted.setInteger(whole.data, ToInt(number)) ? whole : Value{};
}

// An entity of another type is swapped for its object or for a component beside it. An empty
// reference converts to an empty reference of the wanted type, which is a success; only an empty
// Value means failure.
Value ConvertReference(Entity* entity, const ValueType& wanted) {
    if (entity && wanted.described && !entity->typeInfo().IsA(wanted.described())) {
        const auto* placed = dynamic_cast<SceneEntity*>(entity);
        if (!placed) return {};
        const bool wantsObject = &wanted.described() == &GameObject::StaticTypeInfo();
        entity = wantsObject ? &placed->gameObject() : placed->GetComponent(wanted.described()).entity();
        if (!entity) return {};
    }
    Value reference = MakeValue(wanted);
    reference.As<AnyRef>() = AnyRef(entity);
    return reference;
}

Value ConvertAsset(const AnyAssetRef& asset, const ValueType& wanted) {
    if (asset && !asset.asset()->typeInfo().IsA(wanted.described())) return {};
    Value reference = MakeValue(wanted);
    reference.As<AnyAssetRef>() = asset;
    return reference;
}

// All arguments are converted before the call, so a form that does not fit has no effect. An empty
// argument never fits, because Convert hands it back empty.
bool TryCall(Described& target, const FoundOperation& form, std::span<const Value> arguments) {
    if (form.operation->parameters.size() != arguments.size()) return false;
    std::vector<Value> converted;
    for (const ValueType* parameter : form.operation->parameters) {
        converted.push_back(Convert(arguments[converted.size()], *parameter));
        if (!converted.back()) return false;
    }
    form.Invoke(target, converted);
    return true;
}

}  // namespace

// For "reels.0.index" the field "reels" is read from the root, and "0.index" is followed from
// there.
Value FindValue(Described& root, std::string_view path) {
    const std::size_t dot = path.find('.');
    const Value first = FieldOf(&root, std::string(path.substr(0, dot)));
    return dot == std::string_view::npos ? first : FindValue(first, path.substr(dot + 1));
}

Value FindValue(const Value& root, std::string_view path) {
    Value value = root;
    for (const std::string& name : Split(path, '.')) {
        if (!value) break;
        Value member = MemberOf(value, name);
        // A member can point into its owner's memory. Sharing the owner's storage keeps a
        // temporary owner alive for as long as the result is in use.
        if (!member.storage) member.storage = value.storage;
        value = member;
    }
    return value;
}

std::string ToText(const Value& value) {
    if (!value) return "none";
    const ValueType& type = *value.type;
    switch (type.kind) {
        case Kind::Bool: return value.As<bool>() ? "true" : "false";
        case Kind::Integer: return std::to_string(type.getInteger(value.data));
        case Kind::Float: return fmt::format("{}", value.As<float>());
        case Kind::Double: return fmt::format("{}", value.As<double>());
        case Kind::String: return value.As<std::string>();
        case Kind::Enum: return EnumName(type.enumerators(), static_cast<int>(type.getInteger(value.data)));
        case Kind::Record: return RecordText(value);
        case Kind::List: return ListText(value);
        // An empty optional yields an empty Value here, and so reads "none".
        case Kind::Optional: return ToText(ElementOf(value, 0));
        case Kind::Map: return fmt::format("{{{}}}", Join(type.keys(value.data), ", "));
        case Kind::Reference: return ReferenceText(value.As<AnyRef>().entity());
        case Kind::Asset: return value.As<AnyAssetRef>() ? value.As<AnyAssetRef>().asset()->name : "none";
        case Kind::Event: return fmt::format("{} listeners", value.As<AnyEvent>().listenerCount());
        case Kind::Opaque: break;
    }
    return "(undescribed)";
}

std::optional<double> ToNumber(const Value& value) {
    // An empty value has no type to read, so it is sent to the default case.
    switch (value ? value.type->kind : Kind::Opaque) {
        case Kind::Bool: return value.As<bool>();
        case Kind::Integer:
        case Kind::Enum: return static_cast<double>(value.type->getInteger(value.data));
        case Kind::Float: return value.As<float>();
        case Kind::Double: return value.As<double>();
        default: return {};
    }
}

Value Convert(const Value& value, const ValueType& wanted) {
    if (!value || value.type == &wanted) return value;
    // Numbers are settled here, whatever is wanted: a number asked to become a reference or a
    // string comes back empty.
    if (const auto number = ToNumber(value)) return ConvertNumber(*number, wanted);
    if (value.type->kind != wanted.kind) return {};
    if (wanted.kind == Kind::Reference) return ConvertReference(value.As<AnyRef>().entity(), wanted);
    if (wanted.kind == Kind::Asset) return ConvertAsset(value.As<AnyAssetRef>(), wanted);
    return {};
}

bool CallOperation(Described& target, std::string_view name, std::span<const Value> arguments) {
    std::vector<FoundOperation> forms = FindOperations(target.typeInfo(), name);
    // Forms whose parameter types match exactly go first. With Set(float) listed before Set(int),
    // an integer argument still reaches Set(int). The partition is stable, so a subclass's form
    // otherwise stays ahead of its base's.
    std::ranges::stable_partition(forms, [&](const FoundOperation& form) {
        return std::ranges::equal(form.operation->parameters, arguments, {}, {}, &Value::type);
    });
    // The search stops at the first form that takes the arguments, so at most one is called.
    return std::ranges::any_of(forms, [&](const FoundOperation& form) { return TryCall(target, form, arguments); });
}

void CallOperationWithText(Described& target, std::string_view name, std::span<const std::string> arguments) {
    // This text stands if no form has the right number of parameters; otherwise the last failure
    // to read an argument replaces it.
    std::string objection =
        fmt::format("{} has no operation {} with {} parameters", target.typeInfo().name, name, arguments.size());
    for (const FoundOperation& form : FindOperations(target.typeInfo(), name)) {
        if (form.operation->parameters.size() != arguments.size()) continue;
        std::vector<Value> values;
        try {
            for (const std::string& text : arguments) {
                values.push_back(MakeValue(*form.operation->parameters[values.size()]));
                ReadText(text, values.back());
            }
        } catch (const DataError& failure) {
            objection = failure.what();
            continue;
        }
        // The call is outside the try block, so what the operation throws reaches the caller and
        // is not mistaken for an argument that does not fit.
        form.Invoke(target, values);
        return;
    }
    throw std::invalid_argument(objection);
}

}  // namespace reef
