/*
 * Shows a friend or a suggested player in the same row and turns taps into requests or a profile
 * window. The SetData overloads store the packet, lay the row out for its role and finish in
 * SetActiveBtn, which records the type that the click handlers later switch on. That type and the
 * stored packet must agree: a friend lives in data, a suggestion in dataRecommend. After a present
 * is sent or received, the Refresh methods change the stored record and derive the button from it
 * again.
 */
#include "list_items/social/friend_row.h"

#include "connection/game_proxy.h"
#include "lobby/social/friends_screen.h"
#include "lobby/social/player_profile.h"
#include "toolkit/toolkit.h"
#include "ui/text_builder.h"
#include "ui/ui_constants.h"
#include "ui/widget_styling.h"

using namespace Protocol::CGamePacket;
using namespace QD::UI;

namespace {

constexpr int kTextSend = 200147, kTextReceive = 200148, kTextInfo = 130097, kTextBefriend = 200161;
/// A friend's row leaves room for a rank on its left, which other rows give to their texts.
constexpr float kFriendWidth = 692, kStrangerWidth = 808, kStrangerShift = -115;

}  // namespace

void IH_Friend::Describe(engine::Schema<IH_Friend>& schema) {
    schema.Inherit<PlayerLine>();
    FIELDS(lb_Time, go_Info, sp_BG, bt_Active, lb_Active, lb_Rank, sp_Top3, sp_Tier, lb_Score,
           bt_Info, go_Figure);
    HANDLERS(OnClick_Active, OnClick_Info, OnClick_Profile);
}
REGISTER_COMPONENT(IH_Friend);

// A template, because friends and suggested players come in different packet types. Its definition
// can stay here, as both calls are in this file.
void IH_Friend::ShowLastSeen(const auto& player) {
    lb_Time->SetColor(player.bConnect ? MC_40_205_92_255 : MC_122_137_167_255);
    lb_Time->SetText(LastSeenText(player));
}

void IH_Friend::SetData(Shared<CFriend> packet, FriendView btnType, IH_FriendType friendType,
                        int rank) {
    data = std::move(packet);
    ShowPlayer(*data);
    MakeRoom(false);
    // Renew leaves the parts as the last view set them, so new data does not switch between times
    // and ranks. The packet is stored before this point because ShowRankView tests it.
    if (btnType != FriendView::Renew) ShowRankView(btnType == FriendView::Rank);
    // Has to follow ShowRankView, which turns the medal on whatever the rank; ShowRank turns it
    // off again from rank 4 on.
    if (btnType == FriendView::Rank) ShowRank(rank);
    ShowLastSeen(*data);
    SetActiveBtn(friendType);
}

void IH_Friend::SetData(Shared<CFriendRecommand> packet) {
    dataRecommend = std::move(packet);
    ShowPlayer(*dataRecommend);
    MakeRoom(true);
    ShowRankView(false);
    ShowLastSeen(*dataRecommend);
    SetActiveBtn(IH_FriendType::recommend);
}

void IH_Friend::MakeRoom(bool for_profile_button) {
    sp_BG->SetWidth(for_profile_button ? kStrangerWidth : kFriendWidth);
    go_Info->SetLocalPosition({for_profile_button ? kStrangerShift : 0, 0, 0});
    bt_Info->object().SetActive(for_profile_button);
}

void IH_Friend::ShowRankView(bool shown) {
    for (engine::Object* part :
         {&sp_Tier->object(), &sp_Top3->object(), &lb_Score->object(), &lb_Rank->object()})
        part->SetActive(shown);
    lb_Time->object().SetActive(!shown);
    // A row that holds just a suggestion has no friend data, so it shows neither a rank nor the
    // figure that stands in for one.
    go_Figure->SetActive(!shown && data);
}

