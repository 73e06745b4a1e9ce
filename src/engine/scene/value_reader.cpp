/*
 * Turns parsed data nodes into C++ values by way of their run-time types, and reports what does
 * not fit at the node where it was written. `Read` chooses by the kind of the value and calls
 * itself for whatever lies within it. The fields of a record go through `ReadField`, which keeps
 * the path of names for messages and checks a field's limits once its value is in place. Rules
 * between two fields wait until the map or list that holds them has been read. Values are written
 * in place, so a fault leaves behind what was read before it.
 */
#include "engine/scene/value_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/base/format.h"
#include "engine/scene/data_files.h"
#include "engine/scene/layers.h"

namespace reef {

namespace {

using Kind = ValueType::Kind;

bool IsAmong(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::ranges::find(words, word) != words.end();
}

// `ForEachField` already leaves out properties; this drops `State` fields too, which data may not
// write. The order, bases first, is the one that the positions in a written list refer to.
template <class Visit>
void ForEachStoredField(const Value& record, Visit visit) {
    record.type->described().ForEachField(record.data, [&](const FieldInfo& field, const Value& value) {
        if (field.role == FieldInfo::Role::Stored) visit(field, value);
    });
}

std::vector<Value> StoredFields(const Value& record) {
    std::vector<Value> fields;
    ForEachStoredField(record, [&](const FieldInfo& /*field*/, const Value& value) { fields.push_back(value); });
    return fields;
}

/// "#Entry" is an entry of the file that the node was written in.
std::string FullReference(const DataNode& node) {
    // The file's ending is cut at its last dot: "#Door" written in props/doors.yaml becomes
    // props/doors#Door.
    return node.text.starts_with('#') ? node.file->substr(0, node.file->rfind('.')) + node.text : node.text;
}

// Null for an unknown name, and also for a known type that cannot be made as an asset.
// `FinishAsset` uses this to tell a type name from a field called type.
const TypeInfo* AssetTypeNamedIn(const DataNode& node) {
    const NodePtr name = node.Find("type");
    const TypeInfo* type = name ? TypeInfo::Find(name->text) : nullptr;
    return type && type->makeAsset ? type : nullptr;
}

/// A number within a value, and where it was written, if that can be told.
struct Written {
    double number;
    const DataNode* node;
    /// Held in a float, so that a bound is met in a float's precision: 0.01 written in a float is 0.0099999998.
    bool single = false;
    /// The innermost part of a record that holds it.
    std::string_view part;
};

// Finds where a part was written: by name in a map, by position in a list. A single value stands
// for all the parts, as one number may fill a whole vector. Null means that the part was not
// written, and the caller then points at the whole value.
const DataNode* Part(const DataNode* node, std::string_view name, std::size_t index) {
    if (!node) return nullptr;
    if (node->isMap()) return node->Find(name).get();
    if (node->isList()) return index < node->items.size() ? node->items[index].get() : nullptr;
    return node;
}

/// Every number within a value, in order.
void Collect(const Value& value, const DataNode* node, std::vector<Written>& numbers, std::string_view part = {}) {
    const ValueType& type = *value.type;
    switch (type.kind) {
        case Kind::Integer: numbers.push_back({double(type.getInteger(value.data)), node, false, part}); break;
        case Kind::Float: numbers.push_back({value.As<float>(), node, true, part}); break;
        case Kind::Double: numbers.push_back({value.As<double>(), node, false, part}); break;
        case Kind::Record: {
            // A record of one field may be written as that field alone.
            const bool isOneField = StoredFields(value).size() == 1;
            std::size_t index = 0;
            ForEachStoredField(value, [&](const FieldInfo& field, const Value& inner) {
                // The field's name replaces the `part` passed in, so a number within nested
                // records carries the name closest to it.
                Collect(inner, isOneField ? node : Part(node, field.name, index++), numbers, field.name);
            });
            break;
        }
        case Kind::List:
        case Kind::Optional:
            // An optional is written as its element alone, so its node is passed on unchanged.
            // Entries of either kind keep the part name from outside.
            for (std::size_t i = 0; i < type.size(value.data); ++i)
                Collect({type.at(value.data, i), type.element}, type.kind == Kind::List ? Part(node, "", i) : node,
                        numbers, part);
            break;
        case Kind::Map:
            // `entry` adds what is missing, but these keys come from the map itself, so checking a
            // value does not change it.
            for (const std::string& key : type.keys(value.data))
                Collect({type.entry(value.data, key), type.element}, Part(node, key, 0), numbers, part);
            break;
        // Words, flags and enumerators give no numbers, so bounds have no effect on them.
        default: break;
    }
}

/// How a value was written, on one line.
std::string Shown(const DataNode& node) {
    // Nested nodes are put together from the inside out, as in {x: 1, y: [2, 3]}.
    if (node.isScalar()) return node.text;
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < node.items.size(); ++i) {
        const std::string item = Shown(*node.items[i]);
        parts.push_back(node.isMap() ? fmt::format("{}: {}", node.keys[i]->text, item) : item);
    }
    return node.isMap() ? "{" + Join(parts, ", ") + "}" : "[" + Join(parts, ", ") + "]";
}

std::string Allowed(const FieldLimits& limits) {
    // An infinite end is left out of the text: a least of 0 with no greatest gives "at least 0".
    if (std::isinf(limits.least)) return fmt::format("at most {}", NumberText(limits.most));
    if (std::isinf(limits.most)) return fmt::format("at least {}", NumberText(limits.least));
    return fmt::format("from {} to {}", NumberText(limits.least), NumberText(limits.most));
}

/// Whether text that a type could not take is a number beyond the `largest` that the type holds.
bool IsTooLarge(std::string_view text, double largest) {
    text = Trim(text);
    // `from_chars` does not accept a leading plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // With something left over, as in "12abc", the text is no number, and the caller's general
    // message fits better.
    if (end != text.end()) return false;
    // For a float, 1e39 can be read as a double but lies above the largest, about 3.4e38. 1e999 is
    // too much even for a double and comes back as an error.
    return error == std::errc::result_out_of_range || (error == std::errc() && std::abs(number) > largest);
}

}  // namespace

