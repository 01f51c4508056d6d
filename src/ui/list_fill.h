// The one way in which a screen fills a list. Rows are made when the list must grow, and are never
// destroyed: row n stands for record n, and the surplus ones are cleared and deactivated.
//
// What a server sends makes no more rows than `kMostRows`, or the bound that the caller gives, and
// each row charges the message being handled (connection/message_work.h). A fill that leaves
// records out says so in the log, once.
#pragma once

#include "connection/message_work.h"
#include "ui/item_factory.h"

/// The most rows of one list, whatever its records: ten times a full mailbox. The player cache
/// keeps far more items than a screen could show, and each row is made and kept.
inline constexpr size_t kMostRows = 1'000;

/// Logs one line for a fill that left records out: the list of rows under `parent`, `records`
/// held and `shown`.
void ReportCutList(const engine::Object& parent, size_t records, size_t shown);

/// Charges the message being handled for filling the row `index` of `rows`, and is false for a
/// row past `most`. A row that must be made is charged by the item factory as it clones it.
template <typename Row>
bool ChargeRow(const std::vector<Row>&, size_t index, size_t most = kMostRows) {
    if (index >= most) return false;
    MessageWork::ChargeIfHandling(MessageWork::kRowFilled);
    return true;
}

/// `draw(row, record)` gets an active row, for the first `most` records. New rows are copies of
/// `original`, or of the item factory's row of that class. The caller lays the list out afterwards.
template <typename Row>
void FillList(std::vector<engine::Ref<Row>>& rows, const auto& records, engine::Object& parent,
              const auto& draw, const Row* original = nullptr, size_t most = kMostRows) {
    size_t index = 0;
    for (const auto& record : records) {
        if (!ChargeRow(rows, index, most)) break;
        if (index == rows.size()) {
            rows.push_back(original ? NUItemFactory::CreateItem<Row>(*original, parent)
                                    : NUItemFactory::CreateItem<Row>(parent));
        }
        Row& row = *rows[index++];
        row.object().SetActive(true);
        draw(row, record);
    }
    if (const size_t held = std::ranges::size(records); held > most) {
        ReportCutList(parent, held, most);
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
