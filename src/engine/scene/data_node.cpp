#include "engine/scene/data_node.h"

#include <algorithm>
#include <map>
#include <sstream>

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include "engine/scene/data_files.h"

namespace reef {

namespace {

constexpr std::size_t kDeepest = 100;
constexpr std::size_t kHeaviest = 1'000'000;

void AddItem(DataNode& container, NodePtr item) {
    container.hasNames |= item->hasNames;
    container.weight += item->weight;
    if (container.weight > kHeaviest) container.Fail("", "this stands for too much data");
    container.items.push_back(std::move(item));
}

class NodeCollector : public YAML::EventHandler {
public:
    explicit NodeCollector(std::string fileName) : file(std::make_shared<const std::string>(std::move(fileName))) {
        root = Make(DataNode::Kind::Null, {});
    }

    NodePtr root;

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Add(Make(DataNode::Kind::Null, mark), anchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override {
        const auto node = Make(DataNode::Kind::Scalar, mark);
        node->text = value;
        const bool isPlain = tag == "?";
        node->hasNames = isPlain && value.size() > 1 && value.front() == '$';
        Add(node, anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        if (!anchors.contains(anchor))
            Make(DataNode::Kind::Null, mark)->Fail("", "an alias stands inside its own anchor");
        Add(anchors[anchor], YAML::NullAnchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Open(DataNode::Kind::List, mark, anchor);
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Open(DataNode::Kind::Map, mark, anchor);
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    std::shared_ptr<DataNode> Make(DataNode::Kind kind, const YAML::Mark& mark) const {
        return std::make_shared<DataNode>(DataNode{.kind = kind, .file = file, .line = mark.line + 1});
    }

private:
    void Open(DataNode::Kind kind, const YAML::Mark& mark, YAML::anchor_t anchor) {
        open.emplace_back(Make(kind, mark), anchor);
        if (open.size() > kDeepest) open.back().first->Fail("", "this is nested too deeply");
    }

    void Close() {
        const auto [node, anchor] = open.back();
        open.pop_back();
        Add(node, anchor);
    }

    void Add(const NodePtr& node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchors[anchor] = node;
        if (open.empty()) {
            root = node;
            return;
        }
        DataNode& container = *open.back().first;
        if (container.isList() || container.keys.size() > container.items.size()) {
            AddItem(container, node);
            return;
        }
        if (!node->isScalar()) node->Fail("", "a key must be a word");
        if (container.Find(node->text)) node->Fail("", fmt::format("{} is given twice", node->text));
        container.keys.push_back(node);
    }

    std::shared_ptr<const std::string> file;
    std::vector<std::pair<std::shared_ptr<DataNode>, YAML::anchor_t>> open;
    std::map<YAML::anchor_t, NodePtr> anchors;
};

bool IsListOfMaps(const DataNode& node) { return node.isList() && std::ranges::all_of(node.items, &DataNode::isMap); }

}  // namespace

NodePtr DataNode::Find(std::string_view key) const {
    const auto found = std::ranges::find(keys, key, &DataNode::text);
    return found == keys.end() ? nullptr : items[found - keys.begin()];
}

void DataNode::Fail(std::string_view subject, std::string_view problem) const {
    throw DataError(fmt::format("{}:{}: {}{}{}", *file, line, subject, subject.empty() ? "" : ": ", problem));
}

NodePtr ParseYaml(const std::string& text, std::string fileName) {
    NodeCollector collector(std::move(fileName));
    std::istringstream stream(text);
    try {
        YAML::Parser(stream).HandleNextDocument(collector);
    } catch (const YAML::Exception& failure) {
        collector.Make(DataNode::Kind::Null, failure.mark)->Fail("", failure.msg);
    }
    return collector.root;
}

NodePtr Substitute(const NodePtr& node, const std::function<NodePtr(std::string_view)>& lookUp) {
    if (!node->hasNames) return node;
    if (node->isScalar()) {
        NodePtr value = lookUp(std::string_view(node->text).substr(1));
        if (!value) node->Fail("", fmt::format("{} is neither a parameter nor in the theme", node->text));
        return value;
    }

    auto result = std::make_shared<DataNode>(
        DataNode{.kind = node->kind, .keys = node->keys, .file = node->file, .line = node->line});
    for (const NodePtr& item : node->items) {
        const NodePtr value = Substitute(item, lookUp);
        if (node->isList() && item->isScalar() && IsListOfMaps(*value)) {
            for (const NodePtr& spliced : value->items) AddItem(*result, spliced);
        } else {
            AddItem(*result, value);
        }
    }
    return result;
}

}  // namespace reef
