// How each type of field is read from a template, bound to an object, and carried into a clone.
#pragma once

#include <array>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/document.h"
#include "core/named_enum.h"
#include "engine/assets/assets.h"
#include "engine/math/curve.h"
#include "engine/objects/callback.h"
#include "engine/objects/object.h"

namespace engine {

using core::Node;

/// Where a field's value is read. The template's objects and components all exist by then.
struct ReadContext {
    AssetSource& assets;
    /// The object that holds the component.
    Object& object;

    /// "." is the object itself and ".." its parent. A name or path is looked for below the object,
    /// then below each ancestor in turn. "@path" is the root of another template, to be cloned.
    Object& FindObject(const Node& reference) const;
    /// The nearest component, here or above, with that handler. "Class.Handler" names the class.
    Callback FindHandler(const Node& name) const;

    /// The templates named with "@", which the object and its clones keep alive.
    std::vector<std::shared_ptr<const void>>& dependencies;
};

struct ComponentType;

/// What a field's value is, as a template writes it: enough for a walk over every kind's fields to
/// write a value for each without knowing the kind, as the checks of what a kind costs at its
/// heaviest do. Numbers, flags, colours and names of choices hold nothing outside their field.
struct FieldShape {
    enum class Of : uint8_t {
        /// A value of a type that no other shape describes.
        Other,
        Flag,
        Number,
        /// A `NAMED_ENUM` by name, or any enum by number.
        Choice,
        Vector,
        Color,
        Text,
        Curve,
        Gradient,
        /// An object, or its component of the class `type`.
        Reference,
        Handler,
        /// A shared asset of the class `type`, by name.
        Asset,
        Optional,
        List,
        /// A described struct, as a map of `fields`.
        Struct,
    };
    Of of = Of::Other;
    std::type_index type = typeid(void);
    /// An optional's or a list's element.
    const FieldShape* element = nullptr;
    const ComponentType* fields = nullptr;
};

/// The shape of a field of type `T`; defined beside `Schema`, which describes structs.
template <typename T>
const FieldShape& ShapeOf();

/// From each object and component of a tree to its copy.
using CloneMap = std::unordered_map<const Referable*, Referable*>;

/// Specialise it for a new type. `Read` is required. `Remap` is for a type that holds references,
/// and `Bind` for one that `bind:` can fill. A struct needs only
/// `static void Describe(Schema<T>&)`, and an asset only its `Load`.
template <typename T>
struct FieldType;

template <typename T>
T ReadField(const Node& node, const ReadContext& context) {
    T value{};
    FieldType<T>::Read(value, node, context);
    return value;
}

template <typename T>
void RemapField(T& value, const CloneMap& copies) {
    if constexpr (requires { FieldType<T>::Remap(value, copies); })
        FieldType<T>::Remap(value, copies);
}

/// The bytes that a field's value holds outside itself, which each copy copies: texts and lists,
/// and what a type counts with `Bytes(const T&)`. A shared asset is not copied, and counts nothing.
template <typename T>
uint64_t HeldBytes(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value.size();
    } else if constexpr (requires { FieldType<T>::Bytes(value); }) {
        return FieldType<T>::Bytes(value);
    } else {
        return 0;
    }
}

template <typename T>
concept Bindable = requires(T& value, Object& object) {
    FieldType<T>::Bind(value, object);
};

template <typename T>
requires std::is_arithmetic_v<T> || std::is_same_v<T, std::string>
struct FieldType<T> {
    static void Read(T& value, const Node& node, const ReadContext&) { value = node.As<T>(); }
};

/// By number, or by name for a `NAMED_ENUM`.
template <typename T>
requires std::is_enum_v<T>
struct FieldType<T> {
    static void Read(T& value, const Node& node, const ReadContext&) {
        std::optional<T> named;
        if constexpr (core::ListedEnum<T>) {
            named = core::ParseEnum<T>(node.Text());
            if (!named && !core::TryParse<int>(node.Text()))
                node.Fail("\"" + node.Text() + "\" is none of " + EnumMembers(T{}).Names());
        }
        value = named ? *named : static_cast<T>(node.As<int>());
    }
};

