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
    const std::optional<std::int64_t> index = ParseLong(step);
    if (!node.isList() || !index || *index < 0 || *index >= std::ssize(node.items)) return nullptr;
    return node.items[*index].get();
}

/// As far down the path as it was written in `fields`; null when not even its field was.
const DataNode* Deepest(const DataNode& fields, const std::vector<std::string>& steps) {
    const DataNode* place = &fields;
    for (const std::string& step : steps) {
        const DataNode* next = Below(*place, step);
        if (!next) return place == &fields ? nullptr : place;
        place = next;
    }
    return place;
}

}  // namespace

const DataNode* DataCheck::Place(const Component& component, std::string_view path) const {
    const std::vector<std::string> steps = Split(path, '.');
    // What is laid over a template comes after it, and is what took effect.
    for (auto entry = written.rbegin(); entry != written.rend(); ++entry) {
        if (entry->component != &component || !entry->fields) continue;
        if (const DataNode* place = Deepest(*entry->fields, steps)) return place;
    }
    return nullptr;
}

void DataCheck::Refuse(const Component& component, std::string_view path, std::string_view problem) const {
    const DataNode* place = Place(component, path);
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
    if (low <= high) return;
    if (Place(component, highPath) || !Place(component, lowPath)) {
        Refuse(component, highPath,
               fmt::format("{} is {}, but it has to be at least {}, which is {}", highPath, NumberText(high), lowPath,
                           NumberText(low)));
    }
    Refuse(component, lowPath,
           fmt::format("{} is {}, but it has to be at most {}, which is {}", lowPath, NumberText(low), highPath,
                       NumberText(high)));
}

}  // namespace reef
