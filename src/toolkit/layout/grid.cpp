/*
 * Places an object's active children in rows and columns. `Reposition` gathers and sorts them
 * through `Items`, then hands a list that is not empty to the `Place` of the concrete class:
 * `Grid` steps by a fixed cell, while `Table` measures first. At the start, nested arrangements
 * are laid out along with the one around them.
 */
#include "toolkit/layout/grid.h"

#include <numeric>
#include <ranges>

#include "engine/objects/time.h"
#include "engine/templates/schema.h"
#include "toolkit/widgets/widget.h"

namespace toolkit {
namespace {

/// Where the top left corner of a block lies when its pivot is at the origin.
Vec2 TopLeftOf(Vec2 size, Pivot pivot) { return Vec2(0, size.y) - size * PivotOffset(pivot); }

}  // namespace

void Arrangement::Describe(Schema<Arrangement>& schema) {
    FIELDS(columns, pivot, sort_by_name, on_reposition);
}

std::vector<Object*> Arrangement::Items() const {
    std::vector<Object*> items = object().Children();
    std::erase_if(items,
                  [](const Object* item) { return !item->IsActive() || item->IsBeingDestroyed(); });
    // The keys are made before sorting, so `sort_key` runs once an item rather than at each
    // comparison. Here and below the sort is stable, so equal items stay in sibling order.
    if (sort_key) {
        std::vector<std::pair<std::vector<int>, Object*>> keyed;
        keyed.reserve(items.size());
        for (Object* item : items) keyed.emplace_back(sort_key(*item), item);
        std::ranges::stable_sort(keyed, {}, &std::pair<std::vector<int>, Object*>::first);
        for (size_t i = 0; i < items.size(); ++i) items[i] = keyed[i].second;
    } else if (compare) {
        std::ranges::stable_sort(items, [&](Object* a, Object* b) { return compare(*a, *b) < 0; });
    } else if (sort_by_name) {
        std::ranges::stable_sort(items, {}, &Object::name);
    }
    return items;
}

// With `columns` at 0, the item count serves as the column count. The callback runs even when
// there was nothing to place.
void Arrangement::Reposition() {
    const std::vector<Object*> items = Items();
    if (!items.empty()) Place(items, columns > 0 ? columns : core::Count(items));
    on_reposition();
}

void Arrangement::OnStart() {
    // A table measures its items, so the arrangements inside them go first. Those that start
    // together are each placed once, by the outermost, however deep they nest.
    const int64_t frame = engine::Time::Frame();
    // An arrangement around this one has already placed it in this frame.
    if (placed_at_start_ == frame) return;
    const std::vector<Arrangement*> nested = object().GetAllInChildren<Arrangement>();
    for (Arrangement* arrangement : nested | std::views::reverse) {
        if (!arrangement->IsEnabled() || arrangement->placed_at_start_ == frame) continue;
        // Marked before it is placed, so its own `OnStart` in the same frame returns at once.
        arrangement->placed_at_start_ = frame;
        arrangement->Reposition();
    }
}

void Grid::Describe(Schema<Grid>& schema) {
    schema.Inherit<Arrangement>();
    FIELDS(cell);
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT_AS(Grid, "grid");

// The span counts steps between cell middles, not cells. Five items in two columns span 1 by 2
// steps, and the last goes to column 0, row 2. Rows go down, so their y is negative.
void Grid::Place(const std::vector<Object*>& items, int column_count) {
    const int last = core::Count(items) - 1;
    const Vec2 span(std::min(last, column_count - 1), last / column_count);
    const Vec2 first = TopLeftOf(span * cell, pivot);
    for (int i = 0; i <= last; ++i) {
        PlaceAt(*items[i], first + Vec2(i % column_count, -(i / column_count)) * cell);
    }
}

void Table::Describe(Schema<Table>& schema) {
    schema.Inherit<Arrangement>();
    FIELDS(gap, align);
    // As it starts it measures all that each of its items holds.
    schema.Costs(engine::Walking(engine::kRunningKind, 16));
}
REGISTER_COMPONENT_AS(Table, "table");

// Measures every item before moving any, since a cell's size depends on its whole row and column.
void Table::Place(const std::vector<Object*>& items, int column_count) {
    const int count = core::Count(items);
    std::vector<Rect> bounds;
    // No more columns than items, or the empty ones would add gaps to the total width. Five items
    // in two columns make (5 - 1) / 2 + 1 = 3 rows.
    std::vector<float> widths(std::min(count, column_count));
    std::vector<float> heights((count - 1) / column_count + 1);
    for (int i = 0; i < count; ++i) {
        const Vec2 position = items[i]->LocalPosition();
        const Rect rect = WidgetBounds(*items[i], object()).value_or(Rect{position, position});
        // Kept relative to the item's position, so that the bounds still hold once it moves. An
        // item without widgets counts as a point.
        bounds.push_back({rect.min - position, rect.max - position});
        widths[i % column_count] = std::max(widths[i % column_count], rect.Size().x);
        heights[i / column_count] = std::max(heights[i / column_count], rect.Size().y);
    }
    const auto extent = [](const std::vector<float>& sizes, float between) {
        // The sum starts with the gaps, one fewer than the sizes: three widths of 50 with gaps of
        // 10 make 170.
        return std::accumulate(sizes.begin(), sizes.end(), between * (sizes.size() - 1));
    };
    const Vec2 origin = TopLeftOf({extent(widths, gap.x), extent(heights, gap.y)}, pivot);

    Vec2 corner = origin;
    for (int i = 0; i < count; ++i) {
        const Vec2 size(widths[i % column_count], heights[i / column_count]);
        // `corner` is the cell's top left, and y grows upwards.
        const Rect cell{corner - Vec2(0, size.y), corner + Vec2(size.x, 0)};
        // Brings the same point of cell and item together. If the cell's point is at x = 50 and
        // the item's bounds have theirs at 5, the item goes to 45.
        PlaceAt(*items[i], cell.At(PivotOffset(align)) - bounds[i].At(PivotOffset(align)));
        corner.x += size.x + gap.x;
        if ((i + 1) % column_count == 0) corner = {origin.x, corner.y - size.y - gap.y};
    }
}

}  // namespace toolkit
