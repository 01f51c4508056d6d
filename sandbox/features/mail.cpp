/*
 * Keeps each account's reward and purchase mail in its state, and serves the requests to list,
 * read and take it. SendMail splits what it is given into mails; the handlers show these as rows,
 * mark them read, or grant their attachments and then remove them. Every access to a box goes
 * through MailIn, which first drops reward mail that has run out. Reading and taking push the
 * badges afresh, and a listener here lights them while a box holds unread mail.
 */
#include "sandbox/features/mail.h"

#include "net/protocol/game/mail_messages.h"
#include "sandbox/servers/game_server.h"
#include "sandbox/state/events.h"
#include "sandbox/state/holdings.h"

namespace sandbox {
namespace {

constexpr int kTextSender = 300010;
constexpr int kDaysKept = 30;
constexpr int kWelcomeGold = 2000;
constexpr int kWelcomeDiamonds = 100;

struct Mail : CNetObjTypeBase {
    ObjectId id;
    Letter letter{};
    DateTime received;
    bool read = false;
    List<CPostItemInfo> attachments;
    NET_RECORD(Mail, id, letter, received, read, attachments);

    /// Only reward mail expires.
    int SecondsLeft() const {
        // A mail just received has 30 days, or 2592000 seconds. The fraction is cut off, so a mail
        // in its last second counts as 0 and is dropped by MailIn.
        return core::Truncate((received.AddDays(kDaysKept) - Clock::Now()).TotalSeconds());
    }
    bool HoldsCube() const {
        return !attachments.empty() && attachments[0]->bGoodsType == ITEM_BASE::ITEM;
    }
    // The text id after the title's, in decimal: the welcome letter's title is 300011, so its body
    // is "300012".
    std::string Body() const { return std::to_string(static_cast<int>(letter) + 1); }
};

struct MailState : CNetObjTypeBase {
    static constexpr char kKey[] = "mail";
    List<Mail> rewards;
    List<Mail> purchases;
    NET_RECORD(MailState, rewards, purchases);
};

// Expired rewards are erased on each call, whichever box is asked for, so don't call this while
// iterating over the reward list.
List<Mail>& MailIn(const Account& me, Mailbox box) {
    auto& state = me.State<MailState>();
    std::erase_if(state.rewards, [](const auto& mail) { return mail->SecondsLeft() <= 0; });
    return box == Mailbox::Rewards ? state.rewards : state.purchases;
}

// Refuses an id that was never in this box, has been taken or has expired.
Mail& MailById(const Account& me, Mailbox box, ObjectId id) {
    return Required(FindBy(MailIn(me, box), &Mail::id, id), ErrorNum::NOT_EXIST_POST);
}

template <typename Row>
Shared<Row> RowOf(const Mail& mail) {
    const auto row = New<Row>();
    row->PostIdx = mail.id;
    row->strNickName = std::to_string(kTextSender);
    row->strTitle = std::to_string(static_cast<int>(mail.letter));
    row->bRead = mail.read;
    row->listPostItem = mail.attachments;
    // The two row types differ only here: a reward shows the time it has left, a purchase the time
    // it came.
    if constexpr (std::is_same_v<Row, CPostReward>) {
        row->nRestSecond = mail.SecondsLeft();
    } else {
        row->dtRecvTime = mail.received;
    }
    return row;
}

const Mail& Read(Account& me, Mailbox box, ObjectId id) {
    Mail& mail = MailById(me, box, id);
    // Marked before the badges are pushed, since they are worked out from the unread mails.
    mail.read = true;
    PushBadges(me);
    return mail;
}

/// Grants a mail's attachments into a reply's lists, and removes the mail.
void Take(Account& me, Mailbox box, ObjectId id, auto& reply) {
    for (const auto& attachment : MailById(me, box, id).attachments) {
        const Granted granted =
            Grant(me, attachment->bGoodsType, attachment->nRefID, attachment->nQuantity);
        // A reference or kind of 0 means that the grant gave no card or no goods, so no empty
        // entry is sent.
        if (granted.card->nRefID != 0) reply.listCard.push_back(granted.card);
        if (granted.goods->nGoodsType != 0) reply.listGoods.push_back(granted.goods);
        // Compiled only for replies that have room for a cube's cards. These are assigned, not
        // appended, so one reply can show one cube.
        if constexpr (requires { reply.listCubeCard; }) {
            if (granted.cube_cards.empty()) continue;
            reply.nCubeRefId = attachment->nRefID;
            reply.listCubeCard = granted.cube_cards;
        }
    }
    // Removal comes last because the loop above is still reading the mail's attachments.
    std::erase_if(MailIn(me, box), [&](const auto& mail) { return mail->id == id; });
}

template <Mailbox Box, typename Request, typename Reply>
void OnTake(Account& me, const Request& request, Reply& reply) {
    Take(me, Box, reply.PostIdx = request.PostIdx, reply);
    PushBadges(me);
}

template <Mailbox Box, typename Request, typename Reply>
void OnTakeAll(Account& me, const Request&, Reply& reply) {
    // The ids are gathered first, as Take erases from the list that this loop walks. Mails for
    // which HoldsCube is true stay in the box, to be taken singly.
    for (const auto& mail : MailIn(me, Box)) {
        if (!mail->HoldsCube()) reply.listPostIdx.push_back(mail->id);
    }
    for (const ObjectId id : reply.listPostIdx) Take(me, Box, id, reply);
    PushBadges(me);
}

void OnRewardBox(Account& me, const C_G_POST_REWARD_ENTER&, G_C_POST_REWARD_ENTER& reply) {
    for (const auto& mail : MailIn(me, Mailbox::Rewards))
        reply.listPostReward.push_back(RowOf<CPostReward>(*mail));
}

void OnPurchaseBox(Account& me, const C_G_POST_CASH_ENTER&, G_C_POST_CASH_ENTER& reply) {
    for (const auto& mail : MailIn(me, Mailbox::Purchases))
        reply.listPostCash.push_back(RowOf<CPostCash>(*mail));
}

void OnReadReward(Account& me, const C_G_POST_REWARD_OPEN& request, G_C_POST_REWARD_OPEN& reply) {
    const Mail& mail = Read(me, Mailbox::Rewards, request.PostIdx);
    // Built after Read, so the row already shows the mail as read. The row has no time of receipt,
    // which is why the reply carries it separately.
    reply.PostReward = RowOf<CPostReward>(mail);
    reply.dtRecvTime = mail.received;
    reply.strContents = mail.Body();
}

void OnReadPurchase(Account& me, const C_G_POST_CASH_OPEN& request, G_C_POST_CASH_OPEN& reply) {
    const Mail& mail = Read(me, Mailbox::Purchases, request.PostIdx);
    reply.PostCash = RowOf<CPostCash>(mail);
    reply.strContents = mail.Body();
}

// Two attachments to the reward box make two mails under the same title, one with 2000 gold and
// one with 100 diamonds.
void SendWelcomeGift(Account& me, Welcomed&) {
    SendMail(me, Mailbox::Rewards, Letter::Welcome,
             {{ToInt(ITEM_BASE::GOODS), ToInt(GOODS_TYPE::GOLD), kWelcomeGold},
              {ToInt(ITEM_BASE::GOODS), ToInt(GOODS_TYPE::DIA), kWelcomeDiamonds}});
}

void LightMailBadges(Account& me, Badges& badges) {
    badges.Set(NEW_NOTICE::REWARD, FindBy(MailIn(me, Mailbox::Rewards), &Mail::read, false));
    badges.Set(NEW_NOTICE::CASHPOST, FindBy(MailIn(me, Mailbox::Purchases), &Mail::read, false));
}

// The templates can't tell which box a message belongs to, so box and messages are paired by hand
// here.
const GameHandlers kHandlers(
    OnRewardBox, OnPurchaseBox, OnReadReward, OnReadPurchase,
    OnTake<Mailbox::Rewards, C_G_POST_REWARD_RECV, G_C_POST_REWARD_RECV>,
    OnTake<Mailbox::Purchases, C_G_POST_CASH_RECV, G_C_POST_CASH_RECV>,
    OnTakeAll<Mailbox::Rewards, C_G_POST_REWARD_ALL_RECV, G_C_POST_REWARD_ALL_RECV>,
    OnTakeAll<Mailbox::Purchases, C_G_POST_CASH_ALL_RECV, G_C_POST_CASH_ALL_RECV>);
const Listener kOnWelcome(SendWelcomeGift);
const Listener kOnBadges(LightMailBadges);

}  // namespace

// Mails are made only when an attachment needs one, so a list of attachments without a kind sends
// nothing. The badges are left to the caller, who pushes them afterwards if they should change at
// once.
void SendMail(Account& account, Mailbox box, Letter letter,
              const std::vector<Attachment>& attachments) {
    const auto new_mail = [&](Mailbox into) {
        Mail& mail = MailIn(account, into).AddNew();
        mail.id = ObjectId::GenerateNewId();
        mail.letter = letter;
        mail.received = Clock::Now();
        return &mail;
    };
    Mail* shared = nullptr;
    for (const auto& [kind, id, count] : attachments) {
        if (kind == ITEM_BASE::NONE) continue;
        const bool is_cube = kind == ITEM_BASE::ITEM && IsCubeItem(id);
        Mail* mail = nullptr;
        // A cube goes to the purchase box even when rewards were asked for. A purchase of a cube,
        // gold and a card thus makes two mails: the cube's, and one with the gold and the card.
        if (is_cube) {
            mail = new_mail(Mailbox::Purchases);
        } else if (box == Mailbox::Rewards) {
            mail = new_mail(box);
        } else {
            mail = shared ? shared : (shared = new_mail(box));
        }
        CPostItemInfo& attached = mail->attachments.AddNew();
        attached.bGoodsType = static_cast<uint8_t>(kind);
        attached.nRefID = id;
        attached.nQuantity = count;
    }
}

// Expired rewards are gone before the count. SendMail doesn't ask this itself, so a caller that
// must respect the limit has to check first.
bool IsMailboxFull(const Account& account, Mailbox box) {
    return core::Count(MailIn(account, box)) >= POST_VALUE::POST_MAX_COUNT;
}

}  // namespace sandbox
