/*
 * Runs the friends window, which has a page of friends and a page of requests. Opening a page
 * hides its list and sends a request; the reply's Set method fills the rows, and RevealLists makes
 * the lists visible again. btnType holds the friends' sort order, or Renew once the requests have
 * arrived, and so decides what the shared sort button does. The requests page shows either waiting
 * requests with recommended players or the results of a search, both through ShowStrangers.
 */
#include "lobby/social/friends_screen.h"

#include "app/constants.h"
#include "connection/game_proxy.h"
#include "connection/message_work.h"
#include "list_items/social/friend_request_rows.h"
#include "net/protocol/game/friend_messages.h"
#include "platform/analyzer.h"
#include "toolkit/toolkit.h"
#include "ui/item_factory.h"
#include "ui/list_fill.h"
#include "ui/notice_badge.h"
#include "ui/text_builder.h"
#include "ui/ui_constants.h"
#include "ui/widgets/toggles.h"

using namespace Protocol::CGamePacket;
using namespace QD::UI;
using Role = IH_Friend::IH_FriendType;

namespace {

constexpr int kFriendsPage = 0, kRequestsPage = 1;
constexpr float kDisabledCaptionAlpha = 0.15f;
constexpr int kTextByLogin = 200153, kTextByRank = 200154, kTextRenew = 200156;
constexpr int kTextRequestCount = 220120, kTextNoRequests = 220121;
constexpr int kTextRecommended = 200160, kTextRecommendedInfo = 220122, kTextFound = 200162,
              kTextFoundInfo = 220294;

/// The rows that are in use, in the grid's order.
template <typename Row>
std::vector<Row*> RowsOf(const toolkit::Grid& grid) {
    std::vector<Row*> rows;
    for (engine::Object* item : grid.Items()) rows.push_back(item->Get<Row>());
    return rows;
}

// Null when no row in use belongs to the user. Rows without data are passed over.
template <typename Row>
engine::Ref<Row> RowOfUser(const toolkit::Grid& grid, ObjectId user) {
    for (Row* row : RowsOf<Row>(grid)) {
        if (row->data && row->data->UserIdx == user) return row;
    }
    return nullptr;
}

/// The most rows of each of the screen's lists, ten times the friends that a player may have.
constexpr int kMostFriendRows = 10 * QD::CONST::MaxFriendCount;

/// Child i shows entry i, up to `kMostFriendRows`. Rows are used again, and those beyond are
/// cleared.
template <typename Row>
void FillRows(toolkit::Grid& grid, const Row& prototype, const auto& entries, const auto& show) {
    engine::Object& parent = grid.object();
    const int shown = std::min(core::Count(entries), kMostFriendRows);
    if (shown < core::Count(entries)) ReportCutList(parent, entries.size(), kMostFriendRows);
    for (int i = 0; i < shown; ++i) {
        // Charged for each entry shown, whether its row is new or reused, and before a new row is
        // created.
        MessageWork::ChargeIfHandling(MessageWork::kRowFilled);
        if (i >= parent.ChildCount()) NUItemFactory::CreateItem(prototype, parent, true);
    }
    // Runs over all children, not just the entries. With 5 rows and 3 entries, rows 0 to 2 are
    // filled and rows 3 and 4 cleared; with 3 rows and 5 entries, the loop above has already added
    // two.
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Row& row = *parent.Child(i)->Get<Row>();
        i < shown ? show(row, entries[i]) : row.Clear();
    }
}

// Sorts in descending order: 30 against 20 gives -1, which puts the 30 first, 20 against 30 gives
// 1, and equal values give 0.
int Precedence(auto left, auto right) { return left > right ? -1 : left < right; }

int sort_Login(engine::Object& left, engine::Object& right) {
    const auto last_seen = [](const CFriend& player) {
        // A connected player counts as seen at the latest possible time, so those online come
        // before all others and tie among themselves.
        return player.bConnect ? core::DateTime::MaxValue() : player.dtDisConTime;
    };
    return Precedence(last_seen(*left.Get<IH_Friend>()->data),
                      last_seen(*right.Get<IH_Friend>()->data));
}

int sort_Rank(engine::Object& left, engine::Object& right) {
    return Precedence(left.Get<IH_Friend>()->data->nPvpPoint,
                      right.Get<IH_Friend>()->data->nPvpPoint);
}

void setbtn(toolkit::Button& button, toolkit::Label& caption, bool isactive) {
    button.SetEnabled(isactive);
    caption.SetAlpha(isactive ? 1 : kDisabledCaptionAlpha);
}

}  // namespace

