/*
 * Shows one opened mail, either as a plain note or as a parcel with items, and sends the request
 * that its button stands for. `Show` stores the server's answer in one of three pointers according
 * to the mail's type and fills the matching panel. `OnClick_Get` later picks the request by
 * whichever pointer is set, so at most one may be set at a time; `Clear` sees to that.
 */
#include "lobby/mail/mail_dialog.h"

#include "app/game_manager.h"
#include "connection/game_proxy.h"
#include "core/log.h"
#include "engine/templates/schema.h"
#include "list_items/mail/mail_rows.h"
#include "list_items/mail/mail_texts.h"
#include "toolkit/toolkit.h"

using namespace Protocol::CGamePacket;

void LH_DlgMail::Describe(engine::Schema<LH_DlgMail>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(lb_Title, lb_Sender, lb_Remain, wg_ItemMail, wg_Mail, lb_ContentsIM, itemList, gd_Items,
           lb_Warning, lb_Contents);
    HANDLERS(OnClick_Get, OnClick_Close);
}
REGISTER_COMPONENT(LH_DlgMail);

// Serves reward and cash mails alike, as a template over the record: both types must have the
// title, nickname, `bIsString` and item list used here.
void LH_DlgMail::ShowParcel(const auto& mail, const std::string& contents,
                            const std::string& time) {
    lb_Title->SetText(MailText(mail.strTitle, mail.bIsString));
    lb_Sender->SetText(MailText(mail.strNickName, mail.bIsString));
    lb_ContentsIM->SetText(MailText(contents, mail.bIsString));
    lb_Warning->SetText(time);
    // The number of cells is fixed. With five cells and two items, cells 0 and 1 are filled and 2
    // to 4 get null, which removes the items of the mail before. Items beyond the last cell are
    // not drawn.
    for (size_t i = 0; i < itemList.size(); ++i)
        itemList[i]->SetData(i < mail.listPostItem.size() ? mail.listPostItem[i] : nullptr);
    wg_ItemMail->object().SetActive(true);
    gd_Items->Reposition();
}

// Reads `MsgMail`, which must be set before the call.
void LH_DlgMail::ShowNote() {
    const CPostFriend& note = *MsgMail->PostFriend;
    lb_Title->SetText(note.strTitle);
    lb_Sender->SetText(note.strNickName);
    lb_Contents->SetText(MsgMail->strContents);
    lb_Remain->SetText(MailAgeText(note.dtRecvTime));
    wg_Mail->object().SetActive(true);
}

void LH_DlgMail::Show(const Args& args) {
    // Must come first: a pointer left from an earlier mail would make `OnClick_Get` send a request
    // for that one as well.
    Clear();
    MailType = args.Get<Type>(0);
    switch (MailType) {
        case Type::Message:
            MsgMail = args.Get<Shared<G_C_POST_FRIEND_OPEN>>(1);
            ShowNote();
            break;
        case Type::Reward: {
            RewardMail = args.Get<Shared<G_C_POST_REWARD_OPEN>>(1);
            const int seconds = RewardMail->PostReward->nRestSecond;
            // 0 or less reads as expired; from 1 second on the remaining time is shown.
            ShowParcel(*RewardMail->PostReward, RewardMail->strContents,
                       seconds < 1 ? MailExpiredText()
                                   : MailTimeText(core::TimeSpan::FromSeconds(seconds)));
            break;
        }
        case Type::Cash:
            CashMail = args.Get<Shared<G_C_POST_CASH_OPEN>>(1);
            ShowParcel(*CashMail->PostCash, CashMail->strContents,
                       MailAgeText(CashMail->PostCash->dtRecvTime));
            break;
        // An unknown type leaves the dialog cleared and does not open it.
        default: return;
    }
    NIWindow::Show(args);
}

void LH_DlgMail::Clear() {
    CashMail = nullptr;
    RewardMail = nullptr;
    MsgMail = nullptr;
    for (const auto& label : {lb_Title, lb_Remain, lb_Warning, lb_Contents, lb_ContentsIM})
        label->SetText("");
    wg_ItemMail->object().SetActive(false);
    wg_Mail->object().SetActive(false);
}

void LH_DlgMail::OnClick_Get() {
    // The three requests share a signature, so one helper raises the wait popup and sends
    // whichever applies. The dialog does not close itself here.
    const auto ask = [](void (*request)(ObjectId), ObjectId mail) {
        MeGM::ResponseWait()->Show();
        request(mail);
        core::LogDebug("{}", mail.ToString());
    };
    if (MsgMail) ask(NiProxy_C2G::Request_C_G_POST_FRIEND_DELETE, MsgMail->PostFriend->PostIdx);
    if (RewardMail) ask(NiProxy_C2G::Request_C_G_POST_REWARD_RECV, RewardMail->PostReward->PostIdx);
    if (CashMail) ask(NiProxy_C2G::Request_C_G_POST_CASH_RECV, CashMail->PostCash->PostIdx);
}

void LH_DlgMail::OnClick_Close() {
    Clear();
    Hide();
}
