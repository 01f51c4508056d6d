#include "core/document.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <unordered_set>

#include <utility>
#include "core/work_budget.h"

namespace core {
namespace {

constexpr int kMaxDepth = 100;
/// Aliases let a small file describe a huge tree.
constexpr int kMaxNodes = 2'000'000;

struct Converter {
    std::shared_ptr<const std::string> file;
    int nodes = 0;

    Node Convert(const YAML::Node& yaml, int depth) {
        Node node{.file = file, .line = yaml.Mark().line + 1};
        if (depth > kMaxDepth || ++nodes > kMaxNodes)
            node.Fail("the file is too deep or too large");
        ChargeWork(sizeof(Node));
        if (yaml.IsScalar()) {
            node.kind = Node::Kind::Scalar;
            node.scalar = yaml.Scalar();
        } else if (yaml.IsSequence()) {
            node.kind = Node::Kind::List;
            for (const YAML::Node& element : yaml)
                node.items.push_back(Convert(element, depth + 1));
        } else if (yaml.IsMap()) {
            node.kind = Node::Kind::Map;
            // A search of the keys so far would take quadratic time over a long map.
            std::unordered_set<std::string> keys;
            for (const auto& entry : yaml) {
                Node value = Convert(entry.second, depth + 1);
                value.key = entry.first.Scalar();
                value.line = entry.first.Mark().line + 1;
                if (!keys.insert(value.key).second) value.Fail(value.key + " is given twice");
                node.items.push_back(std::move(value));
            }
        }
        return node;
    }
};

}  // namespace

Node Node::Parse(std::string_view yaml, std::string file_name) {
    Converter converter{std::make_shared<const std::string>(std::move(file_name))};
    try {
        return converter.Convert(YAML::Load(std::string(yaml)), 0);
    } catch (const YAML::Exception& error) {
        Node{.file = converter.file, .line = error.mark.line + 1}.Fail(error.msg);
    }
}

const Node* Node::Find(std::string_view wanted) const {
    if (!IsMap()) return nullptr;
    const auto found = std::ranges::find(items, wanted, &Node::key);
    return found == items.end() ? nullptr : &*found;
}

Node* Node::Find(std::string_view wanted) {
    return const_cast<Node*>(std::as_const(*this).Find(wanted));
}

const Node& Node::At(std::string_view wanted) const {
    const Node* found = Find(wanted);
    if (!found) Fail(fmt::format("{} is missing", wanted));
    return *found;
}

const std::vector<Node>& Node::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected names with values");
    return items;
}

std::vector<Node> Node::Elements() const {
    return IsList() || IsNull() ? items : std::vector{*this};
}

const std::string& Node::Text() const {
    if (!IsScalar() && !IsNull()) Fail("expected a single value");
    return scalar;
}

std::string Node::Where() const { return fmt::format("{}:{}", file ? *file : "", line); }

void Node::Fail(std::string_view what) const {
    throw ParseError(fmt::format("{}: {}", Where(), what));
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Node& entry : Entries()) {
        if (std::ranges::find(keys, entry.key) == keys.end())
            entry.Fail("unknown key " + entry.key);
    }
}

}  // namespace core
