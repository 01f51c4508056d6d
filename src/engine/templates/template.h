// A tree of objects read from a YAML file, to be copied into the world. docs/content.md has the
// format.
#pragma once

#include "engine/assets/assets.h"
#include "engine/objects/object.h"

namespace engine {

class Template {
public:
    /// The work, in the units of `core::WorkBudget`, that reading one template may cost, with the
    /// templates, models, pictures and sounds that it loads. A bundle's budget holds around it.
    static constexpr uint64_t kLoadWork = uint64_t{256} << 20;

    /// Reads "<name>.yaml". Errors name the file and the line.
    static std::shared_ptr<Template> Load(AssetSource& assets, const std::string& name);
    /// The root is called `name` unless the description says otherwise.
    Template(const core::Node& description, AssetSource& assets, const std::string& name);

    /// It never wakes, but can be searched and filled.
    Object& Root() const { return *root_; }
    /// As `Root().Clone(parent)`, but the copy keeps the name.
    Object& Instantiate(Object* parent = nullptr) const;
    /// Copies the root's children, as a scene load does.
    void InstantiateChildren(Object* parent = nullptr) const;

private:
    std::unique_ptr<Object> root_;
};

/// A copy of the built-in template of that name. Throws `core::Error` when it cannot be loaded.
Object& Instantiate(const std::string& name, Object* parent = nullptr);

}  // namespace engine
