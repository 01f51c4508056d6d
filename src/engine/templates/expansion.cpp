#include "engine/templates/expansion.h"

#include <unordered_map>

#include "core/format.h"
#include "core/seeded_hash.h"
#include "core/text.h"
#include "core/work_budget.h"
#include "engine/templates/schema.h"

namespace engine {
namespace {

using Parameters = std::map<std::string, Node, std::less<>>;

constexpr int kDeepestInclude = 32;
constexpr int kMostObjects = 100'000;
/// What one expansion may build, counted before each copy is made: aliases, repeats and includes
/// multiply a small file, so counting objects alone does not bound it. The largest screen of the
/// sample content builds about 21,000 nodes and 100 KB of text.
constexpr int64_t kMostNodes = 500'000;
constexpr int64_t kMostTextBytes = int64_t{16} << 20;
constexpr const char* kStylesFile = "styles.yaml";
/// What a node that an expansion copies costs the load's work budget, besides its bytes: as much as
/// one that the parser reads, which it takes as long to copy, keep and build an object of.
constexpr uint64_t kNodeWork = 512;
/// What looking at one object costs an `override` that searches for its target by name: a few dozen
/// nanoseconds, which a spent budget holds to a fraction of a second.
constexpr uint64_t kSearchWork = 64;
/// A map of up to this many entries merged into another finds each of its keys by a walk, and a
/// longer one by a table.
constexpr size_t kWalkedKeys = 16;

/// What a tree costs to build: its nodes, and the bytes of their keys and texts.
struct TreeSize {
    int64_t nodes = 0;
    int64_t bytes = 0;
};

/// Stops counting once past the limit, so that a huge tree costs no more than the limit to measure.
void AddSize(const Node& node, TreeSize& size) {
    ++size.nodes;
    size.bytes += core::Count(node.key) + core::Count(node.scalar);
    for (const Node& item : node.items) {
        if (size.nodes > kMostNodes) return;
        AddSize(item, size);
    }
}

TreeSize SizeOf(const Node& node) {
    TreeSize size;
    AddSize(node, size);
    return size;
}

Node Like(const Node& place, Node::Kind kind, std::string scalar = {}) {
    return {kind, place.key, std::move(scalar), {}, place.file, place.line};
}

std::optional<Node> Take(Node& map, std::string_view key) {
    const auto found = std::ranges::find(map.items, key, &Node::key);
    if (found == map.items.end()) return std::nullopt;
    Node taken = std::move(*found);
    map.items.erase(found);
    return taken;
}

/// Maps merge key by key; anything else replaces.
void Merge(Node& base, const Node& over) {
    if (base.IsMap() && over.IsNull()) return;
    if (!base.IsMap() || !over.IsMap()) {
        base = over;
        return;
    }
    if (over.items.size() <= kWalkedKeys) {
        for (const Node& entry : over.items) {
            Node* existing = base.Find(entry.key);
            existing ? Merge(*existing, entry) : base.items.push_back(entry);
        }
        return;
    }
    // A walk for each key would take quadratic time over two long maps. The first entry of a key
    // is the one that `Find` gives.
    std::unordered_map<std::string, size_t, core::SeededHash<std::string>> positions;
    for (size_t i = 0; i < base.items.size(); ++i) positions.try_emplace(base.items[i].key, i);
    for (const Node& entry : over.items) {
        const auto [found, added] = positions.try_emplace(entry.key, base.items.size());
        added ? base.items.push_back(entry) : Merge(base.items[found->second], entry);
    }
}

/// Children and bindings add up; the rest merges.
void MergeObjects(Node& base, Node over) {
    for (const char* list : {"children", "bind"}) {
        Node* existing = base.Find(list);
        const auto added = existing ? Take(over, list) : std::nullopt;
        if (!added) continue;
        existing->items = existing->Elements();
        existing->kind = Node::Kind::List;
        for (const Node& element : added->Elements()) existing->items.push_back(element);
    }
    Merge(base, over);
}

/// Charges each object that it looks at, as an `override` may search a large tree.
Node* FindObject(Node& object, std::string_view name) {
    Node* children = object.Find("children");
    if (!children) return nullptr;
    for (Node& child : children->items) {
        core::ChargeWork(kSearchWork);
        if (const Node* its_name = child.Find("name"); its_name && its_name->scalar == name)
            return &child;
        if (Node* found = FindObject(child, name)) return found;
    }
    return nullptr;
}

class Expander {
public:
    Expander(AssetSource& assets, TemplateFaultList& faults) : assets_(assets), faults_(faults) {}

    /// Counts what is about to be built `times` over, and refuses it at `at` when the whole
    /// expansion would grow too large.
    /// It is charged to the load, which may expand many templates, each within these limits.
    void Charge(const Node& at, TreeSize size, int64_t times = 1) {
        built_.nodes += size.nodes * times;
        built_.bytes += size.bytes * times;
        if (built_.nodes > kMostNodes || built_.bytes > kMostTextBytes) {
            Stop(at, core::Format("the template expands beyond {0} nodes or {1} MiB of text",
                                  kMostNodes, kMostTextBytes >> 20));
        }
        core::ChargeWork(static_cast<uint64_t>(size.nodes * kNodeWork + size.bytes) * times);
    }

