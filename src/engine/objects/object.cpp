/*
 * Keeps objects in a tree in which each parent owns its children, with placements stored relative
 * to the parent. New parents and changed active flags both lead to RefreshActivity, which settles
 * the flags of a subtree before its components are reconciled. A change of placement only marks
 * the subtree, and WorldMatrix rebuilds a marked matrix when it is next read. Two counters, shared
 * by all objects, let caches notice changes to the tree.
 */
#include "engine/objects/object.h"

#include "core/log.h"
#include "core/numeric.h"
#include "core/text.h"
#include "engine/objects/world.h"

namespace engine {
namespace {

uint64_t structure_version = 0;
uint64_t growth_version = 0;

/// An axis that is scaled to nothing has no inverse.
Vec3 Unscale(Vec3 v, Vec3 scale) {
    // Zero in place of the quotient keeps infinities and NaN from a flat axis out of stored
    // placements.
    const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

}  // namespace

Object& Object::Create(std::string name, Object* parent) {
    Object& object = (parent ? *parent : World::Root()).Adopt(CreateTemplate(std::move(name)));
    object.layer = object.parent_->layer;
    object.RefreshActivity();
    return object;
}

std::unique_ptr<Object> Object::CreateTemplate(std::string name) {
    std::unique_ptr<Object> object(new Object);
    object->name = std::move(name);
    return object;
}

void Object::Destroy() {
    // The flag lets only the first call through, so the world is handed an object once; a
    // template's root has no parent and is left alone.
    if (parent_ && !std::exchange(doomed_, true)) World::DestroyLater(*this);
}

void Object::SetLayerRecursively(int new_layer) {
    layer = new_layer;
    for (const auto& child : children_) child->SetLayerRecursively(new_layer);
}

std::string Object::Path() const { return Parent() ? Parent()->Path() + "/" + name : name; }

void Object::SetActive(bool active) {
    if (std::exchange(active_, active) != active) RefreshActivity();
}

void Object::RefreshActivity() {
    // The flags settle first, so that hooks see a consistent tree and may change it at will.
    std::vector<Component*> changed;
    CollectChanged(changed);
    RunHooks(changed);
}

void Object::RunHooks(const std::vector<Component*>& changed) {
    // Counted before the hooks, so that a cache one of them asks can already tell that it is
    // stale.
    ++structure_version;
    for (Component* component : changed) component->Reconcile();
}

void Object::CollectChanged(std::vector<Component*>& changed) {
    const bool active = active_ && parent_ && parent_->active_in_hierarchy_;
    // Where the flag stays, nothing below can change either, so the walk stops: when a parent
    // wakes, a child whose own flag is off keeps its whole subtree asleep.
    if (std::exchange(active_in_hierarchy_, active) == active) return;
    for (const auto& component : components_) changed.push_back(component.get());
    for (const auto& child : children_) child->CollectChanged(changed);
}

void Object::SetParent(Object* parent, Keep keep) {
    Object& new_parent = parent ? *parent : World::Root();
    if (!parent_ || new_parent.IsWithin(*this)) {
        core::LogError("[Error] : {} cannot become a child of {}", Path(), new_parent.Path());
        return;
    }
    if (&new_parent == parent_) return;
    if (keep == Keep::World) {
        // Worked out while the old parent is still attached. Scale 1 below a parent of scale 2
        // becomes 0.5 below one of scale 4.
        scale_ = Unscale(WorldScale(), new_parent.WorldScale());
        rotation_ = glm::inverse(new_parent.Rotation()) * Rotation();
        position_ = new_parent.ToLocal(parent_->ToWorld(position_));
    }
    new_parent.Adopt(Detach());
    // Between two active parents no flag flips, so no hook runs.
    RefreshActivity();
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    ++growth_version;
    child->parent_ = this;
    child->MarkMoved();
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
    ++structure_version;
    const auto place = parent_->children_.begin() + SiblingIndex();
    // Taken out of its slot first, because erasing a filled slot would delete the object.
    std::unique_ptr<Object> self = std::move(*place);
    std::exchange(parent_, nullptr)->children_.erase(place);
    return self;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object* Object::Child(int index) const {
    return core::HasIndex(children_, index) ? children_[index].get() : nullptr;
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

int Object::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                            siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!parent_) return;
    Object& parent = *parent_;
    std::unique_ptr<Object> self = Detach();
    parent_ = &parent;
    // The index counts places after the removal: with A, B, C, index 2 on A finds B, C and gives
    // B, C, A. Adopt is bypassed, as the parent and therefore the matrix stay the same.
    parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.ChildCount()),
                            std::move(self));
}

