// The first tab of the PVP hub: the league, the reward cubes, the three decks and the way into a
// match.
#pragma once

#include "engine/engine.h"
#include "net/protocol/game/pvp_messages.h"
#include "ui/prebuilt.h"

class DeckCarousel;
class IH_RewardP;
namespace engine {
class Animator;
class Renderer;
class Texture;
}  // namespace engine
namespace toolkit {
class Label;
class Panel;
class Sprite;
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
    /// Takes back the league ring, which the lobby holds while it starts.
    void AttachLeaguePlanet(engine::Object& target);
    void EnableFX(bool enable);
    void OnClick_Normal_Matching();

    /// Whether the last match's promotion or demotion has yet to be shown.
    static bool LeagueHasChanged();

    static void Describe(engine::Schema<GH_PVPMain>& schema);
    /// The ring paints one texture per league and lights one effect, the league in front; a league
    /// past them shows a bare planet without its glow.
    size_t RingTextureCount() const { return planetTexList.size(); }
    size_t RingEffectCount() const { return planetFXList.size(); }

    std::vector<engine::Ref<IH_RewardP>> rewardList;
    engine::Ref<toolkit::Panel> pn_Info;
    engine::Ref<engine::Animator> leagueStateAnimator;

private:
    using RingStep = void (GH_PVPMain::*)();

    void Update() override;
    void OnDisable() override;

    void CheckLeagueChange();
    /// The ring's first planet gets that league, and the others those above it.
    void PaintPlanets(int first_league);
    void HidePlanetEffects();
    void BeginStep(RingStep step);
    /// Adds the frame to the step's time. True once the step has had its second.
    bool AdvanceStep();
    void TurnRing(std::string_view clip, engine::Object& effect);
    void EndLeagueChange();

    // A change of league takes three steps: turn, hold, and bring the interface back. A demotion
    // shares the last two.
    void update_idle();
    void update_promote() { TurnRing("Promote", *go_PromoteFX); }
    void update_demote() { TurnRing("Demote", *go_DemoteFX); }
    void update_promote_2();
    void update_promote_3();

    void OnClick_Practice();
    void OnClick_EditDeck();

    engine::Ref<toolkit::Label> lb_League, lb_LeagueRange, lb_Score;
    engine::Ref<engine::Object> go_ButtonFX, go_MatchFX, go_PromoteFX, go_DemoteFX;
    engine::Ref<DeckCarousel> decks;

    engine::Ref<engine::Object> tr_LeaguePlanet;
    /// The ring is drawn just in front of it.
    engine::Ref<toolkit::Sprite> sp_fxLayer;
    std::vector<engine::Ref<engine::Renderer>> planetList;
    std::shared_ptr<engine::Texture> emptyPlanet;
    // From league 1.
    std::vector<std::shared_ptr<engine::Texture>> planetTexList;
    std::vector<engine::Ref<engine::Object>> planetFXList;

    /// The effect of the player's league, or null.
    engine::Ref<engine::Object> go_CurrFX;
    /// Runs every frame while set.
    RingStep funcLeagueAni = nullptr;
    /// Seconds into the step.
    float aniStartTime = 0;
    bool league_is_changing_ = false;
};
