// The base of everything that gives an object behaviour.
#pragma once

#include <any>
#include <string_view>
#include <typeinfo>

#include "engine/objects/ref.h"
#include "engine/objects/routine.h"

namespace engine {

class Object;
struct ComponentType;
struct Footprint;
template <typename T>
class Schema;

/// The one argument of a named message; empty when there is none.
using Argument = std::any;

/// A component belongs to its object. An exception in a hook, handler or routine is logged and ends
/// only that call. A class that templates, cloning or named messages are to know lists its fields
/// and handlers in `static void Describe(Schema<T>&)` and says `REGISTER_COMPONENT(T)` in its
/// source.
class Component : public Referable {
public:
    Object& object() const { return *object_; }
    /// Null for a class that is not registered.
    const ComponentType* Type() const;

    /// The own switch; the per-frame hooks also need the object to be active.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return running_; }

    /// Runs the routine's first piece now. It stops when the object is deactivated, not when the
    /// component is disabled, and does not start on an inactive object.
    RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// Calls the handler of that name, if the class has one.
    bool Receive(std::string_view message, const Argument& argument = {});

    /// Removes this component alone, at the end of the frame.
    void Destroy();

    /// Runs `work`, and turns an exception into a log line that names this component.
    bool Guarded(const auto& work) const {
        try {
            work();
            return true;
        } catch (const std::exception& error) {
            LogFailure(error);
            return false;
        }
    }

    /// Adds to a copy's footprint what this one holds and costs each frame. A component whose work
    /// grows with what it holds counts that here, so that the copies that hold it are bounded by
    /// it.
    virtual void AddTo(Footprint&) const {}

    static void Describe(Schema<Component>& schema);

protected:
    /// Once, when the object first becomes active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`.
    virtual void OnDestroy() {}
    /// The window was minimised or restored.
    virtual void OnPause(bool) {}

private:
    friend class Object;
    friend class World;

    // Private, so that no override calls them: they take the component out of their phase.
    virtual void FixedUpdate() { wants_fixed_update_ = false; }
    virtual void Update() { wants_update_ = false; }
    virtual void LateUpdate() { wants_late_update_ = false; }

    /// Brings creation and the enabled state in line with the object's and the own switch.
    void Reconcile();
    void TearDown();
    void LogFailure(const std::exception& error) const;

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false, running_ = false, started_ = false, torn_down_ = false;
    bool scheduled_ = false, has_routines_ = false;
    bool wants_fixed_update_ = true, wants_update_ = true, wants_late_update_ = true;
};

}  // namespace engine
