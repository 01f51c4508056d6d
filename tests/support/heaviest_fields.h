// Writes a component of any kind that content may name with each of its fields at its heaviest,
// from the kind's own description alone, so that a check over the whole registry fills a kind
// registered later the day it is added, with no list of values to keep up.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "core/text.h"
#include "engine/templates/registered_components.h"
#include "engine/templates/schema.h"
#include "tests/support/honest_korean.h"

/// The children of a unit model that hold a kind, all below one panel: one object with the kind at
/// its heaviest, the objects that its references point at below it, and `copies` objects more that
/// each hold the kind with honest fields. Texts are honest Korean; lists, curves and gradients have
/// as many entries as their share of the size takes; described structs are filled the same way;
/// every reference points at an object of the model that holds a component of the class it names,
/// made for it with its own references filled and its other fields short. Numbers, flags, choices,
/// colours, handlers and assets keep their defaults: they hold nothing that a copy copies.
class HeaviestFields {
public:
    using Shape = engine::FieldShape;
    using Of = Shape::Of;

    /// `bytes` is about what the text of the heaviest component's fields takes together, split
    /// evenly among those that grow; `honest_bytes` the same for each of the copies.
    static std::string Children(const engine::ComponentType& kind, size_t bytes, int copies = 0,
                                size_t honest_bytes = 200) {
        HeaviestFields writer;
        const std::string heaviest = writer.Component(kind, bytes);
        // Under a panel, which the canvas lays out and draws with what it holds, on an object of
        // the world, which the cameras see: each kind sits where it does its work, whatever it is.
        std::string children = fmt::format(
            "[{{name: canvas, panel: {{}}, children: [{{name: k, {}: {}", kind.name, heaviest);
        if (!writer.targets_.empty()) {
            children += ", children: [";
            for (size_t target = 0; target < writer.targets_.size(); ++target)
                children += (target ? ", " : "") + writer.targets_[target];
            children += "]";
        }
        children += "}";
        if (copies > 0) {
            children += fmt::format(", {{name: c, repeat: {}, {}: {}}}", copies, kind.name,
                                    writer.Component(kind, honest_bytes));
        }
        return children + "]}]";
    }

    /// Whether a value of the shape holds more the more entries or characters it is given.
    static bool Grows(const Shape& shape) {
        switch (shape.of) {
            case Of::Text:
            case Of::Curve:
            case Of::Gradient:
            case Of::List: return true;
            case Of::Optional: return Grows(*shape.element);
            case Of::Struct:
                return std::ranges::any_of(shape.fields->fields,
                                           [](const auto& field) { return Grows(field->Shape()); });
            default: return false;
        }
    }

private:
    /// A map of the fields of `type`: every reference, and each field that grows with its share
    /// of `bytes`.
    std::string Component(const engine::ComponentType& type, size_t bytes) {
        const auto growing = std::ranges::count_if(
            type.fields, [](const auto& field) { return Grows(field->Shape()); });
        const size_t share = growing ? bytes / growing : 0;
        std::string map;
        for (const auto& field : type.fields) {
            const Shape& shape = field->Shape();
            if (!Grows(shape) && shape.of != Of::Reference) continue;
            map +=
                fmt::format("{}{}: {}", map.empty() ? "" : ", ", field->name, Value(shape, share));
        }
        return "{" + map + "}";
    }

    std::string Value(const Shape& shape, size_t bytes) {
        switch (shape.of) {
            case Of::Flag: return "true";
            case Of::Number:
            case Of::Vector: return "1";
            case Of::Choice: return "0";
            case Of::Color: return "FFFFFF";
            case Of::Text: return Quoted(bytes);
            case Of::Curve:
                return Keys(bytes, [](size_t key) { return fmt::format("[{}, 1]", key); });
            case Of::Gradient:
                return Keys(bytes, [](size_t key) { return fmt::format("[{}, FFFFFF]", key); });
            case Of::Reference: return Target(shape.type);
            case Of::Optional: return Value(*shape.element, bytes);
            case Of::List: return List(*shape.element, bytes);
            case Of::Struct: return Component(*shape.fields, bytes);
            default: return "\"\"";
        }
    }

    /// As many keys as `bytes` takes, two at least.
    static std::string Keys(size_t bytes, const auto& key) {
        std::string keys = "[" + key(0);
        for (size_t next = 1; next < 2 || keys.size() < bytes; ++next) keys += ", " + key(next);
        return keys + "]";
    }

    /// Entries that hold nothing more as many as `bytes` takes; entries that grow, as many as
    /// each of them is long, so that neither the list nor its entries are short. Two at least, as
    /// an outline's points or a curve's keys need.
    std::string List(const Shape& element, size_t bytes) {
        const size_t least = Value(element, 0).size() + 2;
        const size_t entries =
            std::max<size_t>(2, Grows(element) ? std::sqrt(bytes / least) : bytes / least);
        std::string list = "[";
        const std::string same = Grows(element) ? "" : Value(element, 0);
        for (size_t entry = 0; entry < entries; ++entry)
            list += (entry ? ", " : "") + (same.empty() ? Value(element, bytes / entries) : same);
        return list + "]";
    }

    /// Korean of about `bytes` bytes, a name at least, as a quoted scalar.
    std::string Quoted(size_t bytes) {
        while (text_.size() < bytes) text_ += korean_.Text(100'000) + " ";
        std::string text = korean_.Name();
        if (bytes > text.size()) text = text_.substr(0, text_.rfind(' ', bytes));
        return "\"" + core::Replace(text, "\n", "\\n") + "\"";
    }

    /// The name of an object that holds a component of class `wanted`: the object itself, for a
    /// reference to any object, or else one made for it below the heaviest one, of the first kind
    /// that content may name and that is of that class.
    std::string Target(std::type_index wanted) {
        if (wanted == typeid(engine::Object)) return ".";
        const auto made = names_.find(wanted);
        if (made != names_.end()) return made->second;
        for (const engine::ComponentType* type : engine::RegisteredComponents()) {
            if (!type->NameableByContent() || !type->create || !type->Is(wanted)) continue;
            std::string name = "r_" + type->name;
            std::ranges::replace_if(
                name, [](unsigned char c) { return !std::isalnum(c) && c != '_'; }, '_');
            names_.emplace(wanted, name);
            // What the target itself needs is made before it, and found below the same object.
            const std::string fields = Component(*type, 0);
            targets_.push_back(fmt::format("{{name: {}, {}: {}}}", name, type->name, fields));
            return name;
        }
        throw std::logic_error(std::string("no kind that content may name is a ") + wanted.name());
    }

    KoreanWriter korean_;
    std::string text_;
    std::map<std::type_index, std::string> names_;
    std::vector<std::string> targets_;
};
