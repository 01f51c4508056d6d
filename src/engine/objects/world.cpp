/*
 * Drives each frame over lists in one shared `state`, which refer to components and objects in the
 * tree under `Root`. `Schedule` puts a component on these lists; `RunStarts` and `RunPhase` then
 * call its hooks, the start hook before any per-frame one. Destruction and scene loads are queued
 * while hooks run and carried out near the end of `RunFrame`, so that a hook does not lose the
 * component it is running on.
 */
#include "engine/objects/world.h"

#include "core/log.h"
#include "core/main_thread.h"
#include "engine/assets/assets.h"
#include "engine/objects/routine_runner.h"
#include "engine/objects/time.h"
#include "engine/templates/template.h"

namespace engine {
namespace {

struct PendingScene {
    std::string name;
    // Null until `LoadScenes` fetches it by name, unless the caller passed a template.
    std::shared_ptr<const Template> scene;
    SceneMode mode;
    std::shared_ptr<SceneLoad> load;
};

struct State {
    /// Enabled components that still have to start or want a per-frame hook, oldest first.
    std::vector<Ref<Component>> scheduled;
    std::vector<Ref<Component>> to_start;
    std::vector<Ref<Object>> doomed_objects;
    std::vector<Ref<Component>> doomed_components;
    std::vector<PendingScene> pending_scenes;
    std::string scene_name;
} state;

auto& Systems() {
    // Local to the function, so that it exists as soon as a static initializer in any other file
    // calls `AddSystem`.
    static std::vector<std::pair<World::Phase, void (*)()>> systems;
    return systems;
}

void RunSystems(World::Phase phase) {
    for (const auto& [its_phase, system] : Systems()) {
        // Caught per system, so that one that throws does not keep the rest from running.
        try {
            if (its_phase == phase) system();
        } catch (const std::exception& error) {
            core::LogError("[Error] : {}", error.what());
        }
    }
}

}  // namespace

void World::RunFrame() {
    Time::BeginFrame();
    core::MainThread::RunPosted();
    RunStarts();
    RunSystems(Phase::Input);
    while (Time::NextFixedStep())
        RunPhase(&Component::wants_fixed_update_, &Component::FixedUpdate);
    RunPhase(&Component::wants_update_, &Component::Update);
    RoutineRunner::ResumeDue();
    RunSystems(Phase::Animation);
    RunPhase(&Component::wants_late_update_, &Component::LateUpdate);
    // Components enabled since the late updates began get their start hook before layout and
    // destruction.
    RunStarts();
    RunSystems(Phase::Layout);
    DestroyDoomed();
    LoadScenes();

    std::erase_if(state.scheduled, [](const Ref<Component>& c) {
        if (!c) return true;
        // Clearing the flag together with the entry lets `Schedule` add the component again later.
        // One that has yet to start is not lost by this, as `to_start` holds it separately.
        c->scheduled_ =
            c->running_ && (c->wants_fixed_update_ || c->wants_update_ || c->wants_late_update_);
        return !c->scheduled_;
    });
}

void World::Reset() {
    // Repeated because the hooks of dying objects may create new roots.
    while (Root().ChildCount() > 0) {
        for (Object* root : Root().Children()) root->Destroy();
        DestroyDoomed();
    }
    // Drops scene loads still pending too. Registered systems are kept outside `state` and
    // survive.
    state = {};
    Time::Reset();
}

void World::NotifyPause(bool paused) {
    for (Component* component : FindAll<Component>())
        component->Guarded([&] { component->OnPause(paused); });
}

bool World::AddSystem(Phase phase, void (*system)()) {
    Systems().emplace_back(phase, system);
    return true;
}

void World::Schedule(Component& component) {
    // Enabling twice before the start leaves two entries here; `started_` lets only the first one
    // call the hook.
    if (!component.started_) state.to_start.emplace_back(component);
    if (!std::exchange(component.scheduled_, true)) state.scheduled.emplace_back(component);
}

void World::RunStarts() {
    // By index, here and below, because hooks enable further components.
    for (size_t i = 0; i < state.to_start.size(); ++i) {
        Component* component = state.to_start[i].get();
        // The exchange comes last, so that a component disabled before its start is not marked as
        // started. Its entry is dropped all the same, and it needs another `Schedule` to start.
        // Marking comes before the hook, so a second entry finds it done.
        if (component && component->running_ && !std::exchange(component->started_, true)) {
            component->Guarded([&] { component->OnStart(); });
        }
    }
    state.to_start.clear();
}

void World::RunPhase(bool Component::*wanted, void (Component::*hook)()) {
    RunStarts();
    for (size_t i = 0; i < state.scheduled.size(); ++i) {
        Component* component = state.scheduled[i].get();
        // A component enabled by a hook of this loop has not started and is passed over. Enabled
        // during `Update`, it starts before the late updates, may take part in them, and gets its
        // first `Update` in the next frame.
        if (component && component->running_ && component->started_ && component->*wanted) {
            component->Guarded([&] { (component->*hook)(); });
        }
    }
}

void World::DestroyLater(Object& object) { state.doomed_objects.emplace_back(object); }

void World::DestroyLater(Component& component) { state.doomed_components.emplace_back(component); }

void World::DestroyDoomed() {
    // Hooks may doom more while a batch is handled. The exchange below gives them a fresh list,
    // and the loop goes on until both stay empty.
    while (!state.doomed_objects.empty() || !state.doomed_components.empty()) {
        for (const Ref<Component>& component : std::exchange(state.doomed_components, {})) {
            // Already gone, for instance because it was doomed twice.
            if (!component) continue;
            component->TearDown();
            // A routine's frame may refer to its owner, so it is freed before the component is.
            RoutineRunner::Sweep();
            component->object().Remove(*component);
        }
        for (const Ref<Object>& object : std::exchange(state.doomed_objects, {})) {
            if (object) DestroyNow(*object);
        }
    }
    // Also frees routines that stopped in a frame where nothing was doomed.
    RoutineRunner::Sweep();
}

void World::DestroyNow(Object& object) {
    object.SetActive(false);
    // Until none is left: a hook may add components or children, or move some out of the subtree.
    for (bool tore_down = true; std::exchange(tore_down, false);) {
        for (Component* component : object.GetAllInChildren<Component>(Include::Inactive)) {
            // The list was taken before this pass's hooks ran, so a component may have left the
            // subtree since; it then lives on.
            if (component->torn_down_ || !component->object().IsWithin(object)) continue;
            component->TearDown();
            tore_down = true;
        }
    }
    RoutineRunner::Sweep();
    // No destructor may reach a half-destroyed neighbour through a `Ref`.
    object.Search(Include::Inactive, [](Object& each) {
        each.DropRefs();
        for (const auto& component : each.components_) component->DropRefs();
        // False keeps the search going, so that every object is visited.
        return false;
    });
    object.Detach();
}

std::shared_ptr<const SceneLoad> World::LoadScene(std::string name, SceneMode mode) {
    return LoadScene(std::move(name), nullptr, mode);
}

std::shared_ptr<const SceneLoad> World::LoadScene(std::string name,
                                                  std::shared_ptr<const Template> scene,
                                                  SceneMode mode) {
    state.pending_scenes.push_back(
        {std::move(name), std::move(scene), mode, std::make_shared<SceneLoad>()});
    return state.pending_scenes.back().load;
}

void World::LoadScenes() {
    // A scene asked for by a creation hook in this loop lands in the fresh list and waits for the
    // next frame.
    for (PendingScene& pending : std::exchange(state.pending_scenes, {})) {
        try {
            // Fetched before anything is destroyed: if this throws, the current scene and its name
            // stay as they are.
            if (!pending.scene) pending.scene = BuiltIn().Load<Template>("scenes/" + pending.name);
            if (pending.mode == SceneMode::Alone) {
                for (Object* root : Root().Children()) {
                    if (!root->kept_across_scenes_) root->Destroy();
                }
                // Carried out now, so that the new scene's creation hooks do not find the old
                // roots.
                DestroyDoomed();
                state.scene_name = pending.name;
            }
            pending.scene->InstantiateChildren();
        } catch (const std::exception& error) {
            pending.load->error = error.what();
            core::LogError("[Error] : the scene {} cannot be loaded: {}", pending.name,
                           error.what());
        }
        // Set after a failure as well, so `done` means finished, and `error` tells whether it
        // worked.
        pending.load->done = true;
    }
}

const std::string& World::SceneName() { return state.scene_name; }

void World::KeepAcrossScenes(Object& object) {
    // Climbs to the topmost object, because `LoadScenes` looks at the flag on roots only.
    object.Parent() ? KeepAcrossScenes(*object.Parent()) : void(object.kept_across_scenes_ = true);
}

Object& World::Root() {
    // Made on first use and never replaced; `Reset` only empties it, so references to it stay
    // valid.
    static const std::unique_ptr<Object> root = [] {
        auto object = Object::CreateTemplate("");
        object->is_world_ = object->active_in_hierarchy_ = true;
        return object;
    }();
    return *root;
}

Object* World::Find(std::string_view name, Include include) {
    return name.empty() ? nullptr : Root().Find(name, include);
}

// The assignment in the callback yields a non-null pointer, which is true and ends the search at
// the first match. An empty tag finds nothing, rather than the first untagged object.
Object* World::FindByTag(std::string_view tag, Include include) {
    Object* found = nullptr;
    if (!tag.empty())
        Root().Search(include,
                      [&](Object& object) { return object.tag == tag && (found = &object); });
    return found;
}

int World::ObjectCount() {
    int count = -1;  // Without the parent of the roots.
    // The search visits the root itself first, taking the count from -1 to 0. The comparison is
    // then false each time, so nothing stops it: three objects give 3.
    Root().Search(Include::Inactive, [&](Object&) { return ++count < 0; });
    return count;
}

}  // namespace engine
