// A node of the scene: a name, a placement, components and children.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/math/math.h"
#include "engine/objects/component.h"
#include "engine/objects/layers.h"

namespace engine {

/// What stays as it is when an object gets another parent.
enum class Keep { World, Local };
/// Whether a search also looks at inactive objects.
enum class Include { ActiveOnly, Inactive };

/// An object belongs to its parent, or to the `World` when it has none. Its memory lasts until the
/// end of the frame in which it is destroyed, so references are safe within a frame; keep a `Ref`
/// for longer.
class Object final : public Referable {
public:
    /// An active, empty object on its parent's layer.
    static Object& Create(std::string name, Object* parent = nullptr);
    /// The root of a template: it belongs to the caller, and nothing in it ever wakes.
    static std::unique_ptr<Object> CreateTemplate(std::string name);

    /// A copy named "<name>(Clone)" with the same local placement. Its components get the fields of
    /// their schemas; references into the copied tree point into the copy. It wakes before this
    /// returns, if it is active.
    Object& Clone(Object* parent = nullptr) const;
    /// At the end of the frame, with all below it.
    void Destroy();
    bool IsBeingDestroyed() const { return doomed_; }

    std::string name;
    std::string tag;
    int layer = kDefaultLayer;
    void SetLayerRecursively(int new_layer);
    /// The names from the root down, for messages.
    std::string Path() const;

    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return active_in_hierarchy_; }
    /// Creation, enable and disable hooks of the whole subtree run inside this call.
    void SetActive(bool active);

    Object* Parent() const { return parent_ && !parent_->is_world_ ? parent_ : nullptr; }
    /// It becomes the last child. A parent below the object itself is refused with a log line.
    void SetParent(Object* parent, Keep keep = Keep::World);
    bool IsWithin(const Object& ancestor) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Null for an index out of range.
    Object* Child(int index) const;
    /// A copy, which is safe to walk while the tree changes.
    std::vector<Object*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Grows whenever any object is activated, deactivated, moved in the tree, or gains or loses a
    /// component, so that a cache of such facts knows when to look again.
    static uint64_t StructureVersion();
    /// Grows whenever an object is given a parent or gains a component: a component that a search
    /// did not find, inactive ones included, can be there only once this has grown.
    static uint64_t GrowthVersion();

    /// By a path of child names such as "Panel/Title", inactive ones included.
    Object* FindChild(std::string_view path) const;
    /// The first with that name, this one included, in tree order.
    Object* Find(std::string_view wanted, Include include = Include::Inactive) const;
    /// Calls `visit(Object&)` for this object and all below it in tree order, until it returns
    /// true. It must not change the tree.
    bool Search(Include include, const auto& visit) const {
        if (include == Include::ActiveOnly && !active_) return false;
        if (visit(const_cast<Object&>(*this))) return true;
        for (const auto& child : children_) {
            if (child->Search(include, visit)) return true;
        }
        return false;
    }

    /// On an active object, the creation and enable hooks run inside this call.
    template <typename T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// The first component that is a `T`, or null.
    template <typename T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <typename T>
    T& GetOrAdd() {
        return Get<T>() ? *Get<T>() : Add<T>();
    }
    /// Here or on the nearest ancestor that has one.
    template <typename T>
    T* GetInParents() const {
        return Get<T>() ? Get<T>() : parent_ ? parent_->GetInParents<T>() : nullptr;
    }
    /// Here or below, in tree order.
    template <typename T>
    T* GetInChildren(Include include = Include::ActiveOnly) const {
        T* found = nullptr;
        Search(include, [&](Object& object) { return (found = object.Get<T>()) != nullptr; });
        return found;
    }
    template <typename T>
    std::vector<T*> GetAllInChildren(Include include = Include::ActiveOnly) const {
        std::vector<T*> all;
        Search(include, [&](Object& object) {
            for (const auto& component : object.components_) {
                if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
            return false;
        });
        return all;
    }

    /// Calls the handler of that name on each of this object's components, at once, and tells
    /// whether there was one. An inactive object receives nothing.
    bool Send(std::string_view message, const Argument& argument = {});
    /// `Send` for a message that someone has to take: when nobody does, an error names this object
    /// and the message.
    void SendRequired(std::string_view message, const Argument& argument = {});
    /// The same for this object and every active one below it.
    void Broadcast(std::string_view message, const Argument& argument = {});

    Vec3 LocalPosition() const { return position_; }
    Quat LocalRotation() const { return rotation_; }
    Vec3 LocalEuler() const { return EulerAngles(rotation_); }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    /// No offset, no turn, scale one.
    void ResetPlacement();

    const Mat4& WorldMatrix() const;
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// Stays as it is when the point is its own position.
    void LookAt(Vec3 point, Vec3 up = kUp);
    Vec3 ToWorld(Vec3 local_point) const { return WorldMatrix() * Vec4(local_point, 1); }
    Vec3 ToLocal(Vec3 world_point) const;

private:
    friend class World;
    friend class Cloner;
    friend class TemplateBuilder;
    Object() = default;

    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    /// Recomputes active-in-hierarchy for the subtree, then runs the hooks that follow from it.
    void RefreshActivity();
    void CollectChanged(std::vector<Component*>& changed);
    static void RunHooks(const std::vector<Component*>& changed);
    void MarkMoved();
    void Remove(const Component& component);

    /// The templates that its components refer to.
    std::vector<std::shared_ptr<const void>> dependencies_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 position_{0}, scale_{1};
    Quat rotation_ = kNoRotation;
    mutable Mat4 world_{1};
    mutable bool moved_ = true;
    bool active_ = true, active_in_hierarchy_ = false;
    bool is_world_ = false, kept_across_scenes_ = false, doomed_ = false;
};

/// Activates the object at `index` of the list, or the object of the component there, and
/// deactivates the others: one page of a set, one grade's effect. An index outside the list
/// deactivates them all.
template <typename T>
void ActivateOnly(const std::vector<Ref<T>>& list, int index) {
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        if constexpr (std::is_same_v<T, Object>) {
            list[i]->SetActive(i == index);
        } else {
            list[i]->object().SetActive(i == index);
        }
    }
}

}  // namespace engine
