/*
 * Turns mail records into texts and icons, and taps into server requests. In the mail rows,
 * SetData keeps the record in NetData, hands its texts to MailRow::Draw and, for cash and reward
 * mail, its attachments to ParcelRow::DrawAttachments. The tap handlers take the mail's id from
 * NetData and go through Ask, which decides whether the request is sent. Clear drops the record,
 * so that later taps do nothing, and calls Blank, which also hides the row.
 */
#include "list_items/mail/mail_rows.h"

#include "app/game_manager.h"
#include "connection/game_proxy.h"
#include "core/log.h"
#include "engine/templates/schema.h"
#include "list_items/mail/mail_texts.h"
#include "list_items/rewards/reward_icon.h"
#include "toolkit/toolkit.h"
#include "ui/text_builder.h"
#include "ui/ui_constants.h"

using namespace Protocol::CGamePacket;

namespace {

std::string CountText(int count) { return QD::SB::Make("x{0}", count); }

// Returns false, with the count left as it was, when DrawRewardIcon reports failure. A quantity of
// 5 is written as x5.
bool DrawAttachment(const CPostItemInfo& attachment, toolkit::Sprite& icon, toolkit::Sprite& frame,
                    toolkit::Label& count) {
    const auto kind = static_cast<NetDefine::ITEM_BASE>(attachment.bGoodsType);
    if (!DrawRewardIcon(kind, attachment.nRefID, icon, frame)) return false;
    count.SetText(CountText(attachment.nQuantity));
    return true;
}

}  // namespace

void MailRow::Describe(engine::Schema<MailRow>& schema) {
    FIELDS(bt_This, lb_Title, lb_Nick, lb_Time, sp_New);
}

void MailRow::SetState(bool isRead) { sp_New->object().SetActive(!isRead); }

void MailRow::Draw(const std::string& title, const std::string& sender, const std::string& time,
                   bool is_read) {
    lb_Title->SetText(QD::SB::Make("[{0}]", title));
    lb_Nick->SetText(sender);
    lb_Time->SetText(time);
    SetState(is_read);
}

void MailRow::Blank() {
    for (const auto& label : {lb_Title, lb_Nick, lb_Time}) label->SetText("");
    // A blank row counts as read, which switches the mark of unread mail off.
    SetState(true);
    object().SetActive(false);
}

// Taking the request as a function pointer lets the five tap handlers share one check and one wait
// indicator. While input is blocked, nothing is shown or sent. Ask only raises the indicator and
// doesn't take it down.
void MailRow::Ask(void (*request)(ObjectId), ObjectId mail) {
    if (MeGM::IsBlocked()) return;
    MeGM::ResponseWait()->Show();
    request(mail);
    core::LogDebug("{}", mail.ToString());
}

void ParcelRow::Describe(engine::Schema<ParcelRow>& schema) {
    schema.Inherit<MailRow>();
    FIELDS(bt_Get, lb_Count, sp_Icon, sp_Frame);
}

// A single attachment is drawn with its own icon, frame and quantity. For two or more, the package
// icon stands for them all, package_count is the number shown and the frame isn't touched. An
// empty list draws nothing.
void ParcelRow::DrawAttachments(const List<CPostItemInfo>& attachments, int package_count) {
    if (attachments.size() == 1) {
        DrawAttachment(*attachments[0], *sp_Icon, *sp_Frame, *lb_Count);
    } else if (attachments.size() > 1) {
        sp_Icon->SetName(QD::UI::IC_Package1);
        lb_Count->SetText(CountText(package_count));
    }
}

// Not virtual: it hides MailRow::Blank by name, so the Clear of a parcel row reaches this version.
// It has to call the base one itself to empty the texts and hide the row.
void ParcelRow::Blank() {
    MailRow::Blank();
    lb_Count->SetText("");
    sp_Icon->SetName("");
    sp_Frame->SetName(QD::UI::IT_NormalCard);
}

void IH_CashMail::Describe(engine::Schema<IH_CashMail>& schema) {
    schema.Inherit<ParcelRow>();
    HANDLERS(OnClick_Read, OnClick_Get);
}
REGISTER_COMPONENT(IH_CashMail);

