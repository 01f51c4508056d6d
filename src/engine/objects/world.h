// Everything that is loaded, and the frame that drives it. For the main thread only.
#pragma once

#include <functional>

#include "engine/objects/object.h"

namespace engine {

class Template;

enum class SceneMode {
    /// Destroys every root that is not kept across scenes.
    Alone,
    Added,
};

/// A scene load, which happens at the end of the frame in which it was asked for.
struct SceneLoad {
    bool done = false;
    /// Why nothing was loaded; empty on success.
    std::string error;

    float Progress() const { return done ? 1.f : 0.f; }
};

class World {
public:
    /// In this order: time, posted work, `Input` systems, start hooks, fixed steps, updates,
    /// routines, `Animation` systems, late updates, `Layout` systems, destruction, scene loads.
    /// Drawing is the caller's.
    static void RunFrame();
    /// Destroys everything, with its hooks, and starts time again.
    static void Reset();
    static void NotifyPause(bool paused);

    enum class Phase { Input, Animation, Layout };
    /// Engine-wide work for every frame. It returns true so that a static variable can register it.
    static bool AddSystem(Phase phase, void (*system)());

    /// A scene is a template whose children become roots. All their creation hooks run before any
    /// start hook. By name, it is the built-in asset "scenes/<name>".
    static std::shared_ptr<const SceneLoad> LoadScene(std::string name,
                                                      SceneMode mode = SceneMode::Alone);
    static std::shared_ptr<const SceneLoad> LoadScene(std::string name,
                                                      std::shared_ptr<const Template> scene,
                                                      SceneMode mode);
    /// The scene last loaded alone.
    static const std::string& SceneName();
    /// Spares the object's root when a scene is loaded alone.
    static void KeepAcrossScenes(Object& object);

    /// The nameless parent of the roots, for searching everything.
    static Object& Root();
    static Object* Find(std::string_view name, Include include = Include::ActiveOnly);
    static Object* FindByTag(std::string_view tag, Include include = Include::ActiveOnly);
    template <typename T>
    static T* FindFirst(Include include = Include::ActiveOnly) {
        return Root().GetInChildren<T>(include);
    }
    template <typename T>
    static std::vector<T*> FindAll(Include include = Include::ActiveOnly) {
        return Root().GetAllInChildren<T>(include);
    }
    static int ObjectCount();

private:
    friend class Object;
    friend class Component;
    static void Schedule(Component& component);
    static void DestroyLater(Object& object);
    static void DestroyLater(Component& component);
    static void RunStarts();
    static void RunPhase(bool Component::*wanted, void (Component::*hook)());
    static void DestroyDoomed();
    static void DestroyNow(Object& object);
    static void LoadScenes();
};

}  // namespace engine
