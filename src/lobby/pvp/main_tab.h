// The first tab of the PVP hub: the league, the reward cubes, the three decks and the way into a
// match.
#pragma once

#include "engine/engine.h"
#include "net/protocol/game/pvp_messages.h"
#include "ui/prebuilt.h"

class DeckCarousel;
class IH_RewardP;
class LeagueRing;
namespace toolkit {
class Label;
class Panel;
}  // namespace toolkit

class GH_PVPMain : public engine::Component, public Prebuilt<GH_PVPMain> {
public:
    /// Hides it too.
    void Clear();
    void SetData(const Protocol::CGamePacket::G_C_PVP_ENTER& packet);
    void RefreshData(const NetworkLib::List<Protocol::CGamePacket::CPvpRewardItem>& cubeList);
    void RefreshDeck();
    /// Centres that deck at once, without telling the server.
    void SetSVPosition(int index);
    void EnableFX(bool enable);
    void OnClick_Normal_Matching();

    /// Whether the last match's promotion or demotion has yet to be shown.
    static bool LeagueHasChanged();

    static void Describe(engine::Schema<GH_PVPMain>& schema);

    std::vector<engine::Ref<IH_RewardP>> rewardList;
    engine::Ref<toolkit::Panel> pn_Info;

private:
    void OnDisable() override { EndLeagueChange(); }

    void CheckLeagueChange();
    /// `step` is 1 for a promotion and -1 for a demotion.
    engine::Routine PlayLeagueChange(int step);
    void EndLeagueChange();

    void OnClick_Practice();
    void OnClick_EditDeck();

    engine::Ref<toolkit::Label> lb_League, lb_LeagueRange, lb_Score;
    engine::Ref<LeagueRing> ring;
    engine::Ref<engine::Object> go_ButtonFX, go_MatchFX, go_PromoteFX, go_DemoteFX, go_CurrFX;

    engine::Ref<DeckCarousel> decks;
    bool league_is_changing_ = false;
};
