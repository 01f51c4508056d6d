/*
 * Keeps a component's hooks in step with its object. Changes of state pass through Reconcile,
 * which compares the wanted state with the flags and calls the hooks that are due. Flags are set
 * before the hook or routine they concern runs, because that code may call back in here.
 */
#include "engine/objects/component.h"

#include "core/error.h"
#include "core/log.h"
#include "engine/objects/routine_runner.h"
#include "engine/objects/world.h"
#include "engine/templates/schema.h"

namespace engine {

void ThrowNullRef() { throw core::Error("a reference is null or its target has been destroyed"); }

void Component::Describe(Schema<Component>& schema) {
    schema.Field("enabled", &Component::enabled_);
}

const ComponentType* Component::Type() const { return ComponentType::Find(typeid(*this)); }

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Reconcile();
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
    if (!object_->IsActiveInHierarchy() || torn_down_) {
        core::LogWarning("A routine cannot start on the inactive object {}", object_->Path());
        return {};
    }
    // Set first, because the routine's first piece runs inside Start and may already stop
    // routines.
    has_routines_ = true;
    return RoutineRunner::Start(*this, std::move(routine), name);
}

void Component::StopRoutine(std::string_view name) {
    // An empty name would stop them all, as StopAllRoutines does.
    if (has_routines_ && !name.empty()) RoutineRunner::Stop(*this, name);
}

void Component::StopAllRoutines() {
    if (std::exchange(has_routines_, false)) RoutineRunner::Stop(*this, {});
}

bool Component::Receive(std::string_view message, const Argument& argument) {
    const ComponentType* type = Type();
    const HandlerInfo* handler = type ? type->FindHandler(message) : nullptr;
    if (handler) Guarded([&] { handler->Call(*this, argument); });
    // True even if the handler threw.
    return handler != nullptr;
}

void Component::Destroy() { World::DestroyLater(*this); }

void Component::Reconcile() {
    // Each hook may change the object's state and come back here, so the state is read anew.
    const auto active = [&] { return object_->IsActiveInHierarchy() && !torn_down_; };
    if (active() && !std::exchange(created_, true)) Guarded([&] { OnCreate(); });
    // Disabling alone does not stop routines.
    if (!active()) StopAllRoutines();
    if (running_ == (active() && enabled_)) return;
    // Flipped before the hook, so that a nested call sees the new state and does not repeat it.
    running_ = !running_;
    if (running_) World::Schedule(*this);
    Guarded([&] { running_ ? OnEnable() : OnDisable(); });
}

void Component::TearDown() {
    // From here on the component counts as inactive, so Reconcile stops the routines and calls
    // OnDisable if it was running, before OnDestroy.
    if (std::exchange(torn_down_, true)) return;
    Reconcile();
    if (created_) Guarded([&] { OnDestroy(); });
}

void Component::LogFailure(const std::exception& error) const {
    core::LogError("[Error] : {} on {}: {}", Type() ? Type()->name : typeid(*this).name(),
                   object_->Path(), error.what());
}

}  // namespace engine
