/*
 * Lists clan events by time and places a divider in front of those newer than the last visit. Show
 * fills the rows, gives the divider the stored read time, and lets the table sort it in among them
 * through func_Sorting. Anything but a history reply closes the window again.
 */
#include "lobby/clan/clan_history.h"

#include <algorithm>

#include "app/options.h"
#include "engine/templates/schema.h"
#include "list_items/clan/history_row.h"
#include "net/protocol/game/clan_messages.h"
#include "toolkit/toolkit.h"
#include "ui/list_fill.h"

using namespace Protocol::CGamePacket;

void LH_ClanHistory::Describe(engine::Schema<LH_ClanHistory>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(it_Msg, it_NewLine, tb_List, sv_List);
    HANDLERS(OnClick_Close);
}
REGISTER_COMPONENT(LH_ClanHistory);

void LH_ClanHistory::Show(const Args& args) {
    NIWindow::Show(args);
    if (!args[0].Is<G_C_CLAN_HISTORY>()) return Hide();
    List<CClanHistoryNode> events = args.Get<G_C_CLAN_HISTORY>(0).listHistory;
    // Stable, so events with equal times keep the order they arrived in.
    std::ranges::stable_sort(events, {}, [](const auto& event) { return event->Time; });
    FillList(
        historyList, events, tb_List->object(),
        [](IH_HistoryMsg& line, const auto& event) { line.SetData(event); }, it_Msg.get());

    auto& read_mark = QD::OPTION::ETC::clanHistoryLastReadTime;
    it_NewLine->EventTime = read_mark.Get();
    // With a mark of 12:00, events at 11:00 and 13:00 put the divider between them; an event at
    // exactly 12:00 counts as read.
    it_NewLine->object().SetActive(std::ranges::any_of(
        historyList, [&](const auto& line) { return line->EventTime > read_mark.Get(); }));
    // Moved forward only after the divider and the unread test have used the old value.
    read_mark = core::Clock::Now();

    tb_List->compare = func_Sorting;
    tb_List->Reposition();
    sv_List->ResetPosition();
}

int LH_ClanHistory::func_Sorting(engine::Object& lhs, engine::Object& rhs) {
    const core::DateTime left = lhs.Get<IH_HistoryMsg>()->EventTime;
    const core::DateTime right = rhs.Get<IH_HistoryMsg>()->EventTime;
    return (left > right) - (left < right);
}
