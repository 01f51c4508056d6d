/*
 * Shows the player's league, score, reward cubes and decks, and plays a ring animation when the
 * league has changed. SetData fills the tab and ends in CheckLeagueChange, which picks the first
 * step for funcLeagueAni; Update runs the current step, and a step hands over to the next through
 * BeginStep. During a change the interface, effects and music are turned off, and
 * league_is_changing_ marks that EndLeagueChange still has to bring them back. Both the last step
 * and OnDisable go through it.
 */
#include "lobby/pvp/main_tab.h"

#include "app/game_manager.h"
#include "app/options.h"
#include "app/sound_manager.h"
#include "connection/game_proxy.h"
#include "core/clock.h"
#include "data/client/leagues.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "list_items/cards/card_face.h"
#include "list_items/pvp/reward_cube.h"
#include "lobby/deck/deck_carousel.h"
#include "lobby/deck/deck_editor.h"
#include "lobby/home/home_screen.h"
#include "lobby/pvp/pvp_hub.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"
#include "ui/notice_badge.h"
#include "ui/popups/simple_popup.h"
#include "ui/popups/yes_no_popup.h"
#include "ui/widgets/render_order.h"

using namespace Protocol::CGamePacket;
using engine::Include;
using NetDefine::PVP_LEAGUE_PROMOTION;

constexpr engine::Vec3 kRingOffset{0, 6, 0};

void GH_PVPMain::Describe(engine::Schema<GH_PVPMain>& schema) {
    FIELDS(rewardList, pn_Info, lb_League, lb_LeagueRange, lb_Score, decks);
    FIELDS(go_ButtonFX, go_MatchFX, go_PromoteFX, go_DemoteFX);
    FIELDS(leagueStateAnimator, tr_LeaguePlanet, sp_fxLayer);
    FIELDS(planetList, emptyPlanet, planetTexList, planetFXList);
    HANDLERS(OnClick_Normal_Matching, OnClick_Practice, OnClick_EditDeck);
}
REGISTER_COMPONENT(GH_PVPMain);

void GH_PVPMain::Clear() {
    for (const auto& slot : rewardList) slot->Clear();
    for (const auto& label : {lb_League, lb_LeagueRange, lb_Score}) label->SetText("");
    object().SetActive(false);
}

void GH_PVPMain::SetData(const G_C_PVP_ENTER& packet) {
    RefreshData(packet.listRewardItem);
    const CUserInfo& user = *NiStub_G2C::UserInfo;
    const auto league = CiLeagueContainer::Get(user.bLeague);
    if (!league) {
        // An unknown league stops here, with the cubes already refreshed. No animation follows
        // that could bring the interface back, so its alpha is set directly.
        LH_PVP::Instance()->SetInterfaceAlpha(1);
        return NL_Simple::ShowText("[error] : undefined league id");
    }

    lb_League->SetText(QD::UI::GetLeagueName(user.bLeague));
    lb_LeagueRange->SetText(QD::SB::Make("{0} - {1}", league->needPoint, league->maxPoint));
    lb_Score->SetText(std::to_string(user.nPvpPoint));
    // Has to come before CheckLeagueChange, whose closing Update skips the step while the animator
    // is inactive.
    object().SetActive(true);
    decks->Refresh();
    CheckLeagueChange();
}

void GH_PVPMain::RefreshData(const NetworkLib::List<CPvpRewardItem>& cubeList) {
    const core::DateTime now = core::Clock::Now();
    core::DateTime earliest = core::DateTime::MaxValue();
    bool unlocking = false;
    // At 12:00, active cubes opening at 11:00 and 15:00 give an earliest of 11:00, so the notice
    // is on and no alarm is set, while `unlocking` is true because of the second. With only the
    // 15:00 cube, the alarm is set for 15:00.
    for (const auto& cube : cubeList) {
        if (!cube->bActive) continue;
        earliest = std::min(earliest, cube->dtOpenTime);
        unlocking |= cube->dtOpenTime > now;
    }
    for (size_t slot = 0; slot < rewardList.size(); ++slot) {
        rewardList[slot]->SetData(slot < cubeList.size() ? cubeList[slot] : nullptr, !unlocking);
    }

    NUNotice::hasActivePVPCube = earliest <= now;
    if (!NUNotice::hasActivePVPCube) NUNotice::SetAlarmTimer(NUNotice::Type::PVP_CUBE, earliest);
    LH_PVP::Instance()->RefreshNew_RewardCube();
    LH_Main::Instance()->RefreshNew_PVP();
}

void GH_PVPMain::RefreshDeck() { decks->RefreshDeck(); }

void GH_PVPMain::SetSVPosition(int index) { decks->SetSVPosition(index); }

void GH_PVPMain::OnClick_Normal_Matching() {
    const auto is_free = [](const auto& slot) {
        return slot->currentState == IH_RewardP::STATE::EMPTY;
    };
    if (std::ranges::none_of(rewardList, is_free))
        return NL_YN::Instance()->Show({NL_YN::Q_PVP_REWARD_FULL});
    MeGM::ResponseWait()->Show();
    // Off and on again, so the effect starts over if it is still active from an earlier press.
    go_MatchFX->SetActive(false);
    go_MatchFX->SetActive(true);
    NiProxy_C2G::Request_C_G_PVP_MATCH_REG();
}

void GH_PVPMain::OnClick_Practice() { NL_YN::Instance()->Show({NL_YN::Q_PVP_TRAINING_START}); }

void GH_PVPMain::OnClick_EditDeck() { LH_Deck::Instance()->Show(); }