/// [x, y, z], where missing components are 0; one number stands for all of them.
Vec4 ReadVector(const Node& node, int size);
/// "RRGGBB" or "RRGGBBAA".
Color ReadColor(const Node& node);
/// "linear", "ease", a list of [time, value] joined by straight lines or of [time, value, in, out],
/// or {keys: ..., wrap: loop | ping_pong}.
Curve ReadCurve(const Node& node);
/// A list of [time, colour].
Gradient ReadGradient(const Node& node);
/// A name or a number.
int ReadLayer(const Node& node);

template <int Size>
struct FieldType<glm::vec<Size, float>> {
    static void Read(glm::vec<Size, float>& value, const Node& node, const ReadContext&) {
        value = glm::vec<Size, float>(ReadVector(node, Size));
    }
};

template <typename T, T (*Reader)(const Node&)>
struct FieldReadBy {
    static void Read(T& value, const Node& node, const ReadContext&) { value = Reader(node); }
};
template <>
struct FieldType<Color> : FieldReadBy<Color, ReadColor> {};
template <>
struct FieldType<Curve> : FieldReadBy<Curve, ReadCurve> {
    static uint64_t Bytes(const Curve& curve) { return curve.keys.size() * sizeof(Curve::Key); }
};
template <>
struct FieldType<Gradient> : FieldReadBy<Gradient, ReadGradient> {
    static uint64_t Bytes(const Gradient& gradient) {
        return gradient.keys.size() * sizeof(Gradient::Key);
    }
};

/// An object, or its component of that class.
template <typename T>
struct FieldType<Ref<T>> {
    static void Read(Ref<T>& value, const Node& node, const ReadContext& context) {
        value = nullptr;
        if (!node.IsNull() && !Bind(value, context.FindObject(node))) {
            node.Fail(node.scalar + " lacks the component that " + node.key + " needs");
        }
    }
    static bool Bind(Ref<T>& value, Object& object) {
        if constexpr (std::is_same_v<T, Object>) {
            value = object;
        } else {
            value = object.Get<T>();
        }
        return static_cast<bool>(value);
    }
    static void Remap(Ref<T>& value, const CloneMap& copies) {
        if (const auto copy = copies.find(value.get()); copy != copies.end())
            value = static_cast<T*>(copy->second);
    }
};

template <>
struct FieldType<Callback> {
    static void Read(Callback& value, const Node& node, const ReadContext& context) {
        value = node.Text().empty() ? Callback() : context.FindHandler(node);
    }
    /// A function is not copied: it would go on acting on what was cloned.
    static void Remap(Callback& value, const CloneMap& copies) {
        Ref<Component> target = value.Target();
        RemapField(target, copies);
        value = Callback(target, value.Handler());
    }
};

/// An asset, by name. One with `Read(node, assets)` may also be written in place, as a map.
template <typename T>
struct FieldType<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Node& node, const ReadContext& context) {
        if constexpr (requires { T::Read(node, context.assets); }) {
            if (node.IsMap()) return void(value = T::Read(node, context.assets));
        }
        value = node.Text().empty() ? nullptr
                                    : context.assets.Load<std::remove_const_t<T>>(node.Text());
    }
};

template <typename T>
struct FieldType<std::optional<T>> {
    static void Read(std::optional<T>& value, const Node& node, const ReadContext& context) {
        value = node.IsNull() ? std::nullopt : std::optional(ReadField<T>(node, context));
    }
    static uint64_t Bytes(const std::optional<T>& value) { return value ? HeldBytes(*value) : 0; }
};

/// A list; each `bind:` appends to it.
template <typename T>
struct FieldType<std::vector<T>> {
    static void Read(std::vector<T>& list, const Node& node, const ReadContext& context) {
        list.clear();
        for (const Node& element : node.Elements()) list.push_back(ReadField<T>(element, context));
    }
    static bool Bind(std::vector<T>& list, Object& object) requires Bindable<T> {
        return FieldType<T>::Bind(list.emplace_back(), object);
    }
    static void Remap(std::vector<T>& list, const CloneMap& copies) {
        if constexpr (!std::is_arithmetic_v<T>) {
            for (T& element : list) RemapField(element, copies);
        }
    }
    static uint64_t Bytes(const std::vector<T>& list) {
        uint64_t bytes = list.size() * sizeof(T);
        for (const T& element : list) bytes += HeldBytes(element);
        return bytes;
    }
};

}  // namespace engine
