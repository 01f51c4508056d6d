/*
 * Runs a window with one page per tab. A selected tab asks the server for its list and stays
 * hidden until the reply comes. Reveal hands a fitting reply to a setter, which stores it, sorts
 * it and has Fill put its mails in the rows. Rows and stored reply share the same mail objects, so
 * reading or deleting a mail changes both. The button's state, and the count after a delete, come
 * from the stored reply, which must therefore be changed before RefreshTab runs.
 */
#include "lobby/mail/mailbox.h"

#include <span>
#include <unordered_map>
#include <unordered_set>

#include "app/constants.h"
#include "app/game_manager.h"
#include "connection/game_proxy.h"
#include "core/log.h"
#include "core/seeded_hash.h"
#include "engine/templates/schema.h"
#include "list_items/mail/mail_rows.h"
#include "toolkit/toolkit.h"
#include "ui/list_fill.h"
#include "ui/notice_badge.h"
#include "ui/popups/yes_no_popup.h"
#include "ui/text_builder.h"
#include "ui/ui_constants.h"
#include "ui/widgets/toggles.h"

using namespace Protocol::CGamePacket;

namespace {

using NetDefine::NEW_NOTICE;
using QD::CONST::MaxMailCount;

constexpr float kDisabledCaptionAlpha = 0.15f;

// Purchases come before rewards and rewards before notes, so news in both rewards and notes opens
// rewards. With no news anywhere the result is purchases.
LH_Mail::Tab FirstTabWithNews() {
    if (NUNotice::GetNotice(NEW_NOTICE::CASHPOST)) return LH_Mail::kPurchases;
    if (NUNotice::GetNotice(NEW_NOTICE::REWARD)) return LH_Mail::kRewards;
    return NUNotice::GetNotice(NEW_NOTICE::POST) ? LH_Mail::kNotes : LH_Mail::kPurchases;
}

// Sorts the reply's own list in place, with `key` naming the member to compare. Mails with equal
// keys keep the order in which they came.
void SortDescending(auto& mails, auto key) {
    std::ranges::stable_sort(mails, std::greater(), [&](const auto& mail) { return *mail.*key; });
}

void ClearRows(const auto& rows) {
    for (const auto& row : rows) row->Clear();
}

template <typename Row>
Row* RowOf(const std::vector<engine::Ref<Row>>& rows, ObjectId id) {
    // Rows are reused and may hold no mail, so NetData is checked before its id is read. The first
    // match wins, and the pointer returned does not own the row.
    for (const auto& row : rows) {
        if (row->NetData && row->NetData->PostIdx == id) return row.get();
    }
    return nullptr;
}

void MarkRead(const auto& rows, ObjectId id, bool is_read) {
    // An id that no row shows is passed over without a log.
    if (auto* row = RowOf(rows, id)) {
        row->NetData->bRead = is_read;
        row->SetState(is_read);
    }
}

/// Takes a mail out of the rows and of a reply's list. False when no row shows it.
bool Drop(const auto& rows, const auto& packet, auto list, ObjectId id) {
    auto* row = RowOf(rows, id);
    if (!row) return false;
    // The list is searched while the row still holds the mail, so this has to come before Clear. A
    // reply must be stored whenever a row matches, as `packet` is used without a check.
    std::erase(*packet.*list, row->NetData);
    row->Clear();
    return true;
}

void LogUnknownMail() { core::LogError("[에러] : 해당 아이디의 우편을 찾지 못함"); }

void AskAboutAll(int mail_count, NL_YN::TYPE question) {
    if (!MeGM::IsBlocked() && mail_count > 0) NL_YN::Instance()->Show({question});
}

}  // namespace

void LH_Mail::Describe(engine::Schema<LH_Mail>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(it_CashMail, it_ItemMail, it_Mail, tg_list, contents, lb_Count, svMails, gdMails);
    FIELDS(go_Cash_New, go_Reward_New, go_Mail_New, bt_CashGetAll, lb_CashGetAll, bt_GetAll,
           lb_GetAll, bt_DeletaAll, lb_DeleteAll);
    HANDLERS(OnClick_Cash, OnClick_ItemMail, OnClick_Mail, OnClick_CashGetAll, OnClick_GetAll,
             OnClick_DeleteAll, OnClick_Close);
}
REGISTER_COMPONENT(LH_Mail);

void LH_Mail::Show(const Args& args) {
    NIWindow::Show(args);
    // SelectTab sets currentIdx, which the toggles below are matched to. Unlike SwitchTo, this
    // asks for the list even if the tab was already the current one.
    SelectTab(args.Get<int>(0, FirstTabWithNews()));
    for (int tab = 0; tab < core::Count(tg_list); ++tab)
        tg_list[tab]->ChangeLook(tab == currentIdx);
    RefreshAllNotice();
}

void LH_Mail::SwitchTo(Tab tab) {
    if (tab != currentIdx) SelectTab(tab);
}

