/*
 * Turns values written in a template into vectors, colours, curves, gradients and layers, and
 * resolves the names in it to live objects and handlers. The value readers take only a node, while
 * the two lookups start at the context's object and climb through its parents. Input that fails a
 * check ends in an exception and not in a default.
 */
#include "engine/templates/field_types.h"

#include "engine/templates/schema.h"
#include "engine/templates/template.h"
#include "engine/templates/template_faults.h"

namespace engine {
namespace {

// What `FindChild` finds from `scope` wins. Failing that, the first segment may sit deeper, on
// inactive objects too: for "Panel/Icon", a "Panel" without an "Icon" returns false, so the search
// goes on to the next "Panel".
Object* FindBelow(Object& scope, std::string_view path) {
    const size_t slash = path.find('/');
    Object* found = scope.FindChild(path);
    if (!found) {
        scope.Search(Include::Inactive, [&](Object& object) {
            if (object.name != path.substr(0, slash)) return false;
            found = slash == std::string_view::npos ? &object
                                                    : object.FindChild(path.substr(slash + 1));
            return found != nullptr;
        });
    }
    return found;
}

// Keys (0, 0) and (2, 1) have a slope of 0.5, which becomes the first one's out-tangent and the
// second one's in-tangent. The curve's outer two tangents have no neighbour and keep the 0 that
// `ReadVector` gave them.
void JoinWithStraightLines(std::vector<Curve::Key>& keys, size_t index) {
    const auto slope = [&](size_t from) {
        return (keys[from + 1].value - keys[from].value) / (keys[from + 1].time - keys[from].time);
    };
    if (index > 0) keys[index].in_tangent = slope(index - 1);
    if (index + 1 < keys.size()) keys[index].out_tangent = slope(index);
}

}  // namespace

Object& ReadContext::FindObject(const Node& reference) const {
    const std::string& path = reference.Text();
    if (path == ".") return object;
    // At the root there is no parent, and ".." falls through to the search by name.
    if (path == ".." && object.Parent()) return *object.Parent();
    if (path.starts_with('@')) {
        const auto other = assets.Load<Template>(path.substr(1));
        // The result is a reference into the template, and `other` ends with this call, so the
        // list has to hold it.
        dependencies.push_back(other);
        return other->Root();
    }
    for (Object* scope = &object; scope; scope = scope->Parent()) {
        if (Object* found = FindBelow(*scope, path)) return *found;
    }
    reference.Fail("there is no object " + path);
}

Callback ReadContext::FindHandler(const Node& name) const {
    const auto [component, handler] =
        FindDeclaring(&object, name.Text(), [](const ComponentType& type, std::string_view wanted) {
            return type.FindHandler(wanted) != nullptr;
        });
    if (!component)
        throw NameNotDeclared(name, "no component here or above has the handler " + name.Text());
    return {component, std::string(handler)};
}

Vec4 ReadVector(const Node& node, int size) {
    if (node.IsScalar()) return Vec4(node.As<float>());
    if (!node.IsList() || std::cmp_greater(node.items.size(), size)) {
        node.Fail("expected a list of up to " + std::to_string(size) + " numbers");
    }
    Vec4 vector(0);
    for (int i = 0; const Node& component : node.items) vector[i++] = component.As<float>();
    return vector;
}

Color ReadColor(const Node& node) {
    const auto color = Color::Parse(node.Text());
    if (!color) node.Fail("\"" + node.scalar + "\" is not a colour such as 4F95EF or 4F95EF80");
    return *color;
}

Curve ReadCurve(const Node& node) {
    if (node.IsMap()) {
        node.AllowOnly({"keys", "wrap"});
        Curve curve = ReadCurve(node.At("keys"));
        const std::string& wrap = node.At("wrap").Text();
        if (wrap != "loop" && wrap != "ping_pong") node.Fail("wrap is loop or ping_pong");
        curve.before = curve.after = wrap == "loop" ? Curve::Wrap::Loop : Curve::Wrap::PingPong;
        return curve;
    }
    if (node.scalar == "linear") return Curve::Linear();
    if (node.scalar == "ease") return Curve::EaseInOut();

    Curve curve;
    for (const Node& key : node.Elements()) {
        // `ReadVector` would also take one or three numbers and fill up with zeros, so the count
        // is checked first.
        if (key.items.size() != 2 && key.items.size() != 4)
            key.Fail("a key is [time, value] or [time, value, in, out]");
        const Vec4 numbers = ReadVector(key, 4);
        if (!curve.keys.empty() && numbers.x <= curve.keys.back().time)
            key.Fail("the keys' times have to rise");
        curve.keys.push_back({numbers.x, numbers.y, numbers.z, numbers.w});
    }
    // A second pass, because a slope needs the next key too. Each element added one key, so the
    // indices match.
    for (size_t i = 0; i < curve.keys.size(); ++i) {
        if (node.items[i].items.size() == 2) JoinWithStraightLines(curve.keys, i);
    }
    return curve;
}

Gradient ReadGradient(const Node& node) {
    Gradient gradient;
    for (const Node& key : node.Elements()) {
        if (key.items.size() != 2) key.Fail("a key is [time, colour]");
        gradient.keys.push_back({key.items[0].As<float>(), ReadColor(key.items[1])});
    }
    // Keys may be written in any order; those with equal times keep the order in which they were
    // written.
    std::ranges::stable_sort(gradient.keys, {}, &Gradient::Key::time);
    return gradient;
}

int ReadLayer(const Node& node) {
    const int layer = core::TryParse<int>(node.Text()).value_or(LayerByName(node.Text()));
    if (MaskOf(layer) == 0) node.Fail("there is no layer " + node.Text());
    return layer;
}

}  // namespace engine
