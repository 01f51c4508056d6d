/*
 * Clones a row under its new parent, charging an open work budget before the copy exists.
 */
#include "ui/item_factory.h"

#include "core/work_budget.h"
#include "engine/templates/schema.h"

REGISTER_COMPONENT(NUItemFactory);

uint64_t NUItemFactory::CopyWork(const engine::Footprint& holds) {
    const uint64_t copy = engine::Template::CopyWork(holds);
    // Each term is held to half the range, so the sum cannot wrap round to a small charge;
    // anything larger costs the maximum. Ten objects add 10 * 512 = 5120 to the copy's own work.
    if (copy > UINT64_MAX / 2 || holds.objects > UINT64_MAX / 2 / kObjectKept) return UINT64_MAX;
    return copy + holds.objects * kObjectKept;
}

engine::Object& NUItemFactory::Clone(const engine::Object& prototype, engine::Object* parent,
                                     std::optional<bool> active) {
    // Measured only where a budget is open, since it walks the whole row.
    if (core::CurrentWorkBudget())
        engine::Template::ChargeCopy(CopyWork(engine::Footprint::Of(prototype)));
    engine::Object& item = prototype.Clone(parent);
    item.ResetPlacement();
    if (parent) item.SetLayerRecursively(parent->layer);
    if (active) item.SetActive(*active);
    return item;
}
