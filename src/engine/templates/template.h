// A tree of objects read from a YAML file, to be copied into the world. docs/content.md has the
// format.
#pragma once

#include "engine/assets/assets.h"
#include "engine/objects/object.h"
#include "engine/render/renderer.h"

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
    /// What a copy of the root makes and keeps, and what it costs to draw.
    const Footprint& Holds() const { return holds_; }

    /// As `Root().Clone(parent)`, but the copy keeps the name. Inside a load or a message's
    /// handling, the copy is charged to its budget for each object that it makes, before it is
    /// made: the load of the template paid for only one copy.
    Object& Instantiate(Object* parent = nullptr) const;
    /// Copies the root's children, as a scene load does, charged as `Instantiate` is.
    void InstantiateChildren(Object* parent = nullptr) const;

    /// What copying one object costs, in the units of `core::WorkBudget`, besides its components
    /// and the bytes of its name and tag: a few hundred bytes, 0.4 to 0.75 us measured. Its
    /// components cost what their kinds state (`Footprint::copying`).
    static constexpr uint64_t kObjectCopyWork = 128;
    /// The bytes that a copy copies for one unit, of names, tags and fields (`Footprint::bytes`):
    /// with their allocation and the pages that they fill, some 0.8 ns a byte measured, where 100
    /// units of a model of two names of 7.8 MB took 1.2 s. What the bytes keep is bounded where
    /// the copies are admitted.
    static constexpr uint64_t kBytesCopiedAUnit = 8;
    /// What copying one bone of a renderer costs: the copy maps it to its own object, some 25 ns
    /// measured.
    static constexpr uint64_t kBoneCopyWork = 16;
    /// Charges the budget open on this thread, if any, for copying what `holds` holds.
    static void ChargeCopy(const Footprint& holds);
    /// Charges the budget open on this thread, if any, `work` for a copy, as `ChargeCopy` does.
    static void ChargeCopy(uint64_t work);
    /// What `ChargeCopy` charges for what `holds` holds.
    static uint64_t CopyWork(const Footprint& holds);

    /// Work that a handling has paid for ahead, before it changed anything, for the copies that it
    /// will make: while it lives, copies on this thread draw on it before they charge the open
    /// budget. What is left is dropped with it.
    class Prepaid {
    public:
        explicit Prepaid(uint64_t units);
        ~Prepaid();
        Prepaid(const Prepaid&) = delete;
        Prepaid& operator=(const Prepaid&) = delete;

    private:
        uint64_t outer_;
    };

private:
    std::unique_ptr<Object> root_;
    Footprint holds_;
};

/// A copy of the built-in template of that name. Throws `core::Error` when it cannot be loaded.
Object& Instantiate(const std::string& name, Object* parent = nullptr);

}  // namespace engine
