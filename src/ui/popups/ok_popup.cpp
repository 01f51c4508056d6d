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

void LeaveDroppedMatch() {
    if (BiBattleClient::State != QD::LoaderState::None) return BiBattleClient::Instance()->Exit();
    if (const auto matching = LH_Matching::IfActive()) matching->Hide();
}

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
    if (openType == MATCH_DROP) LeaveDroppedMatch();
    OnClick_Close();
}

void NL_OK::OnClick_Close() {
    if (openType == SDK_ERROR || openType == PACKET_ERROR) MeGM::RestartGame();
    // Behind a failed load there is only the loading screen, with no other way out.
    if (openType == MATCH_DROP && BiBattleClient::State == QD::LoaderState::Error)
        LeaveDroppedMatch();
    Hide();
}