    /// A whole file, with the arguments of the `use` that names it.
    Node ExpandFile(Node file, const Node& arguments, int depth) {
        if (!file.IsMap()) file.Fail("a template is a map that describes its root object");
        const Node declared = Take(file, "params").value_or(Node{});
        Parameters parameters;
        for (const Node& parameter : declared.Entries()) parameters[parameter.key] = parameter;
        for (const Node& argument : arguments.Entries()) {
            if (parameters.contains(argument.key)) {
                parameters[argument.key] = argument;
            } else {
                faults_.Add(argument, ParameterUnknown(argument.key, declared));
            }
        }
        if (!parameters.empty()) Substitute(file, parameters);
        return ExpandObject(std::move(file), depth);
    }

private:
    static std::string ParameterUnknown(const std::string& name, const Node& declared) {
        std::vector<std::string> names;
        for (const Node& parameter : declared.Entries()) names.push_back(parameter.key);
        if (names.empty()) return "the template has no parameter " + name + ": it takes none";
        return "the template has no parameter " + name + ": its parameters are " +
               core::Join(names, ", ");
    }

    [[noreturn]] static void Stop(const Node& at, std::string_view what) {
        throw TemplateLimit(at.Where() + ": " + std::string(what));
    }

    /// Replaces "$name" by that parameter, and "${name}" inside a longer text. Unknown names stay,
    /// for an inner `repeat` to fill. A text is read once, each mark looked up as it is found.
    void Substitute(Node& node, const Parameters& parameters) {
        for (Node& item : node.items) Substitute(item, parameters);
        if (!node.IsScalar() || node.scalar.find('$') == std::string::npos) return;
        const std::string_view text = node.scalar;
        if (const auto whole = parameters.find(text.substr(1));
            text[0] == '$' && whole != parameters.end()) {
            Charge(node, SizeOf(whole->second));
            std::string key = std::move(node.key);
            node = whole->second;
            node.key = std::move(key);
            return;
        }
        std::string filled;
        size_t copied = 0;
        for (size_t at = text.find("${"); at != std::string_view::npos;) {
            const size_t end = text.find('}', at + 2);
            if (end == std::string_view::npos) break;
            // The innermost mark that this brace closes, as "${b}" in "${a${b}}".
            at = text.rfind("${", end - 2);
            const auto value = parameters.find(text.substr(at + 2, end - at - 2));
            if (value != parameters.end()) {
                Charge(node, {0, core::Count(value->second.Text())});
                filled.append(text, copied, at - copied).append(value->second.Text());
                copied = end + 1;
            }
            at = text.find("${", end + 1);
        }
        if (copied == 0) return;
        filled.append(text, copied);
        node.scalar = std::move(filled);
    }

    Node ExpandObject(Node object, int depth) {
        if (!object.IsMap()) object.Fail("an object is a map of its keys and components");
        if (depth > kDeepestInclude) Stop(object, "templates include each other without end");
        if (++objects_ > kMostObjects) Stop(object, "the template has too many objects");
        const auto use = Take(object, "use");
        const Node arguments = Take(object, "with").value_or(Node{});
        const Node overrides = Take(object, "override").value_or(Node{});
        if (!use && !arguments.IsNull()) faults_.Add(arguments, "with needs a use");

        for (Node& entry : object.items) {
            if (entry.key == "children") {
                ExpandChildren(entry, depth);
            } else if (const ComponentType* type =
                           ComponentType::Find(ComponentNameOf(entry.key))) {
                ExpandComponent(entry, *type, depth);
            }
        }
        if (use) {
            const Node* file = nullptr;
            // Without what it includes, the overrides would name objects that are not there.
            if (!faults_.Try([&] { file = &ReadFile(*use, use->Text() + ".yaml"); })) {
                faults_.LeftOut();
                return object;
            }
            Charge(*use, SizeOfFile(*file));
            Node included = ExpandFile(*file, arguments, depth + 1);
            MergeObjects(included, std::move(object));
            object = std::move(included);
        }
        for (const Node& changes : overrides.Entries()) {
            Node* target = FindObject(object, changes.key);
            if (!target) {
                faults_.Add(changes, "there is no object " + changes.key + " to override");
                continue;
            }
            Node expanded = ExpandObject(changes, depth);
            expanded.key.clear();
            MergeObjects(*target, std::move(expanded));
        }
        return object;
    }

