#pragma once

#include <initializer_list>

#include "engine/scene/asset.h"
#include "engine/scene/data_node.h"
#include "engine/scene/event.h"
#include "engine/scene/members.h"
#include "engine/scene/object_finder.h"

namespace reef {

/// Reads nodes onto described values. Every fault is thrown as a `DataError` that names the place.
class ValueReader {
public:
    /// `subject` is what errors name; paths of objects are followed from `origin`.
    explicit ValueReader(std::string subject = {}, const ObjectFinder* finder = nullptr, GameObject* origin = nullptr)
        : subject(std::move(subject)), finder(finder), origin(origin) {}

    void Read(const DataNode& node, const Value& value) const;
    /// Reads a map of fields, leaving out the keys that are the caller's.
    void ReadFields(const DataNode& node, Instance instance,
                    std::initializer_list<std::string_view> ignored = {}) const;

    /// A new asset of the node's `type` or a copy of its `base`; failing both, of type `expected`.
    std::shared_ptr<Asset> BeginAsset(const DataNode& node, const TypeInfo* expected) const;
    void FinishAsset(const DataNode& node, Asset& asset) const;

    template <class T>
    T As(const DataNode& node) const {
        T value{};
        Read(node, ValueOf(value));
        return value;
    }

    /// Nothing counts as an empty map or list.
    void ExpectMap(const DataNode& node) const;
    void ExpectList(const DataNode& node) const;
    void ExpectKeys(const DataNode& node, std::initializer_list<std::string_view> known) const;
    [[noreturn]] void Fail(const DataNode& node, std::string_view problem) const { node.Fail(subject, problem); }
    /// As `Fail`, for a value that cannot be read, naming the field being read.
    [[noreturn]] void FailValue(const DataNode& node, std::string_view problem) const;

    /// Runs `action`, and reports what it throws as a fault of `node`.
    template <class Action>
    decltype(auto) At(const DataNode& node, Action action) const {
        try {
            return action();
        } catch (const std::exception& failure) {
            Fail(node, failure.what());
        }
    }

private:
    const std::string& Word(const DataNode& node) const;
    template <class T>
    T Parsed(const DataNode& node, std::optional<T> (*parse)(std::string_view), std::string_view what) const;
    /// Reads a field of an object or a record, and holds it to its limits.
    void ReadField(const DataNode& node, const FieldInfo& field, const Value& value) const;
    /// Refuses what the field's limits do not allow.
    void CheckLimits(const DataNode& node, const Value& value, const FieldInfo& field) const;
    /// Refuses two fields of a record or an asset that break their order, or an index outside its list, naming the
    /// one written.
    void CheckOrders(const DataNode& node, Instance instance) const;
    void ReadEnum(const DataNode& node, const Value& value) const;
    void ReadRecord(const DataNode& node, const Value& record) const;
    void ReadRecordInOrder(const DataNode& node, const Value& record) const;
    std::uint32_t ReadLayers(const DataNode& node, std::uint32_t bits) const;
    void ReadList(const DataNode& node, const Value& list) const;
    AnyRef ReadReference(const DataNode& node, const TypeInfo* wanted) const;
    std::shared_ptr<Asset> ReadAsset(const DataNode& node, const TypeInfo& expected) const;
    void ReadEvent(const DataNode& node, const Value& event) const;
    BoundCall ReadCall(const DataNode& node, std::span<const ValueType* const> eventArguments) const;
    void BindArguments(const DataNode& node, const std::vector<FoundOperation>& forms, BoundCall& call) const;

    std::string subject;
    const ObjectFinder* finder;
    GameObject* origin;
    /// The field being read and those around it, outermost first, which a fault of a single value names.
    mutable std::vector<std::string_view> fieldPath;
};

/// Whole numbers as such, so that a bound or a value reads as it was written.
std::string NumberText(double number);

/// Why a `low` above `high` is refused, told of the field `named`, the one of the two that the author wrote last.
std::string OrderProblem(std::string_view lowName, double low, std::string_view highName, double high, bool namingHigh);
/// Why an index outside its list of `size` entries is refused.
std::string IndexProblem(std::string_view indexName, long long index, std::string_view listName, std::size_t size);

}  // namespace reef
