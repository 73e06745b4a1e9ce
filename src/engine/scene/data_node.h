#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace reef {

struct DataNode;
using NodePtr = std::shared_ptr<const DataNode>;

/// A piece of a YAML file that remembers where it was written, wherever a template carries it.
struct DataNode {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::string text;
    /// A list's items, or a map's values.
    std::vector<NodePtr> items;
    /// A map's keys, one for each item.
    std::vector<NodePtr> keys;
    /// It is, or holds, an unquoted `$name`.
    bool hasNames = false;
    /// How many nodes it stands for, with every alias and name written out.
    std::size_t weight = 1;
    std::shared_ptr<const std::string> file;
    int line = 0;

    bool isNull() const { return kind == Kind::Null; }
    bool isScalar() const { return kind == Kind::Scalar; }
    bool isList() const { return kind == Kind::List; }
    bool isMap() const { return kind == Kind::Map; }

    /// Null when it is no map or has no such key.
    NodePtr Find(std::string_view key) const;

    /// Throws a `DataError` that points here. `subject` is the object or entry concerned, if any.
    [[noreturn]] void Fail(std::string_view subject, std::string_view problem) const;
};

/// Throws a `DataError` for text that is not YAML, or that is nested or repeated beyond reason.
NodePtr ParseYaml(const std::string& text, std::string fileName);

/// Replaces each `$name` by what `lookUp` gives for it; that being null is an error.
NodePtr Substitute(const NodePtr& node, const std::function<NodePtr(std::string_view name)>& lookUp);

}  // namespace reef
