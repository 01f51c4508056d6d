// A component's list of fields and handlers, which drives template loading, cloning, named messages
// and the content check:
//
//     void TopBar::Describe(Schema<TopBar>& schema) {
//         schema.Inherit<Window>();
//         FIELDS(lb_Gold, bt_Shop);
//         HANDLERS(OnTap_Shop);
//     }
//     REGISTER_COMPONENT(TopBar);
//
// A kind that a downloaded template may name also states what it costs, with `schema.Costs`.
#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <typeindex>

#include "core/for_each.h"
#include "core/numeric.h"
#include "engine/templates/field_types.h"

namespace engine {

// Fields and handlers are small classes and not closures, because the client has thousands of them
// and each `std::function` type is slow to compile.

/// `owner` is the component, or for a plain struct the struct itself.
class FieldInfo {
public:
    explicit FieldInfo(const char* name) : name(name) {}
    virtual ~FieldInfo() = default;

    virtual void Read(void* owner, const Node&, const ReadContext&) const = 0;
    virtual void Copy(const void* /*from*/, void* /*to*/, const CloneMap&) const {}
    /// True for references and lists of them.
    virtual bool CanBind() const { return false; }
    /// False when the object lacks the component.
    virtual bool Bind(void* /*owner*/, Object&) const { return false; }
    /// True for a single reference that every template has to fill, while it is null.
    virtual bool IsUnbound(const void* /*owner*/) const { return false; }
    /// What the value holds outside `owner`: texts, lists, curves.
    virtual uint64_t Bytes(const void* /*owner*/) const { return 0; }
    /// What a template writes for it, which a key that its own reader turns into others states.
    virtual const FieldShape& Shape() const;

    const std::string name;
};

class HandlerInfo {
public:
    explicit HandlerInfo(const char* name) : name(name) {}
    virtual ~HandlerInfo() = default;

    virtual void Call(Component&, const Argument&) const = 0;

    const std::string name;
};

/// What one component of a kind costs, in the units of `core::WorkBudget`, besides the bytes that
/// its fields hold and what `Component::AddTo` adds for what it holds. A kind states it beside its
/// fields (`Schema::Costs`), and stating it is what lets a template from outside the program, which
/// a bundle brings, name the kind: the program's own kinds, which play its logic, state nothing.
struct KindCosts {
    /// Making one in a copy, copying its fields and running its first hooks.
    uint64_t copy;
    /// Each frame in which it runs, drawn or not.
    uint64_t frame;
    /// Leaving the world, disabled or destroyed.
    uint64_t leave;
    /// What grows with where it sits, for a kind that walks what it holds or climbs to the root in
    /// a frame in which it runs or is switched on (and so in its copy, whose first hooks switch it
    /// on): units for each object below its own, and for each object above it in the tree.
    uint64_t each_held = 0;
    uint64_t each_above = 0;
};

/// A kind that is made and copied in some 0.6 us, as a volume or a renderer is, does no work of its
/// own in a frame, and leaves what it joined at once.
inline constexpr KindCosts kStillKind{.copy = 128, .frame = 0, .leave = 8};
/// As `kStillKind`, with some 50 ns of its own in each frame: an update, or a widget's walk by the
/// canvas.
inline constexpr KindCosts kRunningKind{.copy = 128, .frame = 8, .leave = 8};
/// `costs` for a kind that walks all that it holds, `each` units an object it meets.
constexpr KindCosts Walking(KindCosts costs, uint64_t each) {
    costs.each_held = each;
    return costs;
}
/// `costs` for a kind that climbs to the root, `each` units an object it passes.
constexpr KindCosts Climbing(KindCosts costs, uint64_t each) {
    costs.each_above = each;
    return costs;
}

struct ComponentType {
    using Factory = std::unique_ptr<Component> (*)();
    explicit ComponentType(const char* name, Factory create = nullptr);
    ComponentType(ComponentType&&) noexcept;
    ~ComponentType();

    /// Its key in templates.
    std::string name;
    Factory create;
    std::vector<std::unique_ptr<const FieldInfo>> fields;
    std::vector<std::unique_ptr<const HandlerInfo>> handlers;
    /// The field that a bare value sets, as in `label: Hello`.
    std::string shorthand;
    std::vector<std::function<void(Component&)>> after_reading;
    /// Stated by the kind's own `Describe`, not inherited: empty for the program's own kinds.
    std::optional<KindCosts> costs;
    /// The class that it makes, then those whose descriptions it takes over (`Schema::Inherit`):
    /// the references that may point at one.
    std::vector<std::type_index> classes;

