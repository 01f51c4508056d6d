/*
 * Draws one clan event as a sentence in a coloured frame. SetData looks the event type up in a
 * table that pairs it with a text id and a frame colour, then fills that text with the record's
 * two names. Null data or a type outside the table ends in Clear, so the row never keeps the text
 * of an earlier event.
 */
#include "list_items/clan/history_row.h"

#include <algorithm>

#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"
#include "ui/text_builder.h"

namespace {

using Event = NetDefine::CLAN_HISTORY_TYPE;

struct EventLook {
    Event event;
    int text_id;
    engine::Color frame;
};

constexpr EventLook kLooks[] = {
    {Event::JOIN, 220250, IH_HistoryMsg::blueColor},
    {Event::ACCEPT, 220247, IH_HistoryMsg::blueColor},
    {Event::DELEGATE, 220249, IH_HistoryMsg::blueColor},
    {Event::PROMOTE, 220248, IH_HistoryMsg::blueColor},
    {Event::DEMOTE, 220251, IH_HistoryMsg::darkBlueColor},
    {Event::QUIT, 220253, IH_HistoryMsg::darkBlueColor},
    {Event::KICK, 220252, IH_HistoryMsg::darkBlueColor},
};

}  // namespace

void IH_HistoryMsg::Describe(engine::Schema<IH_HistoryMsg>& schema) { FIELDS(sp_Frame, lb_Msg); }
REGISTER_COMPONENT(IH_HistoryMsg);

void IH_HistoryMsg::Clear(bool deactive) {
    EventTime = core::DateTime::MinValue();
    sp_Frame->SetColor(darkBlueColor);
    lb_Msg->SetText("");
    if (deactive) object().SetActive(false);
}

void IH_HistoryMsg::SetData(
    const NetworkLib::Shared<Protocol::CGamePacket::CClanHistoryNode>& data) {
    if (!data) return Clear(true);
    // The search compares the event field of the entries, so their order is free: KICK finds text
    // 220252 and the dark frame, while a type without an entry yields the end pointer.
    const EventLook* look = std::ranges::find(kLooks, Event{data->Type}, &EventLook::event);
    if (look == std::end(kLooks)) return Clear(true);
    EventTime = data->Time;
    sp_Frame->SetColor(look->frame);
    lb_Msg->SetText(QD::SB::Make(look->text_id, data->Name1, data->Name2));
    object().SetActive(true);
}