std::string NumberText(double number) {
    // Whole numbers lose their decimal point: 2.0 gives 2. Below 1e15 a double holds them exactly
    // and the cast cannot overflow; infinity fails the second test and goes on to the lines below.
    if (number == std::trunc(number) && std::abs(number) < 1e15)
        return fmt::format("{}", static_cast<long long>(number));
    // A float's value, as short as the float shows it.
    const auto single = static_cast<float>(number);
    // A float 0.1 widened to a double is about 0.100000001490116, which would be printed in full;
    // turned back into a float it prints as 0.1.
    if (static_cast<double>(single) == number) return fmt::format("{}", single);
    return fmt::format("{}", number);
}

// `namingHigh` picks the field that the message starts with. For a min of 5 and a max of 3 it
// gives "max is 3, but it has to be at least min, which is 5"; without it the sentence starts with
// min.
std::string OrderProblem(std::string_view lowName, double low, std::string_view highName, double high,
                         bool namingHigh) {
    if (namingHigh)
        return fmt::format("{} is {}, but it has to be at least {}, which is {}", highName, NumberText(high), lowName,
                           NumberText(low));
    return fmt::format("{} is {}, but it has to be at most {}, which is {}", lowName, NumberText(low), highName,
                       NumberText(high));
}

std::string IndexProblem(std::string_view indexName, long long index, std::string_view listName, std::size_t size) {
    // The empty list needs its own case, as `size - 1` would wrap round to a huge number.
    if (size == 0) return fmt::format("{} is {}, but {} is empty, so it has to be 0", indexName, index, listName);
    if (size == 1) return fmt::format("{} is {}, but {} has 1 entry, so it has to be 0", indexName, index, listName);
    return fmt::format("{} is {}, but {} has {} entries, so it has to be from 0 to {}", indexName, index, listName,
                       size, size - 1);
}