void LH_Mail::SelectTab(int idx) {
    MeGM::ResponseWait()->Show();
    currentIdx = idx;
    lb_Count->SetText(QD::SB::Make("{0}-/-", QD::UI::TC_B9CBCFFF));
    // The pages stay hidden until Fill shows the one whose list has arrived, so rows of an earlier
    // list are not seen meanwhile.
    for (const auto& page : contents) page->SetActive(false);
    switch (idx) {
        case kPurchases: return NiProxy_C2G::Request_C_G_POST_CASH_ENTER();
        case kRewards: return NiProxy_C2G::Request_C_G_POST_REWARD_ENTER();
        case kNotes: return NiProxy_C2G::Request_C_G_POST_FRIEND_ENTER();
        // No request went out, so no reply will end the wait and it is hidden here.
        default: core::LogError("[에러] : 잘못된 우편 탭 선택"); MeGM::ResponseWait()->Hide();
    }
}

void LH_Mail::Reveal(const Args& args) {
    const Arg& reply = args[0];
    // Both the tab and the reply's type must fit. If the player goes from purchases to rewards
    // before the first reply comes, the purchase list meets currentIdx 1 and passes none of the
    // three tests.
    if (currentIdx == kPurchases && reply.Is<CashList>()) SetCashPostList(reply.As<CashList>());
    if (currentIdx == kRewards && reply.Is<RewardList>()) SetRewardPostList(reply.As<RewardList>());
    if (currentIdx == kNotes && reply.Is<FriendList>()) SetFriendPostList(reply.As<FriendList>());
}

template <typename Row>
void LH_Mail::Fill(Tab tab, std::vector<engine::Ref<Row>>& rows, const Row& original,
                   const auto& mails) {
    // A view into the list, not a copy, so cutting it short below leaves the stored mails whole.
    // Purchases are shown without a limit.
    std::span shown(mails.begin(), mails.end());
    if (tab != kPurchases && core::Count(mails) > MaxMailCount) {
        core::LogError("[에러] : 메일 개수 초과!");
        shown = shown.first(MaxMailCount);
    }
    ClearRows(rows);
    contents.at(tab)->SetActive(tab == currentIdx);
    FillList(
        rows, shown, gdMails.at(tab)->object(),
        [](Row& row, const auto& mail) { row.SetData(mail); }, &original);
    // A full notes tab counts the rows that it shows; the other tabs count their whole list.
    RefreshTab(core::Count(tab == kNotes ? shown : mails));
}

void LH_Mail::SetCashPostList(const CashList& packet) {
    if (!packet) return Clear();
    // Stored before Fill, because the button state that Fill ends with is read from this member.
    CashPostPacket = packet;
    SortDescending(packet->listPostCash, &CPostCash::dtRecvTime);
    Fill(kPurchases, cashMails, *it_CashMail, packet->listPostCash);
}

void LH_Mail::SetRewardPostList(const RewardList& packet) {
    if (!packet) return Clear();
    RewardPostPacket = packet;
    SortDescending(packet->listPostReward, &CPostReward::nRestSecond);
    Fill(kRewards, itemMails, *it_ItemMail, packet->listPostReward);
}

void LH_Mail::SetFriendPostList(const FriendList& packet) {
    if (!packet) return Clear();
    FriendPostPacket = packet;
    SortDescending(packet->listPostFriend, &CPostFriend::dtRecvTime);
    Fill(kNotes, msgMails, *it_Mail, packet->listPostFriend);
}

void LH_Mail::SetFriendPostList(const List<CPostFriend>& notes) {
    const auto packet = New<G_C_POST_FRIEND_ENTER>();
    packet->listPostFriend = notes;
    SetFriendPostList(packet);
}

void LH_Mail::Clear() {
    CashPostPacket = nullptr;
    RewardPostPacket = nullptr;
    FriendPostPacket = nullptr;
    ClearRows(cashMails);
    ClearRows(itemMails);
    ClearRows(msgMails);
    for (const auto& page : contents) page->SetActive(false);
}

void LH_Mail::Read_CashMail(ObjectId id, bool isRead) { MarkRead(cashMails, id, isRead); }
void LH_Mail::Read_RewardMail(ObjectId id, bool isRead) { MarkRead(itemMails, id, isRead); }
void LH_Mail::Read_MsgMail(ObjectId id, bool isRead) { MarkRead(msgMails, id, isRead); }

void LH_Mail::Delete_CashMail(ObjectId id) {
    Drop(cashMails, CashPostPacket, &G_C_POST_CASH_ENTER::listPostCash, id) ? RefreshTab()
                                                                            : LogUnknownMail();
}

void LH_Mail::Delete_RewardMail(ObjectId id) {
    Drop(itemMails, RewardPostPacket, &G_C_POST_REWARD_ENTER::listPostReward, id)
        ? RefreshTab()
        : LogUnknownMail();
}

void LH_Mail::Delete_MsgMail(ObjectId id) {
    Drop(msgMails, FriendPostPacket, &G_C_POST_FRIEND_ENTER::listPostFriend, id) ? RefreshTab()
                                                                                 : LogUnknownMail();
}

