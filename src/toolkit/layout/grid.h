// Components that place their object's active children in rows and columns.
#pragma once

#include <functional>

#include "toolkit/types.h"

namespace toolkit {

/// It lays out when it starts and when it is asked to. Sorting does not change sibling order.
class Arrangement : public Component {
public:
    /// 0 puts all in one row.
    int columns = 1;
    /// The point of the whole that lies at the object's position.
    Pivot pivot = Pivot::TopLeft;
    bool sort_by_name = false;
    /// Negative when the first comes before the second. It overrides `sort_by_name`.
    std::function<int(Object&, Object&)> compare;
    /// In place of `compare`, for long lists: each item's key is made once a layout, and items
    /// are placed by ascending keys, compared element by element.
    std::function<std::vector<int>(Object&)> sort_key;
    Callback on_reposition;

    /// The active children, in the order in which they are placed.
    std::vector<Object*> Items() const;
    void Reposition();

    static void Describe(Schema<Arrangement>& schema);

private:
    void OnStart() override;
    /// There is at least one item.
    virtual void Place(const std::vector<Object*>& items, int column_count) = 0;

    /// The frame in which the start of this one or of one around it placed it.
    int64_t placed_at_start_ = -1;
};

/// Equal cells. The pivot refers to the cells' middles, so at `TopLeft` the first item is at (0,
/// 0).
class Grid final : public Arrangement {
public:
    Vec2 cell{100, 100};

    static void Describe(Schema<Grid>& schema);

private:
    void Place(const std::vector<Object*>& items, int column_count) override;
};

/// Rows and columns as large as the widgets in them. The pivot refers to its outer edges.
class Table final : public Arrangement {
public:
    /// Between neighbours.
    Vec2 gap{0};
    /// Where an item lies in a cell that is larger than it.
    Pivot align = Pivot::Top;

    Table() { pivot = Pivot::Top; }

    static void Describe(Schema<Table>& schema);

private:
    void Place(const std::vector<Object*>& items, int column_count) override;
};

}  // namespace toolkit