void ValueReader::Read(const DataNode& node, const Value& value) const {
    const ValueType& type = *value.type;
    switch (type.kind) {
        case Kind::Bool: value.As<bool>() = Parsed(node, ParseBool, "true or false"); break;
        case Kind::Integer:
            // Two separate faults: text that is no whole number fails in `Parsed`, while a number
            // such as 300 for an 8-bit field is refused by `setInteger`.
            if (!type.setInteger(value.data, Parsed(node, ParseLong, "a whole number")))
                FailValue(node, fmt::format("{} is out of range here", node.text));
            break;
        case Kind::Float: value.As<float>() = Parsed(node, ParseFloat, "a number"); break;
        case Kind::Double: value.As<double>() = Parsed(node, ParseDouble, "a number"); break;
        case Kind::String: value.As<std::string>() = node.isNull() ? "" : Word(node); break;
        case Kind::Enum: ReadEnum(node, value); break;
        case Kind::Record: ReadRecord(node, value); break;
        case Kind::List: ReadList(node, value); break;
        case Kind::Optional:
            type.resize(value.data, node.isNull() ? 0 : 1);
            if (!node.isNull()) Read(node, {type.at(value.data, 0), type.element});
            break;
        case Kind::Map:
            ExpectMap(node);
            // Entries that the node does not name stay as they are, so a map is added to where a
            // list is replaced.
            for (std::size_t i = 0; i < node.keys.size(); ++i)
                Read(*node.items[i], {type.entry(value.data, node.keys[i]->text), type.element});
            break;
        case Kind::Reference:
            value.As<AnyRef>() = ReadReference(node, type.described ? &type.described() : nullptr);
            break;
        case Kind::Asset: value.As<AnyAssetRef>() = AnyAssetRef(ReadAsset(node, type.described())); break;
        case Kind::Event: ReadEvent(node, value); break;
        case Kind::Opaque: Fail(node, "a value of this type cannot be written in data");
    }
}

// Fields that the node does not name keep their values, which is how defaults and the values
// copied from a base asset survive.
void ValueReader::ReadFields(const DataNode& node, Instance instance,
                             std::initializer_list<std::string_view> ignored) const {
    ExpectMap(node);
    for (std::size_t i = 0; i < node.keys.size(); ++i) {
        const DataNode& key = *node.keys[i];
        if (IsAmong(key.text, ignored)) continue;
        // The field comes with its own `self`, since its offset counts from the type that lists
        // it, which may be a base of the instance's type.
        const auto [field, self] = FindField(instance, key.text);
        if (!field || field->role != FieldInfo::Role::Stored)
            Fail(key, fmt::format("{} has no field {}", instance.type->name, key.text));
        ReadField(*node.items[i], *field, field->In(self));
    }
}

void ValueReader::ReadField(const DataNode& node, const FieldInfo& field, const Value& value) const {
    // Popped on the way out of a fault too: a listener's arguments are tried against each form of its operation.
    struct Within {
        std::vector<std::string_view>& path;
        ~Within() { path.pop_back(); }
    } within{fieldPath};
    // The name has to be on the path before `Read` runs, so that a fault anywhere inside the value
    // can say which field it belongs to.
    fieldPath.push_back(field.name);
    Read(node, value);
    // This looks at the stored value, not at the text, so parts that were left unwritten are held
    // to the limits too.
    if (field.limits.any()) CheckLimits(node, value, field);
}

// Puts the path of fields in front of the problem: within `center` of a field `area` the message
// starts with "area.center: ".
void ValueReader::FailValue(const DataNode& node, std::string_view problem) const {
    if (fieldPath.empty()) Fail(node, problem);
    Fail(node, fmt::format("{}: {}", Join({fieldPath.begin(), fieldPath.end()}, "."), problem));
}

