/*
 * Turns data nodes into objects in two passes. `Apply()` calls itself through templates, children
 * and overrides; it makes the objects and attaches the components, but only queues the component
 * values in `fields`. `Finish()` then hands down the layers, reads the queued values in order and
 * has each component checked. What is applied later wins, so a template goes first and the node
 * that uses it is laid over it. The roots stay in `finder.roots` until `Finish()` gives them away.
 */
#include "engine/scene/tree_builder.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/data_library.h"
#include "engine/scene/stage.h"
#include "engine/scene/value_reader.h"

namespace reef {

namespace {

/// Templates that each use the next twice would otherwise fill the memory.
constexpr int kMostObjects = 100'000;

std::string Subject(std::string_view name) { return fmt::format("object \"{}\"", name); }

}  // namespace

TreeBuilder::~TreeBuilder() {
    // Empty after a successful `Finish()`, so this only meets what an exception left behind. Those
    // objects never woke, so neither `Created()` nor `Destroyed()` is called on them.
    for (const Ref<GameObject>& unfinished : finder.roots) Service<Stage>().DestroyNow(*unfinished);
}

std::vector<Ref<GameObject>> TreeBuilder::BuildScene(const NodePtr& file) {
    const ValueReader reader;
    NodePtr objects = Service<DataLibrary>().Resolve(file);
    // A scene is either a plain list of objects or a map whose one key, `objects`, holds that
    // list.
    if (!objects->isList()) {
        reader.ExpectKeys(*objects, {"objects"});
        objects = objects->Find("objects");
        if (!objects) reader.Fail(*file, "a scene needs its list of objects");
    }
    reader.ExpectList(*objects);
    for (const NodePtr& node : objects->items) Apply(*node, MakeRoot());
    return Finish();
}

void TreeBuilder::BuildTemplate(std::string_view path, Ref<GameObject>& root) {
    root = MakeRoot();
    ApplyTemplate(Service<DataLibrary>().File(path), nullptr, *root);
    // The returned list is not needed, but the call must empty `finder.roots`, or the destructor
    // would destroy the template just built.
    Finish();
}

GameObject& TreeBuilder::MakeRoot() {
    GameObject& root = Service<Stage>().MakeObject("", nullptr);
    Stage::SetHome(root, home);
    // Entered before anything is read into it, so that the destructor finds it whatever fails
    // later.
    finder.roots.emplace_back(root);
    return root;
}

// `object` may be new or already filled by a template or an earlier node; keys that are absent
// leave it as it is.
void TreeBuilder::Apply(const DataNode& node, GameObject& object) {
    const NodePtr name = node.Find("name");
    const ValueReader reader(Subject(name ? name->text : object.name));
    // Counts calls rather than objects: an object that uses a template counts twice, once for its
    // node and once for the body of the template.
    if (++objectCount > kMostObjects) reader.Fail(node, "there are too many objects");
    reader.ExpectKeys(node, {"name", "template", "with", "tag", "layer", "active", "position", "rotation", "scale",
                             "components", "children", "overrides"});

    const NodePtr arguments = node.Find("with");
    if (const NodePtr path = node.Find("template")) {
        const NodePtr file = reader.At(*path, [&] { return Service<DataLibrary>().File(path->text); });
        // With A including B and B including A, the list holds A and B when A comes up again. Two
        // uses side by side are fine, as each is taken off when done. The comparison is by node,
        // so it relies on `File()` giving the same node for the same path.
        if (std::ranges::count(including, file.get()))
            reader.Fail(*path, fmt::format("{} includes itself", path->text));
        ApplyTemplate(file, arguments.get(), object);
    } else if (arguments) {
        reader.Fail(*arguments, "`with` needs a template");
    }
    ApplyOwnKeys(node, object, reader);

    if (const NodePtr components = node.Find("components")) AddComponents(*components, object, reader);
    if (const NodePtr children = node.Find("children")) {
        reader.ExpectList(*children);
        for (const NodePtr& child : children->items)
            Apply(*child, Service<Stage>().MakeObject("", &object.transform()));
    }
    // Comes last, so that a path can reach children from the template as well as those just added.
    // An override is a full node and may itself add components and children.
    if (const NodePtr overrides = node.Find("overrides")) {
        reader.ExpectMap(*overrides);
        for (std::size_t i = 0; i < overrides->keys.size(); ++i) {
            const DataNode& path = *overrides->keys[i];
            Apply(*overrides->items[i],
                  reader.At(path, [&]() -> GameObject& { return ObjectFinder::FindBelow(path.text, object); }));
        }
    }
}

void TreeBuilder::ApplyTemplate(const NodePtr& file, const DataNode* arguments, GameObject& object) {
    DataLibrary& library = Service<DataLibrary>();
    const ValueReader reader(fmt::format("template {}", *file->file));
    reader.ExpectMap(*file);

    std::map<std::string, NodePtr, std::less<>> parameters;
    // A copy of the top node, since `parameters` is cut out below and the library's own node must
    // stay whole for the next use.
    auto body = std::make_shared<DataNode>(*file);
    if (const NodePtr declared = file->Find("parameters")) {
        reader.ExpectMap(*declared);
        for (std::size_t i = 0; i < declared->keys.size(); ++i) {
            const std::string& name = declared->keys[i]->text;
            const NodePtr given = arguments ? arguments->Find(name) : nullptr;
            // Defaults are resolved in the order of declaration and may use the parameters before
            // them: if `b` defaults to the value of `a` and 5 is given for `a`, `b` is 5 too.
            parameters.emplace(name, given ? given : library.Resolve(declared->items[i], parameters));
        }
        // `Apply()` would reject the key `parameters`, as it is not among those it expects.
        const auto place = std::ranges::find(body->keys, "parameters", &DataNode::text) - body->keys.begin();
        body->keys.erase(body->keys.begin() + place);
        body->items.erase(body->items.begin() + place);
    }
    if (arguments) {
        reader.ExpectMap(*arguments);
        for (const NodePtr& key : arguments->keys) {
            if (!parameters.contains(key->text)) reader.Fail(*key, fmt::format("there is no parameter {}", key->text));
        }
    }

    // The file's node and not the copy, because `Apply()` looks for the former.
    including.push_back(file.get());
    Apply(*library.Resolve(body, parameters), object);
    including.pop_back();
}

void TreeBuilder::ApplyOwnKeys(const DataNode& node, GameObject& object, const ValueReader& reader) {
    Transform& transform = object.transform();
    if (const NodePtr name = node.Find("name")) object.name = reader.As<std::string>(*name);
    if (const NodePtr tag = node.Find("tag")) object.SetTag(reader.As<std::string>(*tag));
    if (const NodePtr active = node.Find("active")) object.SetActive(reader.As<bool>(*active));
    if (const NodePtr position = node.Find("position")) transform.SetLocalPosition(reader.As<Vector3>(*position));
    if (const NodePtr rotation = node.Find("rotation")) transform.SetLocalEulerAngles(reader.As<Vector3>(*rotation));
    if (const NodePtr scale = node.Find("scale")) transform.SetLocalScale(reader.As<Vector3>(*scale));
    if (const NodePtr layer = node.Find("layer")) {
        object.SetLayer(LayerNamed(layer->text));
        if (object.layer() < 0) reader.Fail(*layer, fmt::format("there is no layer called {}", layer->text));
        // Remembered even if it equals the parent's layer, so that `InheritLayers()` leaves it
        // alone.
        haveOwnLayer.insert(&object);
    }
}

void TreeBuilder::AddComponents(const DataNode& node, GameObject& object, const ValueReader& reader) {
    reader.ExpectMap(node);
    for (std::size_t i = 0; i < node.keys.size(); ++i) {
        const DataNode& key = *node.keys[i];
        // Found by the whole key, so an override that repeats a key writes to the component the
        // template made.
        Component*& component = finder.written[{&object, key.text}];
        if (!component) {
            // What follows `#` only tells components of one type apart: `Light` and `Light#2` give
            // an object two of type `Light`.
            const std::string typeName = key.text.substr(0, key.text.find('#'));
            const TypeInfo* type = TypeInfo::Find(typeName);
            if (!type || !type->makeComponent) reader.Fail(key, fmt::format("there is no component type {}", typeName));
            component = &Service<Stage>().Attach(object, *type);
        }
        // One entry for each time a component is written, so the same component may occur several
        // times.
        fields.push_back({component, node.items[i]});
    }
}

// Works from the top down, so a layer passes through any depth. Below a root with layer 3, a child
// without its own gets 3; a grandchild with its own 5 keeps it and hands 5 on.
void TreeBuilder::InheritLayers(const GameObject& parent) const {
    for (const Transform* child : parent.transform().children()) {
        if (!haveOwnLayer.contains(&child->gameObject())) child->gameObject().SetLayer(parent.layer());
        InheritLayers(child->gameObject());
    }
}

std::vector<Ref<GameObject>> TreeBuilder::Finish() {
    // Has to wait until all nodes are applied, since an override may still change the layer of a
    // parent.
    for (const Ref<GameObject>& root : finder.roots) InheritLayers(*root);
    for (const auto& [component, node] : fields) {
        const ValueReader reader(Subject(component->gameObject().name), &finder, &component->gameObject());
        // `enabled` is let through by name because it is not read as a field but set by the next
        // line, after the fields.
        reader.ReadFields(*node, Instance::Of(*component), {"enabled"});
        if (const NodePtr enabled = node->Find("enabled")) component->SetEnabled(reader.As<bool>(*enabled));
    }
    CheckFields();
    // Leaves the builder without roots, which makes the objects the caller's to wake or destroy.
    return std::exchange(finder.roots, {});
}

void TreeBuilder::CheckFields() const {
    const DataCheck check(fields);
    std::set<const Component*> checked;
    for (const DataCheck::Written& written : fields) {
        // A component written by both a template and an override is checked once, with its final
        // values.
        if (!checked.insert(written.component).second) continue;
        check.ExpectDeclared(*written.component);
        written.component->CheckData(check);
    }
}

}  // namespace reef