void LH_Mail::Delete_CashMailAll(const List<ObjectId>& ids) {
    // In one pass over the rows and one over the list, as dropping each id alone would cost a
    // "take all" of n mails n times the rows and the list: each id takes the first row that shows
    // it and that no id before it took.
    std::unordered_map<ObjectId, size_t, core::SeededHash<ObjectId>> asked;
    // Ids may repeat, and each mention takes one mail. For ids 7, 7 and 9 the counts are 2 and 1;
    // a single row showing 7 uses one of them, and the pass over the list can still take another
    // mail 7.
    for (const ObjectId id : ids) ++asked[id];
    std::unordered_set<const CPostCash*> dropped;
    for (const auto& row : cashMails) {
        if (!row->NetData) continue;
        const auto id = asked.find(row->NetData->PostIdx);
        if (id == asked.end() || id->second == 0) continue;
        --id->second;
        // The raw pointer stays good after the row is cleared, because the stored list holds the
        // mail until the erase below.
        dropped.insert(row->NetData.get());
        row->Clear();
    }
    // The mails past the rows that the tab shows are taken too, though no row stands for them.
    if (CashPostPacket) {
        std::erase_if(CashPostPacket->listPostCash, [&](const auto& mail) {
            // A mail whose row was cleared has already used up its count, so it is matched by
            // address and not charged again.
            if (dropped.contains(mail.get())) return true;
            const auto id = asked.find(mail->PostIdx);
            if (id == asked.end() || id->second == 0) return false;
            --id->second;
            return true;
        });
    }
    RefreshTab();
}

void LH_Mail::Delete_RewardMailAll() {
    RewardPostPacket = nullptr;
    ClearRows(itemMails);
    RefreshTab();
}

void LH_Mail::Delete_MsgMailAll() {
    FriendPostPacket = nullptr;
    ClearRows(msgMails);
    RefreshTab();
}

// An unknown tab or a list that has not been received counts as 0, so callers need no null check.
int LH_Mail::MailCount(int tab) const {
    if (tab == kPurchases && CashPostPacket) return core::Count(CashPostPacket->listPostCash);
    if (tab == kRewards && RewardPostPacket) return core::Count(RewardPostPacket->listPostReward);
    if (tab == kNotes && FriendPostPacket) return core::Count(FriendPostPacket->listPostFriend);
    return 0;
}

// `count` is for the caption alone, as RefreshButtonState takes its own from the stored list. The
// grid places the rows before the scroll position is reset.
void LH_Mail::RefreshTab(int count) {
    gdMails.at(currentIdx)->Reposition();
    svMails.at(currentIdx)->ResetPosition();
    SetCountText(count, MaxMailCount);
    RefreshButtonState();
}

void LH_Mail::RefreshButtonState() {
    const bool has_mail = MailCount(currentIdx) > 0;
    // Both arrays follow the order of Tab, so a new tab needs an entry in each; `at` throws for an
    // index past the end.
    const auto button = std::array{bt_CashGetAll, bt_GetAll, bt_DeletaAll}.at(currentIdx);
    const auto caption = std::array{lb_CashGetAll, lb_GetAll, lb_DeleteAll}.at(currentIdx);
    button->SetEnabled(has_mail);
    button->SetSprites(has_mail ? QD::UI::SN_button_02 : QD::UI::SN_button_02_off);
    caption->SetAlpha(has_mail ? 1 : kDisabledCaptionAlpha);
}

void LH_Mail::SetCountText(int count, int maxCount) {
    using namespace QD::UI;
    lb_Count->SetText(QD::SB::Make("{0}{1}[-]{2}/{3}", count > maxCount ? TC_DA340EFF : TC_B9CBCFFF,
                                   count, TC_4B6C9CFF, maxCount));
}

void LH_Mail::OnClick_CashGetAll() {
    AskAboutAll(MailCount(kPurchases), NL_YN::Q_CASH_MAIL_GET_ALL);
}

void LH_Mail::OnClick_GetAll() { AskAboutAll(MailCount(kRewards), NL_YN::Q_MAIL_GET_ALL); }
void LH_Mail::OnClick_DeleteAll() { AskAboutAll(MailCount(kNotes), NL_YN::Q_MAIL_DELETE_ALL); }

void LH_Mail::RefreshNew(NEW_NOTICE type, bool value) {
    // A kind that has no marker here changes nothing.
    if (type == NEW_NOTICE::POST) go_Mail_New->SetActive(value);
    if (type == NEW_NOTICE::REWARD) go_Reward_New->SetActive(value);
    if (type == NEW_NOTICE::CASHPOST) go_Cash_New->SetActive(value);
}

void LH_Mail::ClearNotice() {
    go_Mail_New->SetActive(false);
    go_Reward_New->SetActive(false);
}

void LH_Mail::RefreshAllNotice() {
    ClearNotice();
    for (const auto& [kind, flag] : NUNotice::NewData) RefreshNew(kind, flag);
}