void ValueReader::CheckOrders(const DataNode& node, Instance instance) const {
    // Both being written here, the first of the two is named.
    const auto placeOf = [&](std::string_view first, std::string_view second) -> const DataNode& {
        // When neither field is written here, the broken pair comes from defaults or a base, and
        // the whole node is named.
        const NodePtr place = node.Find(first) ? node.Find(first) : node.Find(second);
        return place ? *place : node;
    };
    instance.type->ForEachBrokenOrder(instance.self, [&](const FieldOrder& order, double low, double high) {
        // The message speaks of the low field if it is written here, otherwise of the high one.
        // `Fail` does not return, so the first broken rule ends the visit.
        Fail(placeOf(order.low, order.high), OrderProblem(order.low, low, order.high, high, !node.Find(order.low)));
    });
    instance.type->ForEachBrokenIndex(instance.self, [&](const FieldIndex& rule, long long index, std::size_t size) {
        Fail(placeOf(rule.index, rule.list), IndexProblem(rule.index, index, rule.list, size));
    });
}

void ValueReader::CheckLimits(const DataNode& node, const Value& value, const FieldInfo& field) const {
    const FieldLimits& limits = field.limits;
    // `size` is tested first because it is null for kinds that hold no entries. An optional
    // without a value has size 0 and fails here as well.
    if (limits.filled && value.type->size && value.type->size(value.data) == 0)
        Fail(node, fmt::format("{} is empty, but it needs at least one entry", field.name));

    std::vector<Written> numbers;
    Collect(value, &node, numbers);
    // A vector written as one number still holds several, so it gets the wording for many.
    const bool isOne = numbers.size() == 1 && node.isScalar();
    for (const auto& [number, place, single, part] : numbers) {
        const auto bound = [single](double end) { return single ? double(static_cast<float>(end)) : end; };
        // Both ends belong to the range. Asking whether the number is inside, rather than outside,
        // means that NaN does not pass, as every comparison with it is false.
        if (number >= bound(limits.least) && number <= bound(limits.most)) continue;
        // With the parts width and height and a least of 0, an x of -5 is let through here.
        if (!limits.parts.empty() && !std::ranges::count(limits.parts, part)) continue;
        Fail(place ? *place : node,
             isOne ? fmt::format("{} is {}, but it has to be {}", field.name, Shown(node), Allowed(limits))
             : limits.parts.empty() ? fmt::format("{} is {}, but each of its numbers has to be {}", field.name,
                                                  Shown(node), Allowed(limits))
                                    : fmt::format("{} is {}, but its {} {} to be {}", field.name, Shown(node),
                                                  Join({limits.parts.begin(), limits.parts.end()}, " and "),
                                                  limits.parts.size() == 1 ? "has" : "have", Allowed(limits)));
    }
    if (!limits.ordered) return;
    // Neighbours are compared over all the numbers, whatever `parts` says. Equal ones pass: 1, 1,
    // 2 is in order, while 1, 3, 2 fails at the 2.
    for (std::size_t i = 1; i < numbers.size(); ++i) {
        // The later of the two is named, which is where a value given to a template lands.
        if (numbers[i - 1].number > numbers[i].number)
            Fail(numbers[i].node ? *numbers[i].node : node,
                 fmt::format("{} is {}, but its numbers have to come smallest first", field.name, Shown(node)));
    }
}

// Null passes as a map without keys, so a record with nothing written after its name stays as it
// was.
void ValueReader::ExpectMap(const DataNode& node) const {
    if (!node.isMap() && !node.isNull()) Fail(node, "expected a map");
}

// Null passes here too, but `ReadList` has then nothing to fill in and leaves the list empty.
void ValueReader::ExpectList(const DataNode& node) const {
    if (!node.isList() && !node.isNull()) Fail(node, "expected a list");
}

