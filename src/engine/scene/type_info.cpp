/*
 * Builds the run-time descriptions of the engine's plain value types, and keeps the table in which
 * components and assets are found by name. A description is a static made on the first call of its
 * `DescriptionOf`, and it keeps one address from then on. The checks on an instance go to the base
 * type first, moving the instance pointer with `toBase`, then look at the type's own fields and
 * hand what they find to a callback. Enumerator names are cut out of a spelling of template
 * values.
 */
#include "engine/scene/type_info.h"

#include <algorithm>
#include <map>

#include "engine/base/format.h"
#include "engine/scene/component.h"
#include "engine/scene/inspect.h"

namespace reef {

REGISTER(Asset)

namespace {

// Made on the first call, so it is ready even for a `Register` that runs during static
// initialisation. The keys are views, so the characters of each name have to outlive the map.
std::map<std::string_view, const TypeInfo*>& Registry() {
    static std::map<std::string_view, const TypeInfo*> types;
    return types;
}

/// Describes a type from outside, with a name and a member for each field.
template <class T, class... Fields>
TypeInfo Outside(std::string_view name, const std::pair<const char*, Fields T::*>&... fields) {
    Description<T> description{{name}};
    (description.Field(fields.first, fields.second), ...);
    return description.info;
}

/// A type that is nothing but a row of numbers.
template <class Number>
TypeInfo Row(std::string_view name, std::initializer_list<std::string_view> fields) {
    // The flag also lets `ReadRecord` spread a single number over the row: 2 for a `Vector3` gives
    // 2, 2, 2.
    TypeInfo type{.name = name, .needsAllFields = true};
    for (std::string_view field : fields) {
        // The count of fields so far gives the place: with floats of 4 bytes, z of a `Vector3`
        // lands at 2 * 4 = 8. The C++ type has to hold its numbers side by side in this order,
        // with nothing before them.
        const auto offset = std::ssize(type.fields) * static_cast<std::ptrdiff_t>(sizeof(Number));
        type.fields.push_back({field, FieldInfo::Role::Stored, &kValueType<Number>, offset});
    }
    return type;
}

// Unlike the other rows, a color may be written with its last numbers left out, which then keep
// their values, and a single word goes to `parse`.
TypeInfo ColorType() {
    TypeInfo type = Row<float>("Color", {"r", "g", "b", "a"});
    type.needsAllFields = false;
    type.parse = &Description<Color>::Parse;
    return type;
}

}  // namespace

// The parameter is not read: its type picks the overload.
#define DESCRIBE_AS(Type, ...)                    \
    const TypeInfo& DescriptionOf(const Type*) {  \
        static const TypeInfo type = __VA_ARGS__; \
        return type;                              \
    }
#define MEMBER(Type, name) std::pair(#name, &Type::name)

DESCRIBE_AS(Vector2, Row<float>("Vector2", {"x", "y"}))
DESCRIBE_AS(Vector3, Row<float>("Vector3", {"x", "y", "z"}))
DESCRIBE_AS(Vector4, Row<float>("Vector4", {"x", "y", "z", "w"}))
DESCRIBE_AS(Rect, Row<float>("Rect", {"x", "y", "width", "height"}))
DESCRIBE_AS(RangedFloat, Row<float>("RangedFloat", {"min", "max"}))
DESCRIBE_AS(RangedInt, Row<int>("RangedInt", {"min", "max"}))
DESCRIBE_AS(Color, ColorType())
DESCRIBE_AS(Bounds, Outside("Bounds", MEMBER(Bounds, center), MEMBER(Bounds, extents)))
DESCRIBE_AS(Curve, Outside("Curve", MEMBER(Curve, keys), MEMBER(Curve, smooth)))
DESCRIBE_AS(Curve::Key, Row<float>("Curve::Key", {"time", "value"}))
DESCRIBE_AS(Gradient, Outside("Gradient", MEMBER(Gradient, keys)))
DESCRIBE_AS(Gradient::Key, Outside("Gradient::Key", MEMBER(Gradient::Key, time), MEMBER(Gradient::Key, color)))

void TypeInfo::ForEachField(void* self, const std::function<void(const FieldInfo&, const Value&)>& visit) const {
    // Offsets count from the type that lists the field, and a base may start elsewhere in the
    // object.
    if (base) base->ForEachField(toBase(self), visit);
    for (const FieldInfo& field : fields) {
        if (field.role != FieldInfo::Role::Property) visit(field, field.In(self));
    }
}

void TypeInfo::ForEachBrokenOrder(void* self,
                                  const std::function<void(const FieldOrder&, double, double)>& visit) const {
    if (base) base->ForEachBrokenOrder(toBase(self), visit);
    // Both fields are numbers, as `Order` made sure.
    const auto number = [&](std::string_view name) {
        // The search covers this type's own `fields` only, so an order has to name two of those.
        return *ToNumber(std::ranges::find(fields, name, &FieldInfo::name)->In(self));
    };
    for (const FieldOrder& order : orders) {
        const double low = number(order.low);
        const double high = number(order.high);
        if (low > high) visit(order, low, high);
    }
}

void TypeInfo::ForEachBrokenIndex(void* self,
                                  const std::function<void(const FieldIndex&, long long, std::size_t)>& visit) const {
    if (base) base->ForEachBrokenIndex(toBase(self), visit);
    const auto value = [&](std::string_view name) {
        return std::ranges::find(fields, name, &FieldInfo::name)->In(self);
    };
    for (const FieldIndex& rule : indexes) {
        const Value index = value(rule.index);
        const Value list = value(rule.list);
        const long long at = index.type->getInteger(index.data);
        const std::size_t size = list.type->size(list.data);
        // For 3 entries 0 to 2 pass. For none the bound is raised to 1, so that 0 still passes.
        if (at < 0 || at >= std::max(static_cast<long long>(size), 1LL)) visit(rule, at, size);
    }
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> types;
    // The map is sorted, so the types come in order of name, whatever order they registered in.
    for (const auto& [name, type] : Registry()) types.push_back(type);
    return types;
}

bool TypeInfo::Register(const TypeInfo& type) {
    if (!type.fromDescribed) return false;
    // `emplace` keeps an entry that is already there, so a second type of that name throws instead
    // of replacing the first.
    if (!Registry().emplace(type.name, &type).second)
        throw std::logic_error(fmt::format("two types are called {}", type.name));
    return true;
}

std::vector<Enumerator> ParseEnumerators(std::string_view signature, int first) {
    // The list reads "{(reef::Mood)-1, reef::Mood::Calm, (reef::Mood)1, ...}": a value with no name ends in a cast.
    signature = signature.substr(0, signature.find_last_not_of("}>]") + 1);
    std::vector<Enumerator> enumerators;
    for (int value = first; !signature.empty(); ++value) {
        const std::string_view spelling = signature.substr(0, signature.find(", "));
        // The last mark decides: a colon stands before a name, as in `reef::Mood::Calm`, a bracket
        // before a bare number, as in `(reef::Mood)1`. Unnamed values are skipped but still
        // counted.
        const std::size_t gap = spelling.find_last_of(":)");
        if (spelling[gap] == ':') enumerators.push_back({spelling.substr(gap + 1), value});
        // The 2 is the length of the separator, which the last entry lacks.
        signature.remove_prefix(std::min(spelling.size() + 2, signature.size()));
    }
    return enumerators;
}

std::string EnumName(const std::vector<Enumerator>& enumerators, int value) {
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found == enumerators.end() ? std::to_string(value) : std::string(found->name);
}

}  // namespace reef
