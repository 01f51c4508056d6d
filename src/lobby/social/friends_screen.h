// The friends screen: the friend list with its presents, and a page of requests, recommended
// players and the search. Each page is loaded whenever its tab is chosen.
#pragma once

#include "list_items/social/friend_row.h"
#include "ui/window.h"

class IH_FriendAccept;
class NUToggle;
namespace toolkit {
class Grid;
class ScrollView;
class Table;
class TextInput;
}  // namespace toolkit
namespace Protocol::CGamePacket {
struct G_C_FRIEND_ENTER;
struct G_C_FRIEND_REQ_ENTER;
struct G_C_FRIEND_REQ_SEARCH;
}  // namespace Protocol::CGamePacket

class LH_Friend : public Window<LH_Friend> {
public:
    using BtnType = FriendView;

    void Show(const Args& args = {}) override;
    void Reveal(const Args& args = {}) override;

    void SetFriend(const Protocol::CGamePacket::G_C_FRIEND_ENTER& packet);
    void SetFriendReq(const Protocol::CGamePacket::G_C_FRIEND_REQ_ENTER& packet);
    /// The found players take the place of the requests and the recommendations.
    void SetFriendSearch(const Protocol::CGamePacket::G_C_FRIEND_REQ_SEARCH& packet);
    /// A page's list is hidden while it is being asked for. This shows it, filled or not.
    void RevealLists();
    /// Takes that player off the requests page.
    void Refresh(ObjectId deleteID);
    /// The player to whom a request has just gone.
    void RefreshADD(const Protocol::CGamePacket::CFriendWait& player) { Refresh(player.UserIdx); }
    void RefreshFriendBtn();
    void RefreshNew(bool value) { go_New->SetActive(value); }

    /// Null for a user who is not on display.
    engine::Ref<IH_Friend> GetIHFriend(ObjectId idx) const;
    engine::Ref<IH_FriendAccept> GetAcceptFriend(ObjectId idx) const;

    /// What a friend's button does. A waiting present comes before sending one.
    static IH_Friend::IH_FriendType GetFriendState(const Protocol::CGamePacket::CFriend& player);

    static void Describe(engine::Schema<LH_Friend>& schema);

private:
    void OnToggle_Friend();
    void OnToggle_Req_Friend();
    void OnClick_Btn();
    void OnClick_AllSend();
    void OnClick_AllReceive();
    void OnSubmit_Search();
    void OnClick_HelpPopup() { go_HelpPopup->SetActive(!go_HelpPopup->IsActive()); }
    void OnClick_Close() { Hide(); }

    /// False when it is showing already.
    bool OpenPage(int page, toolkit::ScrollView& list);
    void setstate(BtnType type);
    void ShowStrangers(const NetworkLib::List<Protocol::CGamePacket::CFriendRecommand>& players,
                       int title_id, int info_id);
    void ArrangeRequests();

    engine::Ref<IH_Friend> IT_Friend;
    engine::Ref<IH_FriendAccept> IT_FriendAccept;
    /// Friends, then requests.
    std::vector<engine::Ref<NUToggle>> ToggleList;
    std::vector<engine::Ref<engine::Object>> GO_Toggle;
    engine::Ref<engine::Object> go_New, go_HelpPopup;
    engine::Ref<toolkit::Label> lb_BtSortLabel, lb_FriendCount, lb_Receive, lb_Send;
    engine::Ref<toolkit::Label> lb_AcceptTitle, lb_AcceptInfo, lb_RecommendTitle, lb_RecommendInfo;
    engine::Ref<toolkit::Button> bt_AllReceive, bt_AllSend;
    engine::Ref<toolkit::ScrollView> sv_Friend, sv_FriendReq;
    /// The parent of `gr_Accept` is the block of received requests.
    engine::Ref<toolkit::Grid> gr_Friend, gr_Accept, gr_RecommendFriend;
    engine::Ref<toolkit::Table> tb_Total;
    engine::Ref<toolkit::TextInput> IDinput;

    BtnType btnType = BtnType::LoginTime;
};
