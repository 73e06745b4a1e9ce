/*
 * Resolves an object path and a property name once, so that later writes need no lookup. The
 * constructor finds the entity, FindSetter looks for a matching set operation, and Bind checks the
 * type, records the rest value and settles what the address means: the instance for a setter, the
 * field otherwise. FindSetter has to run first, since Bind drops a setter of another type and
 * falls back to the field. Store turns the four numbers back into the property's own type.
 */
#include "engine/animation/property_binding.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/base/format.h"
#include "engine/scene/component.h"
#include "engine/scene/inspect.h"

namespace reef {
namespace {

constexpr std::pair<std::string_view, std::string_view> kShorthands[] = {
    {"position", "Transform.localPosition"},
    {"rotation", "Transform.localEulerAngles"},
    {"scale", "Transform.localScale"},
};

/// 0 for a type that is not made of floats.
int FloatsIn(const ValueType* type) {
    if (type == &kValueType<float>) return 1;
    if (type == &kValueType<Vector2>) return 2;
    if (type == &kValueType<Vector3>) return 3;
    return type == &kValueType<Vector4> || type == &kValueType<Color> ? 4 : 0;
}

/// Whether a path stays inside the entity, so that its address is good for as long as the entity lives.
bool IsEmbedded(Entity& entity, std::string_view field) {
    // Tests each outer part: for "a.b.c" that is "a" and then "a.b". The last field is left to the
    // caller, which checks its storage itself.
    for (std::size_t dot = field.find('.'); dot != std::string_view::npos; dot = field.find('.', dot + 1)) {
        const Value outer = FindValue(entity, field.substr(0, dot));
        if (outer.storage || outer.type->kind != ValueType::Kind::Record) return false;
    }
    return true;
}

}  // namespace

PropertyBinding::PropertyBinding(Transform& root, std::string_view path, std::string_view property) {
    const Ref<Transform> object = path.empty() ? Ref<Transform>(root) : root.Find(path);
    if (!object) throw std::invalid_argument("there is no such object");
    if (property == "active") {
        target = AnyRef(&object->gameObject());
        // Looks for "SetActive", while the rest value and the type come from "activeSelf".
        FindSetter(object->gameObject(), property);
        Bind(object->gameObject(), "activeSelf");
        return;
    }

    for (const auto& [shorthand, full] : kShorthands) {
        if (property == shorthand) property = full;
    }
    const std::size_t dot = property.find('.');
    const TypeInfo* componentType = TypeInfo::Find(property.substr(0, dot));
    const Ref<Component> component = componentType ? object->GetComponent(*componentType) : nullptr;
    if (!component || dot == std::string_view::npos) throw std::invalid_argument("there is no such component");

    const std::string_view field = property.substr(dot + 1);
    target = component;
    isAngles = field == "localEulerAngles";
    FindSetter(*component, field);
    Bind(*component, field);
}

Vector4 PropertyBinding::Blend(Vector4 from, Vector4 to, float fraction) const {
    if (!isAngles) return Lerp(from, to, fraction);
    return {LerpAngle(from.x, to.x, fraction), LerpAngle(from.y, to.y, fraction), LerpAngle(from.z, to.z, fraction), 0};
}

void PropertyBinding::FindSetter(Entity& entity, std::string_view field) {
    // "localPosition" gives "SetLocalPosition". An empty field skips no letter, because substr
    // throws when it starts past the end.
    const std::string name = "Set" + ToUpper(field.substr(0, 1)) + std::string(field.substr(!field.empty()));
    void* self = entity.typeInfo().fromDescribed(entity);
    for (const TypeInfo* owner = &entity.typeInfo(); owner; owner = owner->base) {
        const auto found = std::ranges::find(owner->operations, name, &OperationInfo::name);
        if (found != owner->operations.end() && found->parameters.size() == 1) {
            setter = &*found;
            address = self;
            return;
        }
        // An operation expects a pointer to the class that declares it, so the pointer is
        // converted at each step up the bases.
        if (owner->base) self = owner->toBase(self);
    }
}

void PropertyBinding::Bind(Entity& entity, std::string_view field) {
    const Value current = FindValue(entity, field);
    type = current.type;
    floatCount = FloatsIn(type);
    if (floatCount == 0 && type != &kValueType<bool> && type != &kValueType<int>) {
        throw std::invalid_argument("it is no number, switch, vector or colour");
    }
    if (setter && setter->parameters[0] != type) setter = nullptr;
    if (!setter) {
        // A value with storage of its own is only a copy, so without a setter there would be no
        // lasting address to write to.
        if (current.storage || !IsEmbedded(entity, field)) throw std::invalid_argument("it cannot be set");
        address = current.data;
    }

    // Only a switch or an int takes this branch. The copy below then has a length of 0 and leaves
    // the number alone.
    if (floatCount == 0) rest_.x = static_cast<float>(*ToNumber(current));
    std::memcpy(&rest_.x, current.data, floatCount * sizeof(float));
}

void PropertyBinding::Store(Vector4 value) {
    // Noted even when the target is gone, so that repeating the same value stops in Write.
    written = value;
    if (!target) return;

    // Room for the widest type, four floats. The setter receives a list of pointers to its
    // arguments, here the single one in `destination`.
    alignas(Vector4) std::byte argument[sizeof(Vector4)];
    void* destination = setter ? argument : address;
    if (floatCount > 0) {
        std::memcpy(destination, &value.x, floatCount * sizeof(float));
    } else if (type == &kValueType<bool>) {
        *static_cast<bool*>(destination) = value.x >= 0.5f;
    } else {
        *static_cast<int*>(destination) = RoundToInt(value.x);
    }
    if (setter) setter->invoke(address, &destination);
}

}  // namespace reef
