// A parsed YAML file whose values know their file and line, for error messages.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/parse.h"

namespace core {

/// A scalar, a list or a map, or nothing. Asking for what it is not throws `ParseError`, as
/// "file:line: what is wrong".
struct Node {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    /// This node's name in its map.
    std::string key;
    std::string scalar;
    /// A list's elements, or a map's values in file order.
    std::vector<Node> items;
    std::shared_ptr<const std::string> file;
    int line = 0;

    static Node Parse(std::string_view yaml, std::string file_name);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// Null when this is no map or lacks the key.
    const Node* Find(std::string_view wanted) const;
    Node* Find(std::string_view wanted);
    const Node& At(std::string_view wanted) const;
    /// A map's values; none for an empty value.
    const std::vector<Node>& Entries() const;
    /// A list's elements. Anything else counts as a list of itself, and nothing as an empty one.
    std::vector<Node> Elements() const;

    const std::string& Text() const;
    template <typename T>
    T As() const {
        if constexpr (std::is_same_v<T, std::string>) {
            return Text();
        } else {
            const std::optional<T> value = TryParse<T>(Text());
            if (!value) Fail("\"" + scalar + "\" is not a value of the expected kind or range");
            return *value;
        }
    }
    template <typename T>
    T Get(std::string_view wanted, T fallback) const {
        const Node* found = Find(wanted);
        return found ? found->As<T>() : fallback;
    }

    std::string Where() const;
    [[noreturn]] void Fail(std::string_view what) const;
    /// Fails at the first key of this map that is not one of these.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
};

}  // namespace core