uint64_t Object::StructureVersion() { return structure_version; }

uint64_t Object::GrowthVersion() { return growth_version; }

Object* Object::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        // A miss goes on to the next sibling of the same name, so a second "Panel" is tried when
        // the first has no "Title".
        if (Object* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Object* Object::Find(std::string_view wanted, Include include) const {
    Object* found = nullptr;
    Search(include, [&](Object& object) { return object.name == wanted && (found = &object); });
    return found;
}

Component& Object::Add(std::unique_ptr<Component> component) {
    ++structure_version;
    ++growth_version;
    Component& added = *components_.emplace_back(std::move(component));
    // Set before Reconcile, whose hooks may reach for their object.
    added.object_ = this;
    added.Reconcile();
    return added;
}

void Object::Remove(const Component& component) {
    ++structure_version;
    const auto place = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    // Held until the function returns, so the component is destroyed only after it has left the
    // list. It must be one of this object's own.
    const std::unique_ptr<Component> removed = std::move(*place);
    components_.erase(place);
}

bool Object::Send(std::string_view message, const Argument& argument) {
    if (!active_in_hierarchy_) return false;
    bool received = false;
    // By index and up to the present count, because a handler may add components.
    for (size_t i = 0, count = components_.size(); i < count; ++i) {
        received |= components_[i]->Receive(message, argument);
    }
    return received;
}

void Object::SendRequired(std::string_view message, const Argument& argument) {
    if (!Send(message, argument))
        core::LogError("[Error] : nothing on {} takes the message \"{}\"", Path(), message);
}

void Object::Broadcast(std::string_view message, const Argument& argument) {
    Send(message, argument);
    // Asked again after the object's own handlers, since one of them may have switched it off.
    if (!active_in_hierarchy_) return;
    for (Object* child : Children()) child->Broadcast(message, argument);
}

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(position_, position) != position) MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(rotation_, rotation) != rotation) MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(scale_, scale) != scale) MarkMoved();
}

void Object::ResetPlacement() {
    SetLocalPosition(Vec3(0));
    SetLocalRotation(kNoRotation);
    SetLocalScale(Vec3(1));
}

// All that lies below a moved object is marked too, so the walk can stop at a marked one.
void Object::MarkMoved() {
    if (std::exchange(moved_, true)) return;
    for (const auto& child : children_) child->MarkMoved();
}

const Mat4& Object::WorldMatrix() const {
    // The mark is cleared here and, through the parent's matrix, on all ancestors, so an unmarked
    // object never lies below a marked one, as MarkMoved relies on.
    if (std::exchange(moved_, false)) {
        const glm::mat3 axes = glm::mat3_cast(rotation_);
        world_ = Mat4(Vec4(axes[0] * scale_.x, 0), Vec4(axes[1] * scale_.y, 0),
                      Vec4(axes[2] * scale_.z, 0), Vec4(position_, 1));
        if (parent_) world_ = parent_->WorldMatrix() * world_;
    }
    return world_;
}

Quat Object::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }

Vec3 Object::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // Normalized so that rounding does not build up when a rotation is read, turned and set again
    // many times.
    SetLocalRotation(
        glm::normalize(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation));
}

void Object::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

Vec3 Object::ToLocal(Vec3 world_point) const {
    const Vec3 in_parent = parent_ ? parent_->ToLocal(world_point) : world_point;
    // Undoes the steps of WorldMatrix in reverse order: offset, turn, scale. At offset 10 with
    // scale 2 and no turn, 14 becomes 4, then 2.
    return Unscale(glm::inverse(rotation_) * (in_parent - position_), scale_);
}

}  // namespace engine
