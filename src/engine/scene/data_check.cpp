/*
 * Finds where a component's values were written, so that a bad one is refused at its place in the
 * data. A path is followed through the written layers from the last to the first, and as deep as
 * the nodes go. The expectations compare values first and look for a place only on failure; they
 * all end in `Refuse`, which throws, so the first problem found is the only one reported.
 */
#include "engine/scene/data_check.h"

#include <fmt/core.h>

#include "engine/base/format.h"
#include "engine/scene/data_files.h"
#include "engine/scene/game_object.h"
#include "engine/scene/value_reader.h"

namespace reef {
namespace {

/// The node of one step of a path below `node`, if it was written.
const DataNode* Below(const DataNode& node, std::string_view step) {
    if (node.isMap()) return node.Find(step).get();
    // In a list the step has to be a whole number within its bounds; a plain value has nothing
    // below it. Either way the path ends here.
    const std::optional<std::int64_t> index = ParseLong(step);
    if (!node.isList() || !index || *index < 0 || *index >= std::ssize(node.items)) return nullptr;
    return node.items[*index].get();
}

/// As far down the path as it was written in `fields`; null when not even its field was.
const DataNode* Deepest(const DataNode& fields, const std::vector<std::string>& steps) {
    const DataNode* place = &fields;
    for (const std::string& step : steps) {
        const DataNode* next = Below(*place, step);
        // For "payLines.3.2" with only three lines written, index 3 is missing and the list
        // `payLines` itself is returned. Without `payLines` the result is null, so that the caller
        // can try another layer.
        if (!next) return place == &fields ? nullptr : place;
        place = next;
    }
    return place;
}

}  // namespace

DataCheck::Found DataCheck::Find(const Component& component, std::string_view path) const {
    const std::vector<std::string> steps = Split(path, '.');
    // What is laid over a template comes after it, and is what took effect.
    for (std::size_t layer = written.size(); layer-- > 0;) {
        const Written& entry = written[layer];
        if (entry.component != &component || !entry.fields) continue;
        // A later layer wins even if it holds only the beginning of the path; an earlier one is
        // tried only when the field is absent here.
        if (const DataNode* place = Deepest(*entry.fields, steps)) return {place, static_cast<int>(layer)};
    }
    return {};
}

const DataNode* DataCheck::Place(const Component& component, std::string_view path) const {
    return Find(component, path).place;
}

void DataCheck::Refuse(const Component& component, std::string_view path, std::string_view problem) const {
    const DataNode* place = Place(component, path);
    // When the path was written nowhere, the last layer that wrote any fields of this component
    // stands in for it. If there is none either, the error names the object without a file or
    // line.
    for (auto entry = written.rbegin(); entry != written.rend() && !place; ++entry) {
        if (entry->component == &component && entry->fields) place = entry->fields.get();
    }
    const std::string subject = fmt::format("object \"{}\"", component.gameObject().name);
    if (!place) throw DataError(fmt::format("{}: {}", subject, problem));
    place->Fail(subject, problem);
}

void DataCheck::ExpectBetween(const Component& component, std::string_view path, long long value, long long least,
                              long long most) const {
    if (value >= least && value <= most) return;
    Refuse(component, path, fmt::format("{} is {}, but it has to be from {} to {}", path, value, least, most));
}

void DataCheck::ExpectOrdered(const Component& component, std::string_view lowPath, double low,
                              std::string_view highPath, double high) const {
    // A NaN on either side fails this comparison and is refused too.
    if (low <= high) return;
    // The low field is named only when it alone was written; with neither written, the high one
    // is.
    const bool namingHigh = Place(component, highPath) || !Place(component, lowPath);
    Refuse(component, namingHigh ? highPath : lowPath, OrderProblem(lowPath, low, highPath, high, namingHigh));
}

void DataCheck::ExpectDeclared(const Component& component) const {
    const Instance instance = Instance::Of(const_cast<Component&>(component));
    // Of the two fields, the one written last is named; the first of them where both were written together.
    const auto isLater = [&](std::string_view path, std::string_view than) {
        // With both fields in layer 0 and the low one again in layer 1, 0 > 1 is false and the low
        // one is named. If layer 1 wrote the high one instead, 1 > 0 names that. An unwritten
        // field counts as -1 and loses to a written one.
        return Find(component, path).layer > Find(component, than).layer;
    };
    instance.type->ForEachBrokenOrder(instance.self, [&](const FieldOrder& order, double low, double high) {
        const bool namingHigh = isLater(order.high, order.low);
        Refuse(component, namingHigh ? order.high : order.low,
               OrderProblem(order.low, low, order.high, high, namingHigh));
    });
    // Here the index is named on a tie, and the list only when it was written in a later layer.
    instance.type->ForEachBrokenIndex(instance.self, [&](const FieldIndex& rule, long long index, std::size_t size) {
        Refuse(component, isLater(rule.list, rule.index) ? rule.list : rule.index,
               IndexProblem(rule.index, index, rule.list, size));
    });
}

}  // namespace reef
