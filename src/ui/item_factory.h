// Makes list rows by cloning. Its children are the inactive originals, one for each class of row.
#pragma once

#include "engine/engine.h"
#include "ui/prebuilt.h"

/// A clone has no offset, turn or scale, and is as active as what it was cloned from, unless
/// `active` says otherwise. Inside a load or a message's handling it is charged for what it holds,
/// as a template's copy is (`Template::ChargeCopy`), and for what it keeps, before it is made: the
/// content decides how much a row holds, and a list makes as many rows as its records.
class NUItemFactory : public engine::Component, public Prebuilt<NUItemFactory> {
public:
    /// What a row keeps for as long as its list does, in the units of `core::WorkBudget`, a byte
    /// each: some 350 bytes an object with its components. What a battle's copies keep is bounded
    /// by what the field may hold (`CiResourcePool::kMostObjects`); nothing but this bounds a
    /// list's rows.
    static constexpr uint64_t kObjectKept = 512;
    /// What a copy of a row that holds `holds` costs: its copy and what it keeps.
    static uint64_t CopyWork(const engine::Footprint& holds);

    template <typename T>
    static engine::Ref<T> CreateItem(const T& base, engine::Ref<engine::Object> parent,
                                     std::optional<bool> active = {}) {
        return Clone(base.object(), parent.get(), active).template Get<T>();
    }

    /// Null, with nothing made, for a null parent.
    template <typename T>
    static engine::Ref<T> CreateItem(engine::Ref<engine::Object> parent,
                                     std::optional<bool> active = {}) {
        return parent ? CreateItem<T>(Prototype<T>(), parent, active) : nullptr;
    }

    /// At the top level of the scene.
    template <typename T>
    static engine::Ref<T> CreateItem() {
        return CreateItem<T>(Prototype<T>(), nullptr);
    }

private:
    /// A row of its own wins over one that is nested in another row.
    template <typename T>
    static const T& Prototype() {
        const engine::Object& factory = Instance()->object();
        for (const engine::Object* row : factory.Children()) {
            if (const T* found = row->Get<T>(); found && typeid(*found) == typeid(T)) return *found;
        }
        return *engine::Ref<T>(factory.GetInChildren<T>(engine::Include::Inactive));
    }

    static engine::Object& Clone(const engine::Object& prototype, engine::Object* parent,
                                 std::optional<bool> active);
};
