/*
 * Clones a batch of object trees in three passes: it builds all the copies while noting which
 * original each came from, then copies the component fields with that map, then puts the trees in
 * place and runs their hooks. The map belongs to one call, so references can be remapped between
 * any trees of the same batch.
 */
#include "engine/templates/cloner.h"

#include "core/log.h"
#include "engine/objects/world.h"
#include "engine/templates/schema.h"

namespace engine {

Object& Object::Clone(Object* parent) const {
    return *Cloner::Clone({const_cast<Object*>(this)}, parent, "(Clone)").front();
}

std::vector<Object*> Cloner::Clone(const std::vector<Object*>& originals, Object* parent,
                                   std::string_view name_suffix) {
    Cloner cloner;
    std::vector<std::unique_ptr<Object>> trees;
    for (const Object* original : originals) trees.push_back(cloner.CopyTree(*original));
    // Fields wait until every tree is built: if the first original refers to an object in the
    // second, its copy must already be in the map.
    for (const auto& [from, to] : cloner.components_) {
        for (const auto& field : from->Type()->fields) field->Copy(from, to, cloner.copies_);
    }

    // All are in place and active before the first hook, which may look for any of them.
    std::vector<Object*> roots;
    std::vector<Component*> woken;
    for (auto& tree : trees) {
        // Only the roots get the suffix: "Crate" becomes "Crate(Clone)", and its children keep
        // their names.
        tree->name += name_suffix;
        roots.push_back(&(parent ? *parent : World::Root()).Adopt(std::move(tree)));
        roots.back()->CollectChanged(woken);
    }
    Object::RunHooks(woken);
    return roots;
}

std::unique_ptr<Object> Cloner::CopyTree(const Object& original) {
    std::unique_ptr<Object> copy = Object::CreateTemplate(original.name);
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->active_ = original.active_;
    copy->position_ = original.position_;
    copy->rotation_ = original.rotation_;
    copy->scale_ = original.scale_;
    copy->dependencies_ = original.dependencies_;
    copies_[&original] = copy.get();

    for (const auto& component : original.components_) {
        const ComponentType* type = component->Type();
        if (!type) {
            // The rest of the object is still copied, and the skipped component gets no entry in
            // the map.
            core::LogError("[Error] : {} has a component that is not registered", original.Path());
            continue;
        }
        Component& added = copy->Add(type->create());
        copies_[component.get()] = &added;
        components_.emplace_back(component.get(), &added);
    }
    for (const auto& child : original.children_) copy->Adopt(CopyTree(*child));
    return copy;
}

}  // namespace engine
