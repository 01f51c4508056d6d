/*
 * Fills a popup with one row for each card or goods entry in a reply. The work is split in two:
 * first the reply is counted, charged and given enough hidden rows, then the window opens and the
 * rows are filled in order. The first half may run on its own beforehand, and a weak pointer to
 * the reply keeps it from being charged twice. Rows are kept between showings and handed out again
 * from the first.
 */
#include "ui/popups/box_popup.h"

#include "app/sound_manager.h"
#include "engine/templates/schema.h"
#include "list_items/rewards/box_cell.h"
#include "net/protocol/game/friend_messages.h"
#include "net/protocol/game/mail_messages.h"
#include "toolkit/toolkit.h"
#include "ui/item_factory.h"
#include "ui/list_fill.h"

using namespace Protocol::CGamePacket;

namespace {

constexpr int kTextMailTitle = 200224;
constexpr int kTextPresentTitle = 200225;
constexpr int kMailSound = 7;

}  // namespace

void LH_GetBox::Describe(engine::Schema<LH_GetBox>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(it_GetBox, lb_Title, sv_Items, gd_Items);
    HANDLERS(OnClick_Close, OnClick_OK);
}
REGISTER_COMPONENT(LH_GetBox);

namespace {

// Counts cards and goods together, because they share one run of rows. The reply is returned as
// well, to identify what has been paid for.
template <typename Reply>
LH_GetBox::Asked MailRows(const Arg& argument) {
    const auto reply = argument.As<Shared<Reply>>();
    return {reply->listCard.size() + reply->listGoods.size(), reply};
}

template <typename Reply>
LH_GetBox::Asked PresentRows(const Arg& argument) {
    const auto reply = argument.As<Shared<Reply>>();
    return {reply->listGoods.size(), reply};
}

}  // namespace

LH_GetBox::Asked LH_GetBox::RowsAskedFor(TYPE type, const Arg& reply) {
    // The types must pair with the same replies as in `Show`, or the rows made would not match the
    // rows filled.
    switch (type) {
        case CASH_ONE: return MailRows<G_C_POST_CASH_RECV>(reply);
        case CASH_ALL: return MailRows<G_C_POST_CASH_ALL_RECV>(reply);
        case MAIL_ONE: return MailRows<G_C_POST_REWARD_RECV>(reply);
        case MAIL_ALL: return MailRows<G_C_POST_REWARD_ALL_RECV>(reply);
        case FRIEND_ONE: return PresentRows<G_C_FRIEND_PRESENT_RECV>(reply);
        case FRIEND_ALL: return PresentRows<G_C_FRIEND_PRESENT_RECV_ALL>(reply);
    }
    // An unknown type asks for no rows and has no reply, so nothing is charged or made for it.
    return {};
}

void LH_GetBox::PayFor(TYPE type, const Arg& reply) {
    const Asked asked = RowsAskedFor(type, reply);
    // Compares the identity of the reply, not its contents. Because the pointer is weak, a reply
    // that has died locks to null and cannot be confused with a later one at the same address.
    if (asked.reply && paid_for_.lock() == asked.reply) return;
    // A reply with 1,200 gains is charged for 1,000 rows, the most that will be filled.
    const size_t rows = std::min(asked.rows, kMostRows);
    MessageWork::ChargeIfHandling(rows * MessageWork::kRowFilled);
    // Made hidden, each charged for what it holds as it is cloned: rows that a refused reply
    // leaves made are used by the next.
    while (itemList.size() < rows)
        itemList.push_back(NUItemFactory::CreateItem(*it_GetBox, gd_Items->object(), false));
    // Recorded last, so that a reply refused during the charge or the cloning does not count as
    // paid.
    paid_for_ = asked.reply;
}

void LH_GetBox::Show(const Args& args) {
    const auto type = args.Get<TYPE>(0);
    // Comes before the window opens, so that a refused reply does not leave it open and empty.
    PayFor(type, args[1]);
    // The payment covers one showing; showing the same reply again is charged again.
    paid_for_.reset();
    NIWindow::Show(args);
    // The stack can close a window without calling its `Hide`.
    ClearRows();
    switch (type) {
        case CASH_ONE: ListMail<G_C_POST_CASH_RECV>(args[1]); break;
        case CASH_ALL: ListMail<G_C_POST_CASH_ALL_RECV>(args[1]); break;
        case MAIL_ONE: ListMail<G_C_POST_REWARD_RECV>(args[1]); break;
        case MAIL_ALL: ListMail<G_C_POST_REWARD_ALL_RECV>(args[1]); break;
        case FRIEND_ONE: ListPresents<G_C_FRIEND_PRESENT_RECV>(args[1]); break;
        case FRIEND_ALL: ListPresents<G_C_FRIEND_PRESENT_RECV_ALL>(args[1]); break;
    }
    // The grid is laid out once its rows are filled, and only then is the scroll position reset.
    gd_Items->Reposition();
    sv_Items->ResetPosition();
}

void LH_GetBox::Hide(const Args& args) {
    ClearRows();
    NIWindow::Hide(args);
}

template <typename Reply>
void LH_GetBox::ListMail(const Arg& argument) {
    const auto reply = argument.As<Shared<Reply>>();
    // Cards come before goods, so when the rows run out it is the goods at the end that are left
    // out first.
    for (const auto& card : reply->listCard) {
        if (IH_GetBox* row = NextRow()) row->SetData(card);
    }
    for (const auto& goods : reply->listGoods) {
        if (IH_GetBox* row = NextRow()) row->SetData(goods);
    }
    if (const size_t gains = reply->listCard.size() + reply->listGoods.size(); gains > kMostRows)
        ReportCutList(gd_Items->object(), gains, kMostRows);
    lb_Title->SetTextId(kTextMailTitle);
    CiSoundMgr::PlayOneShot(kMailSound);
}

template <typename Reply>
void LH_GetBox::ListPresents(const Arg& argument) {
    const auto reply = argument.As<Shared<Reply>>();
    for (const auto& goods : reply->listGoods) {
        if (IH_GetBox* row = NextRow()) row->SetData(goods);
    }
    if (reply->listGoods.size() > kMostRows)
        ReportCutList(gd_Items->object(), reply->listGoods.size(), kMostRows);
    // Unlike mail, presents arrive without a sound.
    lb_Title->SetTextId(kTextPresentTitle);
}

IH_GetBox* LH_GetBox::NextRow() {
    // `Show` has paid for its rows and made them, up to the most that a list shows.
    return rows_in_use_ < itemList.size() ? itemList[rows_in_use_++].get() : nullptr;
}

void LH_GetBox::ClearRows() {
    for (const auto& row : itemList) row->Clear();
    // The next reply starts again at the first row. Without this, rows would run out although the
    // list holds enough.
    rows_in_use_ = 0;
}
