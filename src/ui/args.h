// The argument list that windows take: `popup->Show({NL_YN::Q_FRIEND_MSG, player, title, text})`.
#pragma once

#include <any>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "engine/objects/component.h"

/// One value of any type. Reading it as another throws `core::Error`, which ends the running
/// handler with a log line. Within these families, it can be read as any member:
/// - integers of every width, enumerations and bool (also as a floating-point number);
/// - texts;
/// - rows, windows and other components, given by pointer or `Ref` and read as `Ref<T>`;
/// - an id, record or reply `T`, given by value or shared and read as either.
class Arg {
public:
    // What touches the variant is defined in the source, so that it is compiled once.
    Arg();
    Arg(const Arg&);
    Arg& operator=(const Arg&);
    ~Arg();

    template <typename T>
    Arg(const T& value) : Arg() {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            SetInteger(static_cast<int64_t>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            SetReal(value);
        } else if constexpr (std::is_null_pointer_v<T>) {
            // Stays null.
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            SetText(value);
        } else if constexpr (std::is_convertible_v<T, AnyComponent>) {
            if (const AnyComponent component = value) SetComponent(component);
        } else if constexpr (kIsShared<T>) {
            using Record = std::remove_const_t<typename T::element_type>;
            if (value) SetRecord(std::const_pointer_cast<Record>(value));
        } else {
            static_assert(!std::is_pointer_v<T>, "pass a record by value or as a shared pointer");
            SetRecord(std::make_shared<T>(value));
        }
    }

    bool IsNull() const;

    template <typename T>
    bool Is() const {
        return !IsNull() && TryAs<T>().has_value();
    }

    /// A null value reads as a null pointer of any kind.
    template <typename T>
    T As() const {
        std::optional<T> value = TryAs<T>();
        if (!value) ThrowWrongType();
        return std::move(*value);
    }

private:
    using AnyComponent = engine::Ref<engine::Component>;

    template <typename T>
    static constexpr bool kIsShared = requires {
        typename T::weak_type;
    };

    template <typename T>
    std::optional<T> TryAs() const {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            if (const auto* integer = std::get_if<int64_t>(&value_))
                return static_cast<T>(*integer);
            if constexpr (std::is_floating_point_v<T>) {
                if (const auto* real = std::get_if<double>(&value_)) return static_cast<T>(*real);
            }
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (const auto* text = std::get_if<std::string>(&value_)) return *text;
        } else if constexpr (std::is_convertible_v<T, AnyComponent>) {
            const auto* component = std::get_if<AnyComponent>(&value_);
            if (IsNull() || (component && !*component)) return T();
            using Pointer = decltype(T().get());
            if (auto* found = component ? dynamic_cast<Pointer>(component->get()) : nullptr) {
                return T(found);
            }
        } else if constexpr (kIsShared<T>) {
            if (IsNull()) return T();
            if (const auto* record = Find<std::remove_const_t<typename T::element_type>>()) {
                return T(*record);
            }
        } else {
            if (const auto* record = Find<T>()) return **record;
        }
        return std::nullopt;
    }

    template <typename Record>
    const std::shared_ptr<Record>* Find() const {
        return std::any_cast<std::shared_ptr<Record>>(std::get_if<std::any>(&value_));
    }

    void SetInteger(int64_t value);
    void SetReal(double value);
    void SetText(std::string_view value);
    void SetComponent(const AnyComponent& value);
    void SetRecord(std::any value);
    [[noreturn]] void ThrowWrongType() const;

    std::variant<std::monostate, int64_t, double, std::string, AnyComponent, std::any> value_;
};

class Args {
public:
    Args() = default;
    Args(std::initializer_list<Arg> values);

    int Count() const { return static_cast<int>(values_.size()); }
    bool IsEmpty() const { return values_.empty(); }

    /// Null beyond the end.
    const Arg& operator[](int index) const;

    template <typename T>
    T Get(int index) const {
        return (*this)[index].As<T>();
    }

    /// For an argument that callers may leave out.
    template <typename T>
    T Get(int index, T fallback) const {
        return (*this)[index].IsNull() ? fallback : Get<T>(index);
    }

private:
    std::vector<Arg> values_;
};
