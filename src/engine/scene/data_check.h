#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/data_node.h"

namespace reef {

class Component;

/// What a component's `CheckData` hook is given once every field of its scene or template has been read: the
/// places where values were written, so that one the types allow but the component cannot use is refused as a
/// `DataError` that names file, line and object, as the reader's own faults do.
class DataCheck {
public:
    struct Written {
        Component* component;
        NodePtr fields;
    };

    explicit DataCheck(const std::vector<Written>& written) : written(written) {}

    /// `path` is a field and the entries below it, as "payLines.3.2": the innermost of them that was written is
    /// named, or else the component's own fields.
    [[noreturn]] void Refuse(const Component& component, std::string_view path, std::string_view problem) const;
    /// Refuses a whole number outside [`least`, `most`].
    void ExpectBetween(const Component& component, std::string_view path, long long value, long long least,
                       long long most) const;
    /// Refuses a `low` above `high`, naming the second field where it was written, and the first where only that was.
    void ExpectOrdered(const Component& component, std::string_view lowPath, double low, std::string_view highPath,
                       double high) const;

    /// Holds the component to what its type declares of two fields (`NOT_ABOVE`, `INDEX_INTO`); runs before its own
    /// `CheckData`.
    void ExpectDeclared(const Component& component) const;

private:
    struct Found {
        const DataNode* place = nullptr;
        /// Of `written`; -1 when it was not written.
        int layer = -1;
    };

    Found Find(const Component& component, std::string_view path) const;
    /// Where the innermost written step of `path` was written; null when not even its field was.
    const DataNode* Place(const Component& component, std::string_view path) const;

    const std::vector<Written>& written;
};

}  // namespace reef