// Without this a misspelt key would be passed over in silence; the fault is placed at the key
// itself.
void ValueReader::ExpectKeys(const DataNode& node, std::initializer_list<std::string_view> known) const {
    ExpectMap(node);
    for (const NodePtr& key : node.keys) {
        if (!IsAmong(key->text, known)) Fail(*key, fmt::format("{} means nothing here", key->text));
    }
}

const std::string& ValueReader::Word(const DataNode& node) const {
    if (!node.isScalar()) Fail(node, "expected a single value");
    return node.text;
}

template <class T>
T ValueReader::Parsed(const DataNode& node, std::optional<T> (*parse)(std::string_view), std::string_view what) const {
    const std::optional<T> parsed = parse(Word(node));
    // C++ counts `bool` as arithmetic, with 1 as its largest value, so without the exclusion a
    // refused 5 would be called out of range instead of neither true nor false.
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        if (!parsed && IsTooLarge(node.text, static_cast<double>(std::numeric_limits<T>::max())))
            FailValue(node, fmt::format("{} is out of range for {}", node.text, what));
    }
    if (!parsed) FailValue(node, fmt::format("expected {}, not \"{}\"", what, node.text));
    return *parsed;
}

void ValueReader::ReadEnum(const DataNode& node, const Value& value) const {
    // Filled during the search: when no name matches, the loop has been through every enumerator
    // and the message can list them all.
    std::vector<std::string> names;
    for (const auto& [name, number] : value.type->enumerators()) {
        if (name == Word(node) && value.type->setInteger(value.data, number)) return;
        names.emplace_back(name);
    }
    FailValue(node, fmt::format("{} is not one of {}", node.text, Join(names, ", ")));
}

// A map names its fields, a list gives them in order, and a single value either fills every field
// or goes to the type's own `parse`. The test for `LayerMask` has to stand before the one for
// lists, because its list holds layer words, not fields.
void ValueReader::ReadRecord(const DataNode& node, const Value& record) const {
    const TypeInfo& type = record.type->described();
    if (node.isMap() || node.isNull()) {
        ReadFields(node, Instance::OfRecord(record));
        CheckOrders(node, Instance::OfRecord(record));
    } else if (record.type == &kValueType<LayerMask>) {
        // Starting from 0 drops the bits that the mask had before.
        record.As<LayerMask>().bits = ReadLayers(node, 0);
    } else if (node.isList()) {
        ReadRecordInOrder(node, record);
        CheckOrders(node, Instance::OfRecord(record));
    } else if (type.needsAllFields) {
        // The same node is read once for each field, and each field checks it against its own
        // limits.
        ForEachStoredField(record, [&](const FieldInfo& field, const Value& value) { ReadField(node, field, value); });
    } else if (!type.parse || !type.parse(record.data, node.text)) {
        Fail(node, fmt::format("\"{}\" is no {}", node.text, type.name));
    }
}

void ValueReader::ReadRecordInOrder(const DataNode& node, const Value& record) const {
    const TypeInfo& type = record.type->described();
    const std::vector<Value> fields = StoredFields(record);
    // A record that starts with a list takes the written list as that one field, so its entries
    // need no key. The fields after it keep their values.
    const bool wholeList = !fields.empty() && fields.front().type->kind == Kind::List;
    // Too many values are refused for every such record, too few only with `needsAllFields`: [1,
    // 0, 0] will do for a `Color`, but [1, 0] not for a `Vector3`.
    if (!wholeList && (node.items.size() > fields.size() || (type.needsAllFields && node.items.size() < fields.size())))
        Fail(node, fmt::format("a {} has {} values", type.name, fields.size()));

    // Written in order, each field is still held to its limits.
    std::size_t index = 0;
    ForEachStoredField(record, [&](const FieldInfo& field, const Value& value) {
        if (wholeList && index == 0)
            ReadField(node, field, value);
        else if (!wholeList && index < node.items.size())
            ReadField(*node.items[index], field, value);
        ++index;
    });
}

