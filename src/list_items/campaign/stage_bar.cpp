/*
 * Draws a stage as locked or as reached, and opens the stage screen for it on a tap. The reached
 * form is built on top of the locked one: that clears the bar and draws the title and the reward
 * card, and then the button, the stars and the lit colours are added. Later steps overwrite
 * earlier ones, so their order matters.
 */
#include "list_items/campaign/stage_bar.h"

#include "data/client/stage_records.h"
#include "engine/templates/schema.h"
#include "list_items/campaign/chapter_planet.h"
#include "list_items/cards/card_icon.h"
#include "lobby/campaign/chapter_map.h"
#include "lobby/campaign/stage_screen.h"
#include "toolkit/toolkit.h"
#include "ui/ui_constants.h"

using namespace QD::UI;

void IH_StageBar::Describe(engine::Schema<IH_StageBar>& schema) {
    FIELDS(bt_This, sp_Bar, sp_Back, lb_Number, lb_StageName, sp_Icon, sp_Frame, starbacks, stars);
    HANDLERS(OnClick_This);
}
REGISTER_COMPONENT(IH_StageBar);

void IH_StageBar::Clear() {
    LocalData = nullptr;
    NetData = nullptr;
    bt_This->SetEnabled(false);
    SetLit(false);
    ShowStars(0);
    lb_StageName->SetText("");
    sp_Icon->SetName("");
    sp_Frame->SetName("");
}

void IH_StageBar::SetData(std::shared_ptr<DiStage> localData) {
    Clear();
    LocalData = std::move(localData);
    if (!LocalData) return;
    ShowTitle("[4C4E56FF]");
    const auto reward = CiContainer<DiReward>::Get(LocalData->rewardID);
    // Without a reward row or a card record, the icon and the frame stay blank from Clear.
    if (const auto card = reward ? CiContainer<DiCard>::Get(reward->unitID) : nullptr) {
        ShowCardIcon(*sp_Icon, *sp_Frame, card);
    }
}

void IH_StageBar::SetData(const NetworkLib::Shared<Protocol::CGamePacket::CChapterInfo>& netData) {
    // Both branches give a DiStage pointer, so this calls the overload for locked stages and not
    // itself. A null or unknown stage ends as a cleared bar with its button off.
    SetData(netData ? CiContainer<DiStage>::Get(netData->nStage) : nullptr);
    if (!LocalData) return;
    NetData = netData;
    bt_This->SetEnabled(true);
    ShowStars(NetData->bStarScore);
    // A score above 3 stops here: the bar can be tapped, but it keeps the unlit look and the
    // locked title colour.
    if (NetData->bStarScore > kStarsPerStage) return;

    // A reached stage without stars is the one to play next, so it gets the brighter title and the
    // map's effect. A stage with 1 to 3 stars is only lit.
    const bool is_next = NetData->bStarScore == 0;
    SetLit(true);
    ShowTitle(is_next ? TC_FFFFFFFF : TC_5374ABFF);
    if (is_next) LH_ChapterSelect::Instance()->SetCurrentFX(&object());
}

void IH_StageBar::SetLit(bool lit) {
    sp_Bar->SetName(lit ? "frame_mission_Stage" : "frame_mission_off");
    sp_Back->SetColor(lit ? MC_0_0_0_63 : MC_0_0_0_40);
    lb_Number->SetColor(lit ? MC_160_183_239_255 : MC_122_125_132_255);
    for (const auto& back : starbacks)
        back->SetName(lit ? "icon_star_black" : "icon_star_black_gray");
    sp_Icon->SetGray(!lit);
    sp_Frame->SetGray(!lit);
}

// Reads LocalData unchecked, so it may be called only after the null tests in SetData.
void IH_StageBar::ShowTitle(const char* color) {
    lb_StageName->SetText(color + CiTextContainer::Get(LocalData->explainIdx));
}

void IH_StageBar::ShowStars(int count) {
    // A count of 2 shows the first two stars and hides the rest. The loop is bound by the list, so
    // a larger count is harmless.
    for (int i = 0; i < core::Count(stars); ++i) stars[i]->SetActive(i < count);
}

// The button is enabled only when both records are found, so a tap on it passes a bar that holds
// both.
void IH_StageBar::OnClick_This() { LH_StageInfo::Instance()->Show({this}); }
