// How code reaches a window, or anything else that is built in advance under the game manager.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "connection/message_work.h"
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
        // A search that finds none walks the whole tree. It is not made again under the same root
        // before an object or a component has been added, since a window that is not there (on
        // the title screen, during a battle) may be looked for by every reply that a server sends.
        // Nor is it free: a server that adds a row between such replies has each walk the tree
        // again, so the message being handled is charged each object that a miss looked at.
        static std::optional<std::pair<const engine::Object*, uint64_t>> missed;
        if (cached) return cached;
        const engine::Object& root = PrebuiltRoot();
        const std::pair<const engine::Object*, uint64_t> now{&root,
                                                             engine::Object::GrowthVersion()};
        if (missed == now) return nullptr;
        uint64_t searched = 0;
        T* found = nullptr;
        root.Search(engine::Include::Inactive, [&](const engine::Object& object) {
            ++searched;
            return (found = object.Get<T>()) != nullptr;
        });
        cached = found;
        if (!cached) {
            missed = now;
            MessageWork::ChargeIfHandling(searched * MessageWork::kObjectSearched);
        }
        return cached;
    }

    /// Null also while its object is not active.
    static engine::Ref<T> IfActive() {
        const engine::Ref<T> instance = Instance();
        return instance && instance->object().IsActiveInHierarchy() ? instance : nullptr;
    }
};