void IH_CashMail::SetData(const Shared<CPostCash>& mail) {
    if (!mail) return Clear();
    NetData = mail;
    Draw(MailText(mail->strTitle, mail->bIsString), MailText(mail->strNickName, mail->bIsString),
         MailAgeText(mail->dtRecvTime), mail->bRead);
    // The 1 matters only for several attachments, whose package then reads x1. A lone attachment
    // shows its own quantity.
    DrawAttachments(mail->listPostItem, 1);
}

void IH_CashMail::Clear() {
    NetData = nullptr;
    Blank();
}

void IH_CashMail::OnClick_Read() {
    if (NetData) Ask(NiProxy_C2G::Request_C_G_POST_CASH_OPEN, NetData->PostIdx);
}

void IH_CashMail::OnClick_Get() {
    if (NetData) Ask(NiProxy_C2G::Request_C_G_POST_CASH_RECV, NetData->PostIdx);
}

void IH_ItemMail::Describe(engine::Schema<IH_ItemMail>& schema) {
    schema.Inherit<ParcelRow>();
    HANDLERS(OnClick_Read, OnClick_Get);
}
REGISTER_COMPONENT(IH_ItemMail);

void IH_ItemMail::SetData(const Shared<CPostReward>& mail) {
    if (!mail) return Clear();
    NetData = mail;
    // The time shown is what remains, not the mail's age: 7200 seconds left read as 2 hours, and a
    // negative value gives the expired text. Exactly 0 still reads as under a minute.
    Draw(MailText(mail->strTitle, mail->bIsString), MailText(mail->strNickName, mail->bIsString),
         mail->nRestSecond < 0 ? MailExpiredText()
                               : MailTimeText(core::TimeSpan::FromSeconds(mail->nRestSecond)),
         mail->bRead);
    // The first attachment is read to build the argument, before DrawAttachments can look at the
    // size, so an empty list has to be skipped here.
    if (!mail->listPostItem.empty())
        DrawAttachments(mail->listPostItem, mail->listPostItem[0]->nQuantity);
}

void IH_ItemMail::Clear() {
    NetData = nullptr;
    Blank();
}

void IH_ItemMail::OnClick_Read() {
    if (NetData) Ask(NiProxy_C2G::Request_C_G_POST_REWARD_OPEN, NetData->PostIdx);
}

void IH_ItemMail::OnClick_Get() {
    if (NetData) Ask(NiProxy_C2G::Request_C_G_POST_REWARD_RECV, NetData->PostIdx);
}

void IH_Mail::Describe(engine::Schema<IH_Mail>& schema) {
    schema.Inherit<MailRow>();
    HANDLERS(OnClick_Read);
}
REGISTER_COMPONENT(IH_Mail);

void IH_Mail::SetData(const Shared<CPostFriend>& mail) {
    if (!mail) return Clear();
    NetData = mail;
    // Title and sender bypass MailText, so a friend's title of 123 stays 123 and isn't looked up
    // as a text id.
    Draw(mail->strTitle, mail->strNickName, MailAgeText(mail->dtRecvTime), mail->bRead);
    bt_This->SetEnabled(true);
    object().SetActive(true);
}

void IH_Mail::Clear() {
    NetData = nullptr;
    // The counterpart of SetData, which enables the button again along with showing the row.
    bt_This->SetEnabled(false);
    Blank();
}

void IH_Mail::OnClick_Read() {
    if (NetData) Ask(NiProxy_C2G::Request_C_G_POST_FRIEND_OPEN, NetData->PostIdx);
}

void IH_ItemM::Describe(engine::Schema<IH_ItemM>& schema) {
    FIELDS(sp_Icon, sp_Frame, lb_Count, lb_Name);
}
REGISTER_COMPONENT(IH_ItemM);

void IH_ItemM::SetData(const Shared<CPostItemInfo>& attachment) {
    // Clearing first matters because DrawAttachment can fail: the cell is still shown then, but
    // without the name and count of the attachment it held before.
    Clear();
    if (!attachment) return;
    NetData = attachment;
    if (DrawAttachment(*attachment, *sp_Icon, *sp_Frame, *lb_Count))
        lb_Name->SetText(CiTextContainer::Get(attachment->nRefID));
    object().SetActive(true);
}

void IH_ItemM::Clear() {
    NetData = nullptr;
    for (const auto& sprite : {sp_Icon, sp_Frame}) sprite->SetName("");
    for (const auto& label : {lb_Count, lb_Name}) label->SetText("");
    object().SetActive(false);
}