void LH_Friend::Describe(engine::Schema<LH_Friend>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(IT_FriendAccept, IT_Friend, lb_BtSortLabel, ToggleList, GO_Toggle, go_New, go_HelpPopup);
    FIELDS(lb_FriendCount, gr_Friend, sv_Friend, bt_AllReceive, lb_Receive, bt_AllSend, lb_Send);
    FIELDS(IDinput, tb_Total, sv_FriendReq, lb_AcceptTitle, lb_AcceptInfo, gr_Accept);
    FIELDS(lb_RecommendTitle, lb_RecommendInfo, gr_RecommendFriend);
    HANDLERS(OnToggle_Friend, OnToggle_Req_Friend, OnClick_Btn, OnClick_AllSend,
             OnClick_AllReceive);
    HANDLERS(OnSubmit_Search, OnClick_HelpPopup, OnClick_Close);
}
REGISTER_COMPONENT(LH_Friend);

void LH_Friend::Show(const Args& args) {
    go_HelpPopup->SetActive(false);
    RefreshNew(NUNotice::GetNotice(NetDefine::NEW_NOTICE::FRIEND));
    // Each opening starts on the friends page, whichever page was left open.
    ToggleList.at(kFriendsPage)->Toggle();
    NIWindow::Show(args);
}

void LH_Friend::Reveal(const Args& args) {
    CiAnalyzer::Analyzer_Menu_Friend();
    NIWindow::Reveal(args);
}

Role LH_Friend::GetFriendState(const CFriend& player) {
    // A present waiting to be received comes first, even if one has been sent too. Without one,
    // the row offers sending until bSendPresent is set, and then shows info.
    if (player.bRecvPresent) return Role::receive;
    return player.bSendPresent ? Role::info : Role::send;
}

bool LH_Friend::OpenPage(int page, toolkit::ScrollView& list) {
    // False tells the caller to send nothing, so tapping the open page again is harmless. The test
    // takes in the parents: a page inside a hidden window counts as closed and is fetched anew.
    if (GO_Toggle.at(page)->IsActiveInHierarchy()) return false;
    list.GetPanel().SetAlpha(0);
    engine::ActivateOnly(GO_Toggle, page);
    MeGM::ResponseWait()->Show();
    return true;
}

void LH_Friend::OnToggle_Friend() {
    if (OpenPage(kFriendsPage, *sv_Friend)) NiProxy_C2G::Request_C_G_FRIEND_ENTER();
}

void LH_Friend::OnToggle_Req_Friend() {
    if (OpenPage(kRequestsPage, *sv_FriendReq)) NiProxy_C2G::Request_C_G_FRIEND_REQ_ENTER();
}

void LH_Friend::RevealLists() {
    // Undoes the hiding by OpenPage and OnSubmit_Search. Both panels are set, so the caller need
    // not know which page was waiting.
    sv_Friend->GetPanel().SetAlpha(1);
    sv_FriendReq->GetPanel().SetAlpha(1);
}

void LH_Friend::SetFriend(const G_C_FRIEND_ENTER& packet) {
    // Shows the size of the whole reply, even if FillRows cuts the list.
    lb_FriendCount->SetText(QD::SB::Make("{0}({1}{2}{3}/{4}{5}{6})", TC_84A0CAFF, TC_B9CBCFFF,
                                         packet.listFriend.size(), TC_84A0CAFF, TC_4B6C9CFF,
                                         QD::CONST::MaxFriendCount, TC_84A0CAFF));
    FillRows(*gr_Friend, *IT_Friend, packet.listFriend,
             [](IH_Friend& row, const Shared<CFriend>& player) {
                 // The rank of 0 is a placeholder; setstate below sorts the rows and numbers them.
                 row.SetData(player, BtnType::LoginTime, GetFriendState(*player), 0);
             });
    setstate(BtnType::LoginTime);
    // Needs the filled rows, because it counts their roles.
    RefreshFriendBtn();
    sv_Friend->ResetPosition();
}

void LH_Friend::setstate(BtnType type) {
    btnType = type;
    // Renew belongs to the requests page, so the friends' order and rows stay as they are.
    if (type == BtnType::Renew) return lb_BtSortLabel->SetTextId(kTextRenew);
    lb_BtSortLabel->SetTextId(type == BtnType::Rank ? kTextByRank : kTextByLogin);
    gr_Friend->compare = type == BtnType::Rank ? sort_Rank : sort_Login;
    // Sorting has to come before numbering, as the ranks follow the grid's order. By rank, points
    // of 900, 700 and 800 are laid out as 900, 800, 700 and get 1, 2 and 3.
    gr_Friend->Reposition();
    int rank = 0;
    for (IH_Friend* row : RowsOf<IH_Friend>(*gr_Friend)) row->SetData(type, ++rank);
}

