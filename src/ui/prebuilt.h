// How code reaches a window, or anything else that is built in advance under the game manager.
#pragma once

#include "engine/objects/object.h"

/// The game manager's object. Before there is one, everything that is loaded.
engine::Object& PrebuiltRoot();

/// A second base of the component `T`.
template <typename T>
class Prebuilt {
public:
    /// Null while there is none, as for a lobby window during a battle.
    static engine::Ref<T> Instance() {
        static engine::Ref<T> cached;
        if (!cached) cached = PrebuiltRoot().GetInChildren<T>(engine::Include::Inactive);
        return cached;
    }

    /// Null also while its object is not active.
    static engine::Ref<T> IfActive() {
        const engine::Ref<T> instance = Instance();
        return instance && instance->object().IsActiveInHierarchy() ? instance : nullptr;
    }
};
