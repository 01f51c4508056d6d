// One player's profile, fresh from the server, with the actions that suit why it was opened.
#pragma once

#include "net/protocol/game/pvp_records.h"
#include "ui/window.h"

class IH_Deck;
namespace toolkit {
class Button;
class Grid;
class Label;
class Sprite;
}  // namespace toolkit

class LH_Info : public Window<LH_Info> {
public:
    enum class Opentype {
        My,
        Friend,
        FriendRequest,
        FriendAccept,
        Replay,
        ClanMember,
        ClanRanking,
        NoneBtn
    };

    /// Takes the `Opentype`, the player's id and the nickname. It stays unseen until `Reveal`.
    void Show(const Args& args = {}) override;
    /// Takes the `G_C_PLAYER_INFO` reply.
    void Reveal(const Args& args = {}) override;
    void RefreshButtonState();
    void NickChange(const std::string& strNick);
    /// It shows no portrait.
    void ProfileChange(int /*refID*/) {}

    static void Describe(engine::Schema<LH_Info>& schema);

    /// Null until the reply has come.
    NetworkLib::Shared<Protocol::CGamePacket::CPlayerInfo> NetData;

private:
    void SetData(const Protocol::CGamePacket::CPlayerInfo& info);
    void SetDeck(const Protocol::CGamePacket::CPlayerInfo& info);
    /// True when the group has something to offer.
    bool PrepareClanButtons();
    void SetSeen(bool seen);

    void OnClick_Close() { Hide(); }
    void OnClick_Nick();
    void OnClick_Fight();
    void OnClick_BattleReq() { OnClick_Fight(); }
    void OnClick_MSG();
    void OnClick_Delete();
    void OnClick_FriendReq();
    void OnClick_FriendAccept();
    void OnClick_FriendRefuse();
    void OnClick_Promote();
    void OnClick_Demote();

    engine::Ref<IH_Deck> IT_Deck;
    engine::Ref<toolkit::Grid> gr_Deck;
    engine::Ref<toolkit::Label> lb_Title, lb_Nick, lb_Level, lb_Clan, lb_Exp, lb_League_s,
        lb_League_L;
    engine::Ref<toolkit::Label> lb_CurScore, lb_CurRank, lb_BestLeague, lb_BestScore, lb_Totalwin,
        lb_Demote;
    engine::Ref<toolkit::Sprite> sp_Clan, sp_League, sp_FrReqBtn;
    std::vector<engine::Ref<engine::Object>> go_Exp;
    engine::Ref<engine::Object> GO_MyBtnGroup, GO_FrBtnGroup, GO_ClanManageBtnGroup;
    engine::Ref<engine::Object> GO_FrBtn, GO_FrReqBtn, GO_FrAcceptBtn;
    engine::Ref<toolkit::Button> bt_Demote, bt_Promote;

    Opentype OpenType = Opentype::NoneBtn;
};