void LH_Friend::OnClick_Btn() {
    // On the requests page the button fetches the lists again; on the friends page it switches
    // between the two orders.
    if (btnType == BtnType::Renew) return NiProxy_C2G::Request_C_G_FRIEND_REQ_ENTER();
    setstate(btnType == BtnType::Rank ? BtnType::LoginTime : BtnType::Rank);
}

void LH_Friend::RefreshFriendBtn() {
    // Each button is enabled while at least one friend's row has its role.
    const auto rows = RowsOf<IH_Friend>(*gr_Friend);
    setbtn(*bt_AllSend, *lb_Send, std::ranges::count(rows, Role::send, &IH_Friend::enum_type) > 0);
    setbtn(*bt_AllReceive, *lb_Receive,
           std::ranges::count(rows, Role::receive, &IH_Friend::enum_type) > 0);
}

void LH_Friend::OnClick_AllSend() { NiProxy_C2G::Request_C_G_FRIEND_PRESENT_SEND_ALL(); }
void LH_Friend::OnClick_AllReceive() { NiProxy_C2G::Request_C_G_FRIEND_PRESENT_RECV_ALL(); }

void LH_Friend::SetFriendReq(const G_C_FRIEND_REQ_ENTER& packet) {
    IDinput->SetText("");
    setstate(BtnType::Renew);
    // A search hides this block, so it has to be shown again before ShowStrangers arranges the
    // page.
    gr_Accept->object().Parent()->SetActive(true);
    FillRows(
        *gr_Accept, *IT_FriendAccept, packet.listFriendWait,
        [](IH_FriendAccept& row, const Shared<CFriendWait>& request) { row.SetData(request); });
    ShowStrangers(packet.listFriendRecommand, kTextRecommended, kTextRecommendedInfo);
}

void LH_Friend::OnSubmit_Search() {
    sv_FriendReq->GetPanel().SetAlpha(0);
    MeGM::ResponseWait()->Show();
    NiProxy_C2G::Request_C_G_FRIEND_REQ_SEARCH(IDinput->Text());
}

void LH_Friend::SetFriendSearch(const G_C_FRIEND_REQ_SEARCH& packet) {
    // The requests keep their rows while hidden; the next SetFriendReq fills them again.
    gr_Accept->object().Parent()->SetActive(false);
    ShowStrangers(packet.listSearchedUser, kTextFound, kTextFoundInfo);
}

void LH_Friend::ShowStrangers(const List<CFriendRecommand>& players, int title_id, int info_id) {
    lb_RecommendTitle->SetTextId(title_id);
    lb_RecommendInfo->SetTextId(info_id);
    // Recommended players and search results share this grid, so each replaces the other.
    FillRows(*gr_RecommendFriend, *IT_Friend, players,
             [](IH_Friend& row, const Shared<CFriendRecommand>& player) { row.SetData(player); });
    ArrangeRequests();
    sv_FriendReq->ResetPosition();
}

void LH_Friend::Refresh(ObjectId deleteID) {
    // RowsOf copies the row pointers first, so a row that leaves the grid during the loop does not
    // disturb it.
    for (IH_Friend* row : RowsOf<IH_Friend>(*gr_RecommendFriend)) row->IDCheckAndDelete(deleteID);
    for (IH_FriendAccept* row : RowsOf<IH_FriendAccept>(*gr_Accept))
        row->IDCheckAndDelete(deleteID);
    // Brings the request count and the layout in line with the rows that are left.
    ArrangeRequests();
}

void LH_Friend::ArrangeRequests() {
    // Counts the rows in use, not the last reply: when one of three requests goes, the text says
    // 2. At 0 another text and colour are used.
    const int acceptcount = core::Count(gr_Accept->Items());
    lb_AcceptInfo->SetText(
        QD::SB::Make(acceptcount > 0 ? kTextRequestCount : kTextNoRequests, acceptcount));
    lb_AcceptTitle->SetColor(acceptcount > 0 ? MC_58_107_173_230 : MC_58_74_118_255);
    gr_Accept->Reposition();
    gr_RecommendFriend->Reposition();
    // Comes after both grids, so that the table is laid out around their new sizes.
    tb_Total->Reposition();
}

engine::Ref<IH_Friend> LH_Friend::GetIHFriend(ObjectId idx) const {
    // Looks among the friends alone; a recommended or found player is not returned, although those
    // rows have the same type.
    return RowOfUser<IH_Friend>(*gr_Friend, idx);
}

engine::Ref<IH_FriendAccept> LH_Friend::GetAcceptFriend(ObjectId idx) const {
    return RowOfUser<IH_FriendAccept>(*gr_Accept, idx);
}
