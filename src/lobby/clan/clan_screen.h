// The player's clan, or the search for one. It picks the page and the tab, asks the server for
// what they show, and passes the replies on to its panels.
#pragma once

#include "net/define/social_enums.h"
#include "net/protocol/game/clan_messages.h"
#include "ui/window.h"

class GH_ClanCreate;
class GH_ClanInfo;
class GH_ClanJoin;
class GH_ClanJoinRequest;
class GH_ClanMember;
class GH_ClanRank;
class GH_ClanRecommendList;
class GH_ClanSearchResult;
class IH_Clan;
class IH_ClanMemberFull;
class IH_JoinRequest;
class NUToggle;
namespace toolkit {
class Sprite;
}

class LH_Clan : public Window<LH_Clan> {
public:
    /// Neither page is shown until `Reveal`.
    void Show(const Args& args = {}) override;
    /// Takes the `G_C_CLAN_ENTER` reply, once the player cache has its membership.
    void Reveal(const Args& args = {}) override;
    /// Takes the id of the emblem that was picked for a new clan.
    void SetValue(const Args& args = {}) override;
    void Hide(const Args& args = {}) override;

    void Refresh_RecommendList(const Protocol::CGamePacket::G_C_CLAN_RECOMMEND& packet);
    void Refresh_SearchResult(const Protocol::CGamePacket::G_C_CLAN_SEARCH& packet);
    void Refresh_Member(const Protocol::CGamePacket::G_C_CLAN_MEMBER_LIST& packet);
    void Refresh_Rank(const Protocol::CGamePacket::G_C_CLAN_RANK_LIST& packet);
    void Refresh_JoinRequest(const NetworkLib::List<Protocol::CGamePacket::CReqUser>& packet);
    void SetClanMissionRewardResult(const Protocol::CGamePacket::G_C_CLAN_MISSION_REWARD& packet);
    void SetJoinRequestResult(const Protocol::CGamePacket::G_C_CLAN_JOIN_REQ& packet);
    void SetJoinCancelResult();
    void SetPromoteResult(const Protocol::CGamePacket::G_C_CLAN_APPOINT& packet);
    void SetClanNotice(const std::string& notice);
    void SetClanJoinCondition(NetDefine::CLAN_JOIN_COND value);

    /// Tells the player when this clan is not the one in the player cache.
    static bool CheckOwnClan(const Protocol::CGamePacket::CClanInfo& clan);

    static void Describe(engine::Schema<LH_Clan>& schema);

    /// Null while closed.
    NetworkLib::Shared<Protocol::CGamePacket::G_C_CLAN_ENTER> NetData;

    engine::Ref<IH_Clan> it_Clan;
    engine::Ref<IH_ClanMemberFull> it_ClanMember;
    engine::Ref<IH_JoinRequest> it_JoinRequest;
    engine::Ref<GH_ClanCreate> gr_Create;
    engine::Ref<toolkit::Sprite> sp_New;

private:
    // These two select a tab, and leave every panel of its page hidden. The recommendations and the
    // ranking keep what they hold on their own tabs, to come back after a search.
    void OpenJoinPage(engine::Ref<NUToggle> tab);
    void OpenManagePage(engine::Ref<NUToggle> tab);
    void ShowApplication();
    void ShowOwnClan();
    void ShowRecommendations();
    /// Null unless the last entry brought one.
    Protocol::CGamePacket::CClanInfo* MyClan() const;

    void OnToggle_Join();
    void OnToggle_Create();
    void OnToggle_Info();
    void OnToggle_Member();
    void OnToggle_Rank();
    void OnToggle_JoinRequest();
    void OnClick_ExitToJoinPage();
    void OnClick_ExitToRankingPage();
    void OnClick_Back() { Hide(); }

    engine::Ref<engine::Object> go_JoinCreate, go_Manage;
    engine::Ref<NUToggle> tg_Join, tg_Create, tg_Info, tg_Member, tg_Rank, tg_JoinRequest;
    engine::Ref<GH_ClanRecommendList> gr_RecommendList;
    engine::Ref<GH_ClanJoin> gr_Join;
    engine::Ref<GH_ClanSearchResult> gr_SearchResult, gr_SearchResult2;
    engine::Ref<GH_ClanInfo> gr_Info;
    engine::Ref<GH_ClanMember> gr_Member;
    engine::Ref<GH_ClanRank> gr_Rank;
    engine::Ref<GH_ClanJoinRequest> gr_JoinRequest;
};