    /// Whether a template from outside the program may name it.
    bool NameableByContent() const { return costs.has_value(); }
    /// Whether a reference to a component of class `wanted` may point at one of this kind.
    bool Is(std::type_index wanted) const;
    /// What the fields of `owner` hold outside it, which each copy copies.
    uint64_t HeldBytes(const void* owner) const;

    void Add(std::unique_ptr<const FieldInfo> field);
    void Add(std::unique_ptr<const HandlerInfo> handler);
    const FieldInfo* FindField(std::string_view wanted) const;
    const HandlerInfo* FindHandler(std::string_view wanted) const;
    /// Reads a map of field names and values, or the shorthand's bare value.
    void ReadFields(void* owner, const Node& values, const ReadContext& context) const;

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(std::type_index type);
    /// `source` is the file that registers it, which a second registration of the name names.
    static bool Register(std::type_index type, ComponentType description, const char* source);
    /// Takes a kind out again, name and all, for a test that registers one of its own that the
    /// others must not meet. Nothing of the kind may be live, nor any template that names it.
    static void Unregister(std::type_index type);
};

/// The nearest component on `object` or above whose class `declares` the name, which may be written
/// "Class.name"; and the name without the class.
std::pair<Component*, std::string_view> FindDeclaring(Object* object, std::string_view name,
                                                      bool (*declares)(const ComponentType&,
                                                                       std::string_view));

[[noreturn]] void ThrowWrongArgument();
/// A number of any type, also one written as text, as clip events give theirs.
std::optional<double> NumberIn(const Argument& argument);

/// A named message's argument as a handler's parameter. Numbers convert; the rest has to match.
template <typename T>
T ArgumentAs(const Argument& argument) {
    if constexpr (std::is_same_v<T, Argument>) {
        return argument;
    } else {
        if (const T* exact = std::any_cast<T>(&argument)) return *exact;
        if constexpr (std::is_same_v<T, std::string>) {
            if (const auto* text = std::any_cast<const char*>(&argument)) return *text;
        } else if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, bool>) {
            if (const auto number = NumberIn(argument)) return static_cast<T>(*number);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            if (const auto number = NumberIn(argument))
                return static_cast<T>(core::Truncate<int64_t>(*number));
        }
        ThrowWrongArgument();
    }
}

template <typename T>
inline constexpr bool kIsRef = false;
template <typename T>
inline constexpr bool kIsRef<Ref<T>> = true;
template <typename T>
struct RefTarget;
template <typename T>
struct RefTarget<Ref<T>> {
    using type = T;
};
template <typename T>
inline constexpr bool kIsSharedPointer = false;
template <typename T>
inline constexpr bool kIsSharedPointer<std::shared_ptr<T>> = true;
template <typename T>
inline constexpr bool kIsOptional = false;
template <typename T>
inline constexpr bool kIsOptional<std::optional<T>> = true;
template <typename T>
inline constexpr bool kIsGlmVector = false;
template <int Size>
inline constexpr bool kIsGlmVector<glm::vec<Size, float>> = true;
template <typename T>
inline constexpr bool kIsVector = false;
template <typename T>
inline constexpr bool kIsVector<std::vector<T>> = true;

template <typename T>
class Schema {
public:
    using Owner = T;

    explicit Schema(ComponentType& type) : type_(type) {}

    /// Takes over what a base class describes, but not the costs that it states: a kind that
    /// content may name says so itself.
    template <typename Base>
    void Inherit() {
        const std::optional<KindCosts> own = type_.costs;
        type_.classes.push_back(typeid(Base));
        Schema<Base> base(type_);
        Base::Describe(base);
        type_.costs = own;
    }

    /// What one component of the kind costs, beside its fields; it makes the kind nameable by
    /// content, which a kind that plays the program's own logic must not be.
    void Costs(KindCosts costs) { type_.costs = costs; }

    /// A single reference has to be filled by every template, unless it is an `OptionalField`.
    template <typename V, typename Class>
    void Field(const char* name, V Class::*member) {
        Add<FieldInfo, MemberField<V>>(name, member, kIsRef<V>);
    }

    template <typename V, typename Class>
    void OptionalField(const char* name, V Class::*member) {
        Add<FieldInfo, MemberField<V>>(name, member, false);
    }

    /// A field that `read` reads in place of its type's reader, to name what it takes.
    template <typename V, typename Class>
    void Field(const char* name, V Class::*member, void (*read)(V&, const Node&)) {
        Add<FieldInfo, MemberField<V>>(name, member, kIsRef<V>, read);
    }

