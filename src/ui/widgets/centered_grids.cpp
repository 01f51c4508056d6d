/*
 * Lays out an object's active children around its origin. Each grid gathers those children and
 * turns their index into a position through `CellMiddle`. `OnStart` does this unless
 * `isInitialized` is set; after children are switched on or off, `Reposition` has to be called
 * again.
 */
#include "ui/widgets/centered_grids.h"

#include "engine/templates/schema.h"
#include "toolkit/widgets/widget.h"

namespace {

std::vector<engine::Object*> ActiveChildren(const engine::Object& parent) {
    std::vector<engine::Object*> children = parent.Children();
    // Inactive children are dropped before indexing, so they leave no gaps.
    std::erase_if(children, [](const engine::Object* child) { return !child->IsActive(); });
    return children;
}

/// The middle of one of `count` cells that are centred on 0.
float CellMiddle(int index, int count, int cell_size) {
    // Three cells of 100 land at -100, 0 and 100; two land at -50 and 50.
    return core::Round((index - (count - 1) * 0.5f) * cell_size);
}

}  // namespace

void NUGrid::Describe(engine::Schema<NUGrid>& schema) {
    FIELDS(width, height, maxPerLine, isInitialized);
}
REGISTER_COMPONENT(NUGrid);

void NUGrid::OnStart() {
    if (!isInitialized) Reposition();
}

void NUGrid::Reposition() {
    const auto cells = ActiveChildren(object());
    // At least 1, because the row count and the indices divide by it.
    const int columns = std::max(maxPerLine, 1);
    // Rounds up: 7 cells in 3 columns make (7 + 2) / 3 = 3 rows.
    const int rows = (core::Count(cells) + columns - 1) / columns;
    for (int i = 0; i < core::Count(cells); ++i) {
        toolkit::PlaceAt(*cells[i], {CellMiddle(i % columns, columns, width),
                                     -CellMiddle(i / columns, rows, height)});
    }
}

void NUStarGrid::Describe(engine::Schema<NUStarGrid>& schema) { FIELDS(width, isInitialized); }
REGISTER_COMPONENT(NUStarGrid);

void NUStarGrid::OnStart() {
    if (!isInitialized) Reposition();
}

void NUStarGrid::Reposition() {
    const auto cells = ActiveChildren(object());
    for (int i = 0; i < core::Count(cells); ++i) {
        toolkit::PlaceAt(*cells[i],
                         {CellMiddle(i, core::Count(cells), width), cells[i]->LocalPosition().y});
    }
}
