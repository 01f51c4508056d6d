#include "ui/popups/ok_popup.h"

#include "app/game_manager.h"
#include "battle_client/battle_client.h"
#include "core/log.h"
#include "data/client/text_container.h"
#include "engine/templates/schema.h"
#include "lobby/pvp/matching_screen.h"
#include "toolkit/widgets/label.h"

namespace {

constexpr int kTextMatchDropped = 180153;
constexpr int kTextNotice = 200033;
constexpr int kTextOk = 200035;
constexpr int kTextRestart = 200391;

}  // namespace

void NL_OK::Describe(engine::Schema<NL_OK>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(lb_Title, lb_Contents, lb_OK);
    HANDLERS(OnClick_OK, OnClick_Close);
}
REGISTER_COMPONENT(NL_OK);

void NL_OK::Show(const Args& args) {
    NIWindow::Show(args);
    openType = args.Get<TYPE>(0);
    if (openType < NONE || openType > PACKET_ERROR) return;

    openType == MATCH_DROP || openType == SDK_ERROR ? SetSystemDlg() : SetNormalDlg();
    lb_Title->SetText(CiTextContainer::Get(kTextNotice));
    lb_Contents->SetText(openType == MATCH_DROP ? CiTextContainer::Get(kTextMatchDropped)
                                                : args.Get<std::string>(1));
    lb_OK->SetText(CiTextContainer::Get(openType == PACKET_ERROR ? kTextRestart : kTextOk));
}

void NL_OK::OnClick_OK() {
    const bool in_battle = BiBattleClient::State != QD::LoaderState::None;
    Dismiss(/*leave_battle=*/in_battle);
}

void NL_OK::OnClick_Close() {
    // Behind a failed load there is only the loading screen, with no other way out.
    Dismiss(/*leave_battle=*/BiBattleClient::State == QD::LoaderState::Error);
}

void NL_OK::Dismiss(bool leave_battle) {
    if (openType == SDK_ERROR || openType == PACKET_ERROR) MeGM::RestartGame();
    if (openType == MATCH_DROP && leave_battle) BiBattleClient::Instance()->Exit();
    Hide();
    // The wait screen has no way out either, and can close only once it is on top again.
    if (const auto matching = LH_Matching::IfActive(); matching && openType == MATCH_DROP)
        matching->Hide();
}