// Each word works on the bits gathered so far, so the order counts. [all, -Water] gives every
// layer but Water, while [-Water, all] gives every layer, as `all` and `none` discard what came
// before them.
std::uint32_t ValueReader::ReadLayers(const DataNode& node, std::uint32_t bits) const {
    if (node.isList()) {
        for (const NodePtr& item : node.items) bits = ReadLayers(*item, bits);
        return bits;
    }
    const std::string_view word = Word(node);
    if (word == "all") return LayerMask::All().bits;
    if (word == "none") return 0;
    return At(node, [&] {
        return word.starts_with('-') ? bits & ~LayerMask::Of({word.substr(1)}).bits : bits | LayerMask::Of({word}).bits;
    });
}

void ValueReader::ReadList(const DataNode& node, const Value& list) const {
    ExpectList(node);
    // Emptied first so that every entry is made anew. Resizing alone would keep old entries, and a
    // record that names only some of its fields would show their former values in the others.
    list.type->resize(list.data, 0);
    list.type->resize(list.data, node.items.size());
    for (std::size_t i = 0; i < node.items.size(); ++i)
        Read(*node.items[i], {list.type->at(list.data, i), list.type->element});
}

AnyRef ValueReader::ReadReference(const DataNode& node, const TypeInfo* wanted) const {
    if (node.isNull()) return {};
    const std::string& path = Word(node);
    // Takes the place of `finder` when the reader has none.
    const ObjectFinder templatesOnly;
    return At(node, [&] { return AnyRef(&(finder ? *finder : templatesOnly).Find(path, origin, wanted)); });
}

// Nothing written means no asset, a single value refers to one to load, and a map describes one on
// the spot. For a map, `BeginAsset` only makes the object; it is not ready for use until
// `FinishAsset` has run on the same node.
std::shared_ptr<Asset> ValueReader::ReadAsset(const DataNode& node, const TypeInfo& expected) const {
    if (node.isNull()) return nullptr;
    if (node.isScalar()) return At(node, [&] { return LoadAsset(FullReference(node), expected); });
    std::shared_ptr<Asset> asset = BeginAsset(node, &expected);
    FinishAsset(node, *asset);
    return asset;
}

std::shared_ptr<Asset> ValueReader::BeginAsset(const DataNode& node, const TypeInfo* expected) const {
    ExpectMap(node);
    const TypeInfo* named = AssetTypeNamedIn(node);
    if (named && expected && !named->IsA(*expected))
        Fail(node, fmt::format("a {} is no {}", named->name, expected->name));
    // A type named in the node goes before the expected one, from which the check above made sure
    // that it descends.
    const TypeInfo* type = named ? named : expected;

    if (const NodePtr base = node.Find("base")) {
        // The base may itself be a map with a base, so this can go through several levels. The
        // result takes the class of the base: a type named beside it only restricts what the base
        // may be.
        const std::shared_ptr<Asset> original = ReadAsset(*base, type ? *type : Asset::StaticTypeInfo());
        if (!original || !original->typeInfo().copyAsset) Fail(*base, "this cannot serve as a base");
        return original->typeInfo().copyAsset(*original);
    }
    // An unknown type name ends here only if there is no expected type that can be made. Otherwise
    // the expected type is used, and `FinishAsset` reads the key as a field.
    if (!type || !type->makeAsset) {
        const NodePtr name = node.Find("type");
        Fail(name ? *name : node,
             name ? fmt::format("there is no asset type {}", name->text) : "a type or a base is needed");
    }
    return type->makeAsset();
}

void ValueReader::FinishAsset(const DataNode& node, Asset& asset) const {
    // A type key is skipped only if it names an asset type; otherwise it is read as a field called
    // type. The second "base" just fills the place in the list.
    ReadFields(node, Instance::Of(asset), {"base", AssetTypeNamedIn(node) ? "type" : "base"});
    CheckOrders(node, Instance::Of(asset));
    // `Loaded` comes last, so it meets fields that have all been read and checked.
    At(node, [&] { asset.Loaded(); });
}

