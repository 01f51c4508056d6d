#include "core/document.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "core/seeded_hash.h"
#include "core/work_budget.h"

namespace core {
namespace {

constexpr int kMaxDepth = 100;
/// Aliases let a small file describe a huge tree.
constexpr int kMaxNodes = 2'000'000;
/// What a node costs in the units of `WorkBudget`: the parser takes a microsecond or two over
/// each, and the tree holds a hundred bytes or so of it, more while a list grows.
constexpr uint64_t kNodeWork = 512;

/// Builds the nodes as the parser reads them, so that a file is counted, and refused, before its
/// whole tree is made. An alias is written out as a copy of what its anchor names.
/// The parser reads a list or a map in brackets whole before it gives any of it, so that one line
/// can hold millions of nodes before they can be counted. Each comma or opening bracket may begin
/// one; they are counted, and charged, before the parser starts.
void BoundBrackets(std::string_view yaml, const std::string& file) {
    const auto separators =
        std::ranges::count_if(yaml, [](char c) { return c == ',' || c == '[' || c == '{'; });
    if (separators > kMaxNodes)
        Node{.file = std::make_shared<const std::string>(file), .line = 1}.Fail(
            "the file is too deep or too large");
    ChargeWork(static_cast<uint64_t>(separators) * kNodeWork);
}

class Builder final : public YAML::EventHandler {
public:
    explicit Builder(std::shared_ptr<const std::string> file) : file_(std::move(file)) {}

    Node Result() && { return std::move(result_); }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const Start start = Begin();
        Place(Make(mark, Node::Kind::Null), anchor, start);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  const std::string& value) override {
        const Start start = Begin();
        Node node = Make(mark, Node::Kind::Scalar);
        Charge(value.size());
        node.scalar = value;
        Place(std::move(node), anchor, start);
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto found = anchors_.find(anchor);
        // The parser knows every anchor, so this one is still open: the alias lies within what
        // its own anchor names, which would never end.
        if (found == anchors_.end()) TooLarge(mark);
        const Anchored& anchored = found->second;
        if (std::cmp_greater(open_.size() + anchored.height, kMaxDepth) ||
            anchored.nodes > kMaxNodes - nodes_)
            TooLarge(mark);
        nodes_ += anchored.nodes;
        Charge(anchored.work);
        Place(Node(anchored.node), 0, {}, anchored.height);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        const Start start = Begin();
        open_.push_back({.node = Make(mark, Node::Kind::List), .anchor = anchor, .start = start});
    }
    void OnSequenceEnd() override { End(); }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        const Start start = Begin();
        open_.push_back({.node = Make(mark, Node::Kind::Map), .anchor = anchor, .start = start});
    }
    void OnMapEnd() override { End(); }

private:
    /// The counts when a node began, to tell what it and all below it came to.
    struct Start {
        int nodes = 0;
        uint64_t work = 0;
    };
    struct Anchored {
        Node node;
        int nodes = 0;
        /// Levels below the node.
        int height = 0;
        uint64_t work = 0;
    };
    /// A list or a map whose end is still to come.
    struct Container {
        Node node;
        YAML::anchor_t anchor = 0;
        Start start;
        int height = 0;
        /// A map's key, read and waiting for its value.
        std::optional<Node> key;
        /// The lines of the keys so far: a search of them would take quadratic time over a long
        /// map.
        std::unordered_map<std::string, int, SeededHash<std::string>> keys;
    };

    [[noreturn]] void TooLarge(const YAML::Mark& mark) const {
        Node{.file = file_, .line = mark.line + 1}.Fail("the file is too deep or too large");
    }

    Start Begin() const { return {nodes_, work_}; }

    void Charge(uint64_t units) {
        ChargeWork(units);
        work_ += units;
    }

    Node Make(const YAML::Mark& mark, Node::Kind kind) {
        if (std::cmp_greater(open_.size(), kMaxDepth) || nodes_ >= kMaxNodes) TooLarge(mark);
        ++nodes_;
        Charge(kNodeWork);
        return {.kind = kind, .file = file_, .line = mark.line + 1};
    }

    void End() {
        Container done = std::move(open_.back());
        open_.pop_back();
        Place(std::move(done.node), done.anchor, done.start, done.height);
    }

    /// Puts a finished node, `height` levels tall below it, where it belongs.
    void Place(Node node, YAML::anchor_t anchor, Start start, int height = 0) {
        if (anchor != 0) {
            // Kept as a copy, which costs what the node did: anchors that nest would each copy
            // all below them. The copy is no part of what an alias of an outer anchor writes
            // out, so it stays out of `work_`.
            ChargeWork(work_ - start.work);
            anchors_[anchor] = {node, nodes_ - start.nodes, height, work_ - start.work};
        }
        if (open_.empty()) {
            result_ = std::move(node);
            return;
        }
        Container& parent = open_.back();
        parent.height = std::max(parent.height, height + 1);
        if (parent.node.kind == Node::Kind::List) {
            parent.node.items.push_back(std::move(node));
        } else if (!parent.key) {
            parent.key = std::move(node);
        } else {
            node.key = parent.key->IsScalar() ? parent.key->scalar : "";
            node.line = parent.key->line;
            parent.key.reset();
            if (const auto [first, is_new] = parent.keys.emplace(node.key, node.line); !is_new) {
                node.Fail(
                    first->second == node.line
                        ? node.key + " is given twice on this line: keep one of them"
                        : fmt::format("{} is given twice, here and at line {}: keep one of them",
                                      node.key, first->second));
            }
            parent.node.items.push_back(std::move(node));
        }
    }

    std::shared_ptr<const std::string> file_;
    Node result_{.file = file_};
    std::vector<Container> open_;
    std::map<YAML::anchor_t, Anchored> anchors_;
    int nodes_ = 0;
    /// Charged so far, so that an alias charges what its anchor cost.
    uint64_t work_ = 0;
};

/// YAML takes no tab in the whitespace that indents a line, and its parser's words for one, such as
/// "illegal block entry", do not say so. The first such line up to where the parser stopped.
std::optional<int> TabIndentedLine(std::string_view yaml, int last_line) {
    int line = 1;
    for (size_t start = 0; start < yaml.size() && line <= last_line; ++line) {
        const size_t end = std::min(yaml.find('\n', start), yaml.size());
        const std::string_view text = yaml.substr(start, end - start);
        const size_t indent = text.find_first_not_of(" \t");
        if (text.substr(0, indent).find('\t') != std::string_view::npos) return line;
        start = end + 1;
    }
    return std::nullopt;
}

}  // namespace

Node Node::Parse(std::string_view yaml, std::string file_name) {
    BoundBrackets(yaml, file_name);
    const auto file = std::make_shared<const std::string>(std::move(file_name));
    Builder builder(file);
    try {
        std::istringstream input{std::string(yaml)};
        YAML::Parser parser(input);
        parser.HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        const int line = error.mark.line + 1;
        if (const auto tab = TabIndentedLine(yaml, line))
            Node{.file = file, .line = *tab}.Fail("a tab indents this line: indent with spaces");
        Node{.file = file, .line = line}.Fail(error.msg);
    }
    return std::move(builder).Result();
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
    if (!IsScalar() && !IsNull()) {
        const char* kind = IsMap() ? "map" : "list";
        if (key.empty()) Fail(fmt::format("expected a single value, not a {}", kind));
        Fail(fmt::format("{} takes a single value, not a {}", key, kind));
    }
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