    void ExpandChildren(Node& children, int depth) {
        // Taken rather than copied, as `Elements` would.
        std::vector<Node> listed = children.IsList() || children.IsNull()
                                       ? std::exchange(children.items, {})
                                       : std::vector{children};
        std::vector<Node> expanded;
        // A child at fault is left out, and its siblings are still looked at.
        for (Node& child : listed) {
            const bool whole = faults_.Try([&] {
                for (Node& copy : Repeated(std::move(child))) {
                    const auto condition = Take(copy, "if");
                    if (condition && (condition->Text().empty() || condition->Text() == "false"))
                        continue;
                    expanded.push_back(ExpandObject(std::move(copy), depth));
                }
            });
            if (!whole) faults_.LeftOut();
        }
        children.kind = Node::Kind::List;
        children.items = std::move(expanded);
    }

    /// `repeat` is a count, or a list of values for $item or of maps of parameters. Each copy knows
    /// $index from 0 and $number from 1, and lies one `step` further, in rows of `columns`.
    std::vector<Node> Repeated(Node object) {
        const auto repeat = object.IsMap() ? Take(object, "repeat") : std::nullopt;
        if (!repeat) return {std::move(object)};
        const auto step = Take(object, "step");
        const auto columns = Take(object, "columns");
        const int count = repeat->IsList() ? core::Count(repeat->items) : repeat->As<uint16_t>();
        // The object itself is counted already.
        if (count > 1) Charge(*repeat, SizeOf(object), count - 1);

        std::vector<Node> copies(count, object);
        for (int i = 0; i < count; ++i) {
            Parameters parameters{
                {"index", Like(*repeat, Node::Kind::Scalar, std::to_string(i))},
                {"number", Like(*repeat, Node::Kind::Scalar, std::to_string(i + 1))}};
            if (repeat->IsList()) parameters["item"] = repeat->items[i];
            if (repeat->IsList() && repeat->items[i].IsMap()) {
                for (const Node& value : repeat->items[i].items) parameters[value.key] = value;
            }
            Substitute(copies[i], parameters);
            if (!step) continue;
            const int per_row = columns ? std::max(1, columns->As<int>()) : 0;
            const Vec3 steps = columns ? Vec3(i % per_row, i / per_row, i / per_row) : Vec3(i);
            Move(copies[i], Vec3(ReadVector(*step, 3)) * steps);
        }
        return copies;
    }

    static void Move(Node& object, Vec3 offset) {
        const auto from = Take(object, "at");
        if (from) offset += Vec3(ReadVector(*from, 3));
        Node at = Like(object, Node::Kind::List);
        at.key = "at";
        for (int axis = 0; axis < 3; ++axis)
            at.items.push_back(Like(object, Node::Kind::Scalar, core::ToString(offset[axis])));
        object.items.push_back(std::move(at));
    }

    /// Spells a bare value out, and puts the values of its styles under the component's own.
    void ExpandComponent(Node& values, const ComponentType& type, int depth) {
        if (!values.IsMap() && !values.IsNull() && !type.shorthand.empty()) {
            Node bare = std::exchange(values, Like(values, Node::Kind::Map));
            bare.key = type.shorthand;
            values.items.push_back(std::move(bare));
        }
        ApplyStyles(values, depth);
    }

    void ApplyStyles(Node& values, int depth) {
        const auto names = values.IsMap() ? Take(values, "style") : std::nullopt;
        if (!names) return;
        if (depth > kDeepestInclude) Stop(*names, "styles include each other without end");
        Node styled = Like(values, Node::Kind::Map);
        for (const Node& name : names->Elements()) {
            const Node* style = ReadFile(name, kStylesFile).Find(name.Text());
            if (!style || !style->IsMap()) {
                faults_.Add(name, "there is no style " + name.Text());
                continue;
            }
            Charge(name, SizeOfFile(*style));
            Node inherited = *style;
            ApplyStyles(inherited, depth + 1);
            Merge(styled, inherited);
        }
        Merge(styled, values);
        values = std::move(styled);
    }

    const Node& ReadFile(const Node& named_at, const std::string& file) {
        try {
            return assets_.ReadYaml(file);
        } catch (const core::ParseError&) {
            throw;
        } catch (const core::Error& error) {
            named_at.Fail(error.what());
        }
    }

    /// Files and styles are parsed once and included often.
    TreeSize SizeOfFile(const Node& file) {
        const auto [found, added] = file_sizes_.try_emplace(&file);
        if (added) found->second = SizeOf(file);
        return found->second;
    }

    AssetSource& assets_;
    TemplateFaultList& faults_;
    int objects_ = 0;
    TreeSize built_;
    std::unordered_map<const Node*, TreeSize> file_sizes_;
};

}  // namespace

Node ExpandTemplate(const Node& description, AssetSource& assets, TemplateFaultList& faults) {
    Expander expander(assets, faults);
    expander.Charge(description, SizeOf(description));
    return expander.ExpandFile(description, {}, 0);
}

Node ExpandTemplate(const Node& description, AssetSource& assets) {
    TemplateFaultList faults(description);
    Node expanded = ExpandTemplate(description, assets, faults);
    faults.ThrowIfAny();
    return expanded;
}

}  // namespace engine
