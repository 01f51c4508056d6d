// Fills one of the shop's grids, reusing the rows that it has.
#pragma once

#include "toolkit/layout/grid.h"
#include "ui/item_factory.h"

/// `fill(row, entry)` says whether the entry takes the row. Rows that are left over are hidden.
template <typename Row>
void FillShopRows(toolkit::Grid& grid, const Row& prototype, const auto& entries, auto fill) {
    engine::Object& parent = grid.object();
    int used = 0;
    for (const auto& entry : entries) {
        if (used == parent.ChildCount()) NUItemFactory::CreateItem(prototype, parent);
        if (fill(*parent.Child(used)->Get<Row>(), entry)) ++used;
    }
    for (int i = 0; i < parent.ChildCount(); ++i) parent.Child(i)->SetActive(i < used);
    grid.Reposition();
}