void GH_PVPMain::EnableFX(bool enable) {
    go_ButtonFX->SetActive(enable);
    for (const auto& slot : rewardList) slot->EnableFX(enable);
    for (IH_CardDS* face : object().GetAllInChildren<IH_CardDS>(Include::Inactive)) {
        if (enable) {
            face->RefreshUpgradeFX();
        } else {
            face->HideUpgradeFX();
        }
    }
}

bool GH_PVPMain::LeagueHasChanged() {
    const PVP_LEAGUE_PROMOTION state = QD::OPTION::ETC::leagueState.Get();
    return state == PVP_LEAGUE_PROMOTION::PROMOTE || state == PVP_LEAGUE_PROMOTION::DEMOTE;
}

void GH_PVPMain::AttachLeaguePlanet(engine::Object& target) {
    target.SetParent(tr_LeaguePlanet.get());
    target.SetLocalPosition(kRingOffset);
    target.SetLocalRotation(engine::kNoRotation);
    target.SetLocalScale(engine::Vec3(1));
    target.Get<UIWidgets3D>()->m_RelateFrom = sp_fxLayer;
}

void GH_PVPMain::CheckLeagueChange() {
    // A new reply during the animation must not restart it or repaint its planets.
    if (league_is_changing_) return;
    const int league = NiStub_G2C::UserInfo->bLeague;
    // Read before the stored state is reset to NONE below, as the choice of step still needs it.
    const bool promoted = QD::OPTION::ETC::leagueState.Get() == PVP_LEAGUE_PROMOTION::PROMOTE;
    HidePlanetEffects();
    // A promotion ends with the third planet in front, and everything else with the second.
    PaintPlanets(league - (promoted ? 2 : 1));
    go_CurrFX = core::HasIndex(planetFXList, league - 1) ? planetFXList[league - 1] : nullptr;
    // TurnRing leaves the animator disabled, so it is switched on again for this run.
    leagueStateAnimator->SetEnabled(true);

    if (LeagueHasChanged()) {
        league_is_changing_ = true;
        // It plays once, even if it is interrupted.
        QD::OPTION::ETC::leagueState = PVP_LEAGUE_PROMOTION::NONE;
        CiSoundMgr::Instance()->asBGM->SetVolume(0);
        EnableFX(false);
        LH_PVP::Instance()->SetInterfaceAlpha(0);
        BeginStep(promoted ? &GH_PVPMain::update_promote : &GH_PVPMain::update_demote);
    } else {
        pn_Info->SetAlpha(1);
        BeginStep(&GH_PVPMain::update_idle);
    }
    Update();
}

// Textures are indexed from 0 and leagues from 1. For league 5 after a promotion first_league is
// 3, so the first three planets show 3, 4 and 5; otherwise it is 4 and they show 4, 5 and 6.
// League 1 without a promotion starts at index -1, which gets emptyPlanet.
void GH_PVPMain::PaintPlanets(int first_league) {
    for (int index = first_league - 1; const auto& planet : planetList) {
        planet->OwnMaterial()->SetTexture(
            engine::Material::kMainTexture,
            core::HasIndex(planetTexList, index) ? planetTexList[index] : emptyPlanet);
        ++index;
    }
}

void GH_PVPMain::HidePlanetEffects() {
    for (const auto& effect : planetFXList) effect->SetActive(false);
}

void GH_PVPMain::Update() {
    // While the animator is hidden, the step's time stands still.
    if (funcLeagueAni && leagueStateAnimator->object().IsActiveInHierarchy())
        (this->*funcLeagueAni)();
}

void GH_PVPMain::BeginStep(RingStep step) {
    funcLeagueAni = step;
    aniStartTime = 0;
}

bool GH_PVPMain::AdvanceStep() {
    // Clamped, so 0.98 plus a frame of 0.05 gives exactly 1 and TurnRing poses the clip at its
    // end, not past it.
    aniStartTime = engine::Clamp01(aniStartTime + engine::Time::Delta());
    return aniStartTime >= 1;
}

void GH_PVPMain::update_idle() {
    leagueStateAnimator->Play("Idle");
    if (go_CurrFX) go_CurrFX->SetActive(true);
}

void GH_PVPMain::TurnRing(std::string_view clip, engine::Object& effect) {
    const bool done = AdvanceStep();
    // Played before the test, so the pose at 1 is asked for before the animator is disabled.
    leagueStateAnimator->Play(clip, aniStartTime);
    if (!done) return;
    effect.SetActive(true);
    // It holds the clip's last pose from here on.
    leagueStateAnimator->SetEnabled(false);
    BeginStep(&GH_PVPMain::update_promote_2);
}

void GH_PVPMain::update_promote_2() {
    if (!AdvanceStep()) return;
    if (go_CurrFX) go_CurrFX->SetActive(true);
    BeginStep(&GH_PVPMain::update_promote_3);
}

void GH_PVPMain::update_promote_3() {
    if (AdvanceStep()) return EndLeagueChange();
    // Fades the interface in with the step's own progress; the final 1 is set by EndLeagueChange.
    LH_PVP::Instance()->SetInterfaceAlpha(aniStartTime);
}

void GH_PVPMain::EndLeagueChange() {
    BeginStep(nullptr);
    // The flag is cleared as it is read, so the restoring below runs once per change. When
    // OnDisable comes during the idle step, only the step is stopped.
    if (!std::exchange(league_is_changing_, false)) return;
    go_PromoteFX->SetActive(false);
    go_DemoteFX->SetActive(false);
    EnableFX(true);
    CiSoundMgr::RefreshVolume();
    if (const auto hub = LH_PVP::Instance()) hub->SetInterfaceAlpha(1);
}

void GH_PVPMain::OnDisable() {
    // A change cut short here is not replayed, as its stored state was reset when it began.
    EndLeagueChange();
    leagueStateAnimator->Play("Init");
    go_CurrFX = nullptr;
    HidePlanetEffects();
}