void IH_Friend::ShowRank(int rank) {
    static constexpr std::pair<const char*, const char*> kMedals[] = {
        {TC_EAD6B1FF, IC_GoldforList},
        {TC_E1E1E1FF, IC_SilverforList},
        {TC_B38171FF, IC_BronzeforList}};
    // Rank 1 reads entry 0, gold, and rank 3 entry 2, bronze. Rank 4 would need entry 3, past the
    // end, so its number takes the plain colour and the medal is hidden.
    const bool has_medal = core::HasIndex(kMedals, rank - 1);
    lb_Score->SetText(core::ToString(data->nPvpPoint));
    lb_Rank->SetText(
        QD::SB::Make("{0}{1}", has_medal ? kMedals[rank - 1].first : TC_97B9F1FF, rank));
    sp_Top3->object().SetActive(has_medal);
    if (has_medal) sp_Top3->SetName(kMedals[rank - 1].second);
}

void IH_Friend::SetActiveBtn(IH_FriendType type) {
    static const std::map<IH_FriendType, int> kCaptions = {
        {IH_FriendType::send, kTextSend},
        {IH_FriendType::receive, kTextReceive},
        {IH_FriendType::info, kTextInfo},
        {IH_FriendType::recommend, kTextBefriend}};
    enum_type = type;
    object().SetActive(true);
    // The types none and accept have no caption: the row is shown, but the button keeps its former
    // text and sprite. The type is stored before this return, so taps already follow it.
    if (!kCaptions.contains(type)) return;
    lb_Active->SetTextId(kCaptions.at(type));
    SetUIButtonSprite(*bt_Active, type == IH_FriendType::info ? SN_button_01 : SN_button_02);
}

void IH_Friend::Refresh_AfterSend() {
    // The record has to change first, since GetFriendState is handed that record to choose the new
    // button.
    data->bSendPresent = true;
    SetActiveBtn(LH_Friend::GetFriendState(*data));
}

void IH_Friend::Refresh_AfterRecv() {
    data->bRecvPresent = false;
    SetActiveBtn(LH_Friend::GetFriendState(*data));
}

bool IH_Friend::IDCheckAndDelete(ObjectId ID) {
    // Looks in both roles, and a packet that is not there counts as no match.
    const bool matches =
        (data && data->UserIdx == ID) || (dataRecommend && dataRecommend->UserIdx == ID);
    if (matches) Clear();
    return matches;
}

void IH_Friend::Clear() {
    // With this type the button and the row ignore taps, so they do not reach the packets emptied
    // below.
    enum_type = IH_FriendType::none;
    data = nullptr;
    dataRecommend = nullptr;
    object().SetActive(false);
}

void IH_Friend::OnClick_Active() {
    // Send, receive and info need data, recommend needs dataRecommend. A new type needs a case
    // here and in OnClick_Profile, or its taps do nothing.
    switch (enum_type) {
        case IH_FriendType::send:
            LH_Friend::Instance()->RefreshFriendBtn();
            return NiProxy_C2G::Request_C_G_FRIEND_PRESENT_SEND(data->UserIdx);
        case IH_FriendType::receive:
            LH_Friend::Instance()->RefreshFriendBtn();
            return NiProxy_C2G::Request_C_G_FRIEND_PRESENT_RECV(data->UserIdx);
        case IH_FriendType::info: return OnClick_Profile();
        case IH_FriendType::recommend:
            return NiProxy_C2G::Request_C_G_FRIEND_REQ_ADD(dataRecommend->UserIdx);
        default: return;
    }
}

void IH_Friend::OnClick_Info() {
    if (!dataRecommend) return;
    LH_Info::Instance()->Show(
        {LH_Info::Opentype::FriendRequest, dataRecommend->UserIdx, dataRecommend->strNickName});
}

void IH_Friend::OnClick_Profile() {
    switch (enum_type) {
        case IH_FriendType::send:
        case IH_FriendType::receive:
        case IH_FriendType::info:
            return LH_Info::Instance()->Show(
                {LH_Info::Opentype::Friend, data->UserIdx, data->strNickName});
        case IH_FriendType::recommend: return OnClick_Info();
        default: return;
    }
}
