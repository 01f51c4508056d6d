// The first tab of the PVP hub: the league, the reward cubes, the three decks and the way into a
// match.
#pragma once

#include "engine/engine.h"
#include "net/protocol/game/pvp_messages.h"
#include "ui/prebuilt.h"

class IH_CardDS;
class IH_RewardP;
class LeagueRing;
class NUToggle;
namespace toolkit {
class CenterOnChild;
class Label;
class Panel;
class ScrollView;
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

    void ChooseDeck(int index);
    void OnCenter_Deck();
    void OnClick_Team1() { ChooseDeck(0); }
    void OnClick_Team2() { ChooseDeck(1); }
    void OnClick_Team3() { ChooseDeck(2); }
    void OnClick_Practice();
    void OnClick_EditDeck();

    engine::Ref<toolkit::Label> lb_League, lb_LeagueRange, lb_Score;
    engine::Ref<LeagueRing> ring;
    engine::Ref<engine::Object> go_ButtonFX, go_MatchFX, go_PromoteFX, go_DemoteFX, go_CurrFX;

    engine::Ref<toolkit::ScrollView> sv_Deck;
    engine::Ref<toolkit::CenterOnChild> coc_Deck;
    /// The children of each are its slots.
    std::vector<engine::Ref<engine::Object>> deckList;
    std::vector<engine::Ref<NUToggle>> deckTgs;
    bool league_is_changing_ = false;
};