    /// A key that `read(T&, const Node&, const ReadContext&)` turns into other fields, written as a
    /// field of type `Written` would be, which is the shape that it states for walks over fields.
    template <typename Written, typename Reader>
    void Key(const char* name, Reader read) {
        Add<FieldInfo, KeyField<Reader>>(name, read, &ShapeOf<Written>());
    }

    void Shorthand(const char* field) { type_.shorthand = field; }

    /// Runs once on the template itself, when all its fields are read and bound. It may throw
    /// `core::Error` to refuse them.
    void AfterReading(void (T::*finish)()) {
        type_.after_reading.push_back(
            [finish](Component& component) { (static_cast<T&>(component).*finish)(); });
    }

    /// The method takes the message's argument or nothing. One that returns a `Routine` is started
    /// under the handler's name.
    template <typename Result, typename Class, typename... Parameter>
    void Handler(const char* name, Result (Class::*method)(Parameter...)) {
        static_assert(sizeof...(Parameter) <= 1);
        Add<HandlerInfo, MethodHandler<Result, Parameter...>>(name, method);
    }

private:
    template <typename V>
    struct MemberField final : FieldInfo {
        MemberField(const char* name, V T::*member, bool required,
                    void (*read)(V&, const Node&) = nullptr)
            : FieldInfo(name), member(member), required(required), read(read) {}

        void Read(void* owner, const Node& node, const ReadContext& context) const override {
            if (read) return read(Self(owner).*member, node);
            FieldType<V>::Read(Self(owner).*member, node, context);
        }
        void Copy(const void* from, void* to, const CloneMap& copies) const override {
            RemapField(Self(to).*member = Self(from).*member, copies);
        }
        bool CanBind() const override { return Bindable<V>; }
        bool Bind([[maybe_unused]] void* owner, [[maybe_unused]] Object& object) const override {
            if constexpr (Bindable<V>) return FieldType<V>::Bind(Self(owner).*member, object);
            return false;
        }
        bool IsUnbound([[maybe_unused]] const void* owner) const override {
            if constexpr (kIsRef<V>) return required && !(Self(owner).*member);
            return false;
        }
        uint64_t Bytes(const void* owner) const override { return HeldBytes(Self(owner).*member); }
        const FieldShape& Shape() const override { return ShapeOf<V>(); }

        V T::*member;
        bool required;
        void (*read)(V&, const Node&);
    };

    template <typename Reader>
    struct KeyField final : FieldInfo {
        KeyField(const char* name, Reader read, const FieldShape* shape)
            : FieldInfo(name), read(read), shape(shape) {}

        void Read(void* owner, const Node& node, const ReadContext& context) const override {
            read(Self(owner), node, context);
        }
        const FieldShape& Shape() const override { return *shape; }

        Reader read;
        const FieldShape* shape;
    };

    template <typename Result, typename... Parameter>
    struct MethodHandler final : HandlerInfo {
        using Method = Result (T::*)(Parameter...);
        MethodHandler(const char* name, Method method) : HandlerInfo(name), method(method) {}

        void Call(Component& component, const Argument& argument) const override {
            if constexpr (std::is_same_v<Result, Routine>) {
                component.StartRoutine(Invoke(component, argument), name);
            } else {
                Invoke(component, argument);
            }
        }

        // A member function and not a closure: the address sanitizer finds GCC 12 reading such a
        // closure's captures from below its frame.
        Result Invoke(Component& component, [[maybe_unused]] const Argument& argument) const {
            return (static_cast<T&>(component).*
                    method)(ArgumentAs<std::remove_cvref_t<Parameter>>(argument)...);
        }

        Method method;
    };

    template <typename Base, typename Info>
    void Add(auto... arguments) {
        type_.Add(std::unique_ptr<const Base>(new Info(arguments...)));
    }

    static T& Self(const void* owner) {
        using Passed = std::conditional_t<std::is_base_of_v<Component, T>, Component, T>;
        return static_cast<T&>(*static_cast<Passed*>(const_cast<void*>(owner)));
    }

    ComponentType& type_;
};

template <typename T>
concept Described = requires(Schema<T>& schema) {
    T::Describe(schema);
};

