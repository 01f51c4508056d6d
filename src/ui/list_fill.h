// The one way in which a screen fills a list. Rows are made when the list must grow, and are never
// destroyed: row n stands for record n, and the surplus ones are cleared and deactivated.
#pragma once

#include "ui/item_factory.h"

/// `draw(row, record)` gets an active row. New rows are copies of `original`, or of the item
/// factory's row of that class. The caller lays the list out afterwards.
template <typename Row>
void FillList(std::vector<engine::Ref<Row>>& rows, const auto& records, engine::Object& parent,
              const auto& draw, const Row* original = nullptr) {
    size_t index = 0;
    for (const auto& record : records) {
        if (index == rows.size()) {
            rows.push_back(original ? NUItemFactory::CreateItem<Row>(*original, parent)
                                    : NUItemFactory::CreateItem<Row>(parent));
        }
        Row& row = *rows[index++];
        row.object().SetActive(true);
        draw(row, record);
    }
    for (; index < rows.size(); ++index) {
        rows[index]->Clear();
        rows[index]->object().SetActive(false);
    }
}

/// The first row that holds this very record, or null.
template <typename Row>
engine::Ref<Row> FindRow(const std::vector<engine::Ref<Row>>& rows, const auto& record) {
    for (const auto& row : rows) {
        if (row->NetData == record) return row;
    }
    return nullptr;
}
