#pragma once

#include <set>

#include "engine/scene/data_check.h"
#include "engine/scene/data_node.h"
#include "engine/scene/object_finder.h"

namespace reef {

class ValueReader;

/// Builds the dormant objects of one scene or template: first every object and component, then their fields,
/// so that any may refer to any other. When it throws a `DataError`, nothing of them is left.
class TreeBuilder {
public:
    explicit TreeBuilder(int home) : home(home) {}
    ~TreeBuilder();
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;

    std::vector<Ref<GameObject>> BuildScene(const NodePtr& file);
    /// Sets `root` before any field is read, so that a template can refer to itself.
    void BuildTemplate(std::string_view path, Ref<GameObject>& root);

private:
    GameObject& MakeRoot();
    void Apply(const DataNode& node, GameObject& object);
    void ApplyTemplate(const NodePtr& file, const DataNode* arguments, GameObject& object);
    void ApplyOwnKeys(const DataNode& node, GameObject& object, const ValueReader& reader);
    void AddComponents(const DataNode& node, GameObject& object, const ValueReader& reader);
    void InheritLayers(const GameObject& parent) const;
    void CheckFields() const;
    std::vector<Ref<GameObject>> Finish();

    int home;
    ObjectFinder finder;
    /// A template's come before those that are laid over them.
    std::vector<DataCheck::Written> fields;
    std::set<const GameObject*> haveOwnLayer;
    /// The files of the templates being applied, outermost first.
    std::vector<const DataNode*> including;
    int objectCount = 0;
};

}  // namespace reef
