// Listing, reading, taking and deleting mail.
#include "core/log.h"
#include "handlers/grants.h"
#include "handlers/reply.h"
#include "lobby/mail/mail_dialog.h"
#include "lobby/mail/mailbox.h"
#include "lobby/shop/cube_preview.h"
#include "lobby/shop/cube_result.h"
#include "platform/analyzer.h"
#include "ui/notice_badge.h"
#include "ui/popups/box_popup.h"
#include "ui/popups/simple_popup.h"

namespace {

using namespace Protocol::CGamePacket;

constexpr int kTextNoteDeleted = 220143;
// The two reasons share an action and differ in source, which keeps rewards and purchases apart in
// analytics.
const GrantReason kRewardMail{"mail", "receive"};
const GrantReason kPurchaseMail{"cash mail", "receive"};

void ShowList(const Arg& reply) {
    LH_Mail::Instance()->Reveal({reply});
    HideWaitIndicator();
}

void OpenDialog(LH_DlgMail::Type type, const Arg& reply) {
    LH_DlgMail::Instance()->Show({type, reply});
    HideWaitIndicator();
}

// The id is just logged: whichever mail dialog is active gets hidden. With none active, as when a
// mail is taken without opening it, nothing happens.
void CloseDialog(ObjectId mail) {
    core::LogDebug("{}", mail.ToString());
    if (const auto dialog = LH_DlgMail::IfActive()) dialog->Hide();
}

/// Grants what a reply's mails hold, having paid first for the rows that list them in the gain
/// popup. A reply refused there changes no window: the gains and their events are taken back.
template <typename Reply>
void GrantAttachments(const Shared<Reply>& reply, LH_GetBox::TYPE listed,
                      const GrantReason& reason) {
    LH_GetBox::Instance()->PayFor(listed, reply);
    // A card counts twice and goods once, so 3 cards and 2 goods pay for 2 * 3 + 2 = 8 events. The
    // object must stay a named local: it has to live through both grants below for them to spend
    // what it paid.
    const PaidEvents paid(2 * reply->listCard.size() + reply->listGoods.size());
    // Cards go before goods, the order that GrantCard's declaration asks for.
    GrantCards(reply->listCard, reason);
    GrantGoods(reply->listGoods, reason);
}

// The new ids must come from GainCubeCards, run beforehand. Once the cards are in the cache,
// HasCard is true for new and old alike, so newness can no longer be looked up here.
void OpenCube(const NewCardIds& new_cards, const List<CInvenCardInfo>& cards) {
    LH_ShopResult::Instance()->Show({LH_ShopUnit::Opentype::Post});
    LH_ShopResult::Instance()->Reveal({cards, new_cards});
    CiAnalyzer::Analyzer_Cube_Open();
}

// Purchases

void Response_G_C_POST_CASH_ENTER(const Shared<G_C_POST_CASH_ENTER>& reply) { ShowList(reply); }
REGISTER_REPLY(G_C_POST_CASH_ENTER);

void Response_G_C_POST_CASH_OPEN(const Shared<G_C_POST_CASH_OPEN>& reply) {
    // The row in the mailbox takes its read state from the reply, not from the fact that the mail
    // was opened.
    LH_Mail::Instance()->Read_CashMail(reply->PostCash->PostIdx, reply->PostCash->bRead);
    OpenDialog(LH_DlgMail::Type::Cash, reply);
}
REGISTER_REPLY(G_C_POST_CASH_OPEN);

void Response_G_C_POST_CASH_RECV(const Shared<G_C_POST_CASH_RECV>& reply) {
    // The gains are granted before the dialog closes, which changes nothing that is seen, so that
    // a grant refused leaves the dialog open.
    const bool cube = reply->nCubeRefId >= 1;
    // Declared outside the branch because the cards are gained before the dialog closes and
    // revealed after it. It stays empty for a mail without a cube.
    NewCardIds new_cards;
    if (cube) {
        // Cube cards carry the number gained in sCount, while attached cards carry the new total,
        // so the two cannot share a grant function. The one reason serves both the card and the
        // economy events.
        new_cards = GainCubeCards(reply->listCubeCard, kPurchaseMail);
    } else {
        GrantAttachments(reply, LH_GetBox::CASH_ONE, kPurchaseMail);
    }
    CloseDialog(reply->PostIdx);
    if (cube) {
        OpenCube(new_cards, reply->listCubeCard);
    } else {
        // The type must match the one given to GrantAttachments, which paid for this popup's rows
        // under it.
        LH_GetBox::Instance()->Show({LH_GetBox::CASH_ONE, reply});
    }
    LH_Mail::Instance()->Delete_CashMail(reply->PostIdx);
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_POST_CASH_RECV);

void Response_G_C_POST_CASH_ALL_RECV(const Shared<G_C_POST_CASH_ALL_RECV>& reply) {
    // With no mail taken there is nothing to grant or list, so the popup is skipped and just the
    // wait indicator goes.
    if (!reply->listPostIdx.empty()) {
        GrantAttachments(reply, LH_GetBox::CASH_ALL, kPurchaseMail);
        LH_GetBox::Instance()->Show({LH_GetBox::CASH_ALL, reply});
        LH_Mail::Instance()->Delete_CashMailAll(reply->listPostIdx);
    }
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_POST_CASH_ALL_RECV);

// Rewards

void Response_G_C_POST_REWARD_ENTER(const Shared<G_C_POST_REWARD_ENTER>& reply) { ShowList(reply); }
REGISTER_REPLY(G_C_POST_REWARD_ENTER);

void Response_G_C_POST_REWARD_OPEN(const Shared<G_C_POST_REWARD_OPEN>& reply) {
    LH_Mail::Instance()->Read_RewardMail(reply->PostReward->PostIdx, reply->PostReward->bRead);
    OpenDialog(LH_DlgMail::Type::Reward, reply);
}
REGISTER_REPLY(G_C_POST_REWARD_OPEN);

void Response_G_C_POST_REWARD_RECV(const Shared<G_C_POST_REWARD_RECV>& reply) {
    // Granted before any window changes, as with a purchase, so that a refusal leaves the dialog
    // and the mailbox row as they were.
    GrantAttachments(reply, LH_GetBox::MAIL_ONE, kRewardMail);
    CloseDialog(reply->PostIdx);
    LH_Mail::Instance()->Delete_RewardMail(reply->PostIdx);
    LH_GetBox::Instance()->Show({LH_GetBox::MAIL_ONE, reply});
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_POST_REWARD_RECV);

void Response_G_C_POST_REWARD_ALL_RECV(const Shared<G_C_POST_REWARD_ALL_RECV>& reply) {
    GrantAttachments(reply, LH_GetBox::MAIL_ALL, kRewardMail);
    // Unlike the purchases' counterpart, this passes no ids, so the reply's own list of mails
    // plays no part in what the mailbox drops.
    LH_Mail::Instance()->Delete_RewardMailAll();
    LH_GetBox::Instance()->Show({LH_GetBox::MAIL_ALL, reply});
    NUNew::MergeNew(NUNew::TYPE::WAREHOUSE, 0, false);
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_POST_REWARD_ALL_RECV);

// Friends' notes

void Response_G_C_POST_FRIEND_ENTER(const Shared<G_C_POST_FRIEND_ENTER>& reply) { ShowList(reply); }
REGISTER_REPLY(G_C_POST_FRIEND_ENTER);

void Response_G_C_POST_FRIEND_OPEN(const Shared<G_C_POST_FRIEND_OPEN>& reply) {
    LH_Mail::Instance()->Read_MsgMail(reply->PostFriend->PostIdx, reply->PostFriend->bRead);
    OpenDialog(LH_DlgMail::Type::Message, reply);
}
REGISTER_REPLY(G_C_POST_FRIEND_OPEN);

// Takes a plain reference, since no window is handed the reply; the handlers that pass theirs to a
// dialog or popup take it as Shared.
void Response_G_C_POST_FRIEND_DELETE(G_C_POST_FRIEND_DELETE& reply) {
    CloseDialog(reply.PostIdx);
    LH_Mail::Instance()->Delete_MsgMail(reply.PostIdx);
    NL_Simple::ShowBriefText(kTextNoteDeleted, NL_Simple::kNoticeSeconds);
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_POST_FRIEND_DELETE);

void Response_G_C_POST_FRIEND_ALL_DELETE(G_C_POST_FRIEND_ALL_DELETE& reply) {
    // The mailbox is given the reply's list as its new content, so there are no single deletions
    // to make, and an open dialog is not touched.
    LH_Mail::Instance()->SetFriendPostList(reply.listPostFriend);
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_POST_FRIEND_ALL_DELETE);

}  // namespace