void ValueReader::ReadEvent(const DataNode& node, const Value& event) const {
    ExpectList(node);
    std::vector<BoundCall> calls;
    // The calls are gathered apart from the event, so a fault in one listener leaves the event's
    // former calls in place.
    for (const NodePtr& item : node.items) calls.push_back(ReadCall(*item, event.type->arguments));
    // No listeners are stored as null, not as an empty vector.
    event.As<AnyEvent>().boundCalls =
        calls.empty() ? nullptr : std::make_shared<const std::vector<BoundCall>>(std::move(calls));
}

BoundCall ValueReader::ReadCall(const DataNode& node, std::span<const ValueType* const> eventArguments) const {
    ExpectKeys(node, {"call", "target", "with"});
    const NodePtr name = node.Find("call");
    const std::vector<std::string> words = Split(name ? Word(*name) : "", '.');
    // A missing `call` key gives empty text, which does not split in two, so `name` is not null
    // after this line.
    if (words.size() != 2) Fail(node, "a listener needs `call: Type.Operation`");
    const TypeInfo* type = TypeInfo::Find(words[0]);
    if (!type) Fail(*name, fmt::format("there is no type {}", words[0]));
    const std::vector<FoundOperation> forms = FindOperations(*type, words[1]);
    if (forms.empty()) Fail(*name, fmt::format("{} has no operation {}", words[0], words[1]));

    const NodePtr target = node.Find("target");
    // `findsTarget` is set only when the key is missing. A target key with nothing after it gives
    // an empty reference and leaves the flag false.
    BoundCall call{
        .target = target ? ReadReference(*target, type) : AnyRef(), .findsTarget = !target, .targetType = type};
    if (const NodePtr with = node.Find("with")) {
        BindArguments(*with, forms, call);
        return call;
    }
    // Without `with`, a form that takes exactly what the event passes is the first choice, and one
    // without parameters the second. For an event that passes an int, a form taking an int goes
    // before an empty one.
    for (const auto parameters : {eventArguments, std::span<const ValueType* const>()}) {
        for (const FoundOperation& form : forms) {
            // Types are compared by address, so nothing is converted: an int from the event does
            // not fit a float parameter.
            if (!std::ranges::equal(form.operation->parameters, parameters)) continue;
            call.type = form.type;
            call.operation = form.operation;
            return call;
        }
    }
    Fail(*name, fmt::format("{} needs `with`", name->text));
}

void ValueReader::BindArguments(const DataNode& node, const std::vector<FoundOperation>& forms, BoundCall& call) const {
    std::optional<DataError> objection;
    // The first form that reads without a fault is taken, so the order of `forms` matters. For
    // "abc", a form taking an int fails and a later one taking a string is bound.
    for (const auto& [type, operation] : forms) {
        const auto parameters = operation->parameters;
        // A single parameter is tried with the whole node, which may itself be a list. Several
        // need a list of exactly their number, and a form without parameters is not considered.
        if (parameters.size() != 1 && (parameters.empty() || !node.isList() || parameters.size() != node.items.size()))
            continue;
        try {
            // Removes the arguments that a failed form left behind.
            call.arguments.clear();
            for (std::size_t i = 0; i < parameters.size(); ++i) {
                call.arguments.push_back(At(node, [&] { return MakeValue(*parameters[i]); }));
                // The argument is already in the call, so `Read` fills the very storage that the
                // call keeps.
                Read(parameters.size() == 1 ? node : *node.items[i], call.arguments.back());
            }
        } catch (const DataError& failure) {
            objection = failure;
            continue;
        }
        call.type = type;
        call.operation = operation;
        return;
    }
    // The fault of the last form tried says more than the general message, which is left for when
    // no form had a fitting number of parameters.
    if (objection) throw DataError(*objection);
    Fail(node, fmt::format("{} does not take these arguments", forms.front().operation->name));
}

}  // namespace reef