/// A plain struct, as a map of its fields.
template <Described T>
struct FieldType<T> {
    static const ComponentType& Type() {
        static const ComponentType type = [] {
            ComponentType described("this value");
            Schema<T> schema(described);
            T::Describe(schema);
            return described;
        }();
        return type;
    }
    static void Read(T& value, const Node& node, const ReadContext& context) {
        Type().ReadFields(&value, node, context);
    }
    static void Remap(T& value, const CloneMap& copies) {
        for (const auto& field : Type().fields) field->Copy(&value, &value, copies);
    }
    static uint64_t Bytes(const T& value) { return Type().HeldBytes(&value); }
};

template <typename T>
const FieldShape& ShapeOf() {
    using Of = FieldShape::Of;
    static const FieldShape shape = [] {
        if constexpr (std::is_same_v<T, std::string>) {
            return FieldShape{.of = Of::Text};
        } else if constexpr (std::is_same_v<T, bool>) {
            return FieldShape{.of = Of::Flag};
        } else if constexpr (std::is_arithmetic_v<T>) {
            return FieldShape{.of = Of::Number};
        } else if constexpr (std::is_enum_v<T>) {
            return FieldShape{.of = Of::Choice};
        } else if constexpr (std::is_same_v<T, Color>) {
            return FieldShape{.of = Of::Color};
        } else if constexpr (kIsGlmVector<T>) {
            return FieldShape{.of = Of::Vector};
        } else if constexpr (std::is_same_v<T, Callback>) {
            return FieldShape{.of = Of::Handler};
        } else if constexpr (std::is_same_v<T, Curve>) {
            return FieldShape{.of = Of::Curve};
        } else if constexpr (std::is_same_v<T, Gradient>) {
            return FieldShape{.of = Of::Gradient};
        } else if constexpr (kIsRef<T>) {
            return FieldShape{.of = Of::Reference, .type = typeid(typename RefTarget<T>::type)};
        } else if constexpr (kIsSharedPointer<T>) {
            return FieldShape{.of = Of::Asset,
                              .type = typeid(std::remove_const_t<typename T::element_type>)};
        } else if constexpr (kIsOptional<T>) {
            return FieldShape{.of = Of::Optional, .element = &ShapeOf<typename T::value_type>()};
        } else if constexpr (kIsVector<T>) {
            return FieldShape{.of = Of::List, .element = &ShapeOf<typename T::value_type>()};
        } else if constexpr (Described<T>) {
            return FieldShape{.of = Of::Struct, .fields = &FieldType<T>::Type()};
        } else {
            return FieldShape{};
        }
    }();
    return shape;
}

template <typename T, typename Base>
void DescribeAs(ComponentType& type, void (*describe)(Schema<Base>&)) {
    Schema<Base> schema(type);
    describe(schema);
    // A class described only by its base's `Describe` has stated no costs of its own.
    if constexpr (!std::is_same_v<T, Base>) type.costs.reset();
}

/// A class without a `Describe` of its own is described by its base's.
template <typename T>
bool RegisterComponent(const char* name,
                       std::source_location where = std::source_location::current()) {
    ComponentType type(name, [] { return std::unique_ptr<Component>(new T()); });
    DescribeAs<T>(type, &Component::Describe);
    DescribeAs<T>(type, &T::Describe);
    return ComponentType::Register(typeid(T), std::move(type), where.file_name());
}

}  // namespace engine

/// In the class's source, inside its namespace. Templates then know it by its class name, or by
/// `key`.
#define REGISTER_COMPONENT(Type) REGISTER_COMPONENT_AS(Type, #Type)
#define REGISTER_COMPONENT_AS(Type, key) \
    [[maybe_unused]] static const bool registered_##Type = ::engine::RegisterComponent<Type>(key)

// Inside `Describe(Schema<T>& schema)`: members and methods under their own names.
#define FIELDS(...) FOR_EACH(SCHEMA_FIELD, __VA_ARGS__) static_assert(true)
#define OPTIONAL_FIELDS(...) FOR_EACH(SCHEMA_OPTIONAL_FIELD, __VA_ARGS__) static_assert(true)
#define HANDLERS(...) FOR_EACH(SCHEMA_HANDLER, __VA_ARGS__) static_assert(true)
#define SCHEMA_MEMBER(member) #member, &std::remove_reference_t < decltype(schema)> ::Owner::member
#define SCHEMA_FIELD(member) schema.Field(SCHEMA_MEMBER(member));
#define SCHEMA_OPTIONAL_FIELD(member) schema.OptionalField(SCHEMA_MEMBER(member));
#define SCHEMA_HANDLER(method) schema.Handler(SCHEMA_MEMBER(method));
