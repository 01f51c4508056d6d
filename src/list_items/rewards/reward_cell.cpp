/*
 * Looks up how a reward is drawn and keeps it hidden on a tile until that tile is opened. A
 * RewardLook is built from the tables, or not at all when a record is missing, so a look that
 * exists has its grade and icon name. Derived tiles call Empty and Fill to set the contents; Open
 * then starts the effect and a short timer, and Update uncovers the tile and allows input when the
 * timer runs out.
 */
#include "list_items/rewards/reward_cell.h"

#include "app/game_manager.h"
#include "core/log.h"
#include "data/client/info_records.h"
#include "data/item/item_tables.h"
#include "engine/templates/schema.h"
#include "lobby/deck/enhance_result.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"
#include "ui/popups/simple_popup.h"

namespace {

constexpr int kTextNoInformation = 180065;
constexpr int kNormalGrade = 1;
constexpr float kFlipSeconds = 0.2f;
/// Invisible, but still counted by grids and scroll views.
constexpr float kHiddenAlpha = 0.001f;

// Returns the empty optional's own value, so that a lookup can log and give up in one statement.
std::nullopt_t Missing(std::string_view what, int ref_id, bool quiet) {
    if (!quiet) core::LogError("[에러] : {} 정보 없음 ({})", what, ref_id);
    return std::nullopt;
}

std::optional<RewardLook> WithIcon(RewardLook look, bool quiet) {
    const auto info = CiContainer<DiInfo>::Get(look.ref_id);
    if (!info) return Missing("아이콘", look.ref_id, quiet);
    look.icon_name = info->iconName;
    return look;
}

}  // namespace

std::optional<RewardLook> RewardLook::OfCard(int ref_id, bool quiet) {
    const auto card = CiContainer<DiCard>::Get(ref_id);
    if (!card) return Missing("카드", ref_id, quiet);
    return WithIcon({.ref_id = ref_id, .grade = card->grade, .card = card}, quiet);
}

std::optional<RewardLook> RewardLook::OfItem(int ref_id, bool quiet) {
    const auto item = CSingleton<PVPServer::CTableItem_Item>::Instance().Find(ref_id);
    if (!item) return Missing("아이템", ref_id, quiet);
    // The card pointer stays null, which is how Draw and Explain tell an item from a card.
    return WithIcon({ref_id, item->m_nGrade}, quiet);
}

std::optional<RewardLook> RewardLook::OfPlain(int ref_id) {
    // The first lookup is quiet, so that a miss is logged once, as a missing item and not as a
    // missing icon.
    const auto look = WithIcon({ref_id, kNormalGrade}, /*quiet=*/true);
    return look ? look : Missing("아이템", ref_id, /*quiet=*/false);
}

void RewardLook::Draw(engine::Ref<toolkit::Sprite> icon, engine::Ref<toolkit::Sprite> frame) const {
    card ? MeGM::SetIcon(icon, icon_name, card) : MeGM::SetIcon(icon, icon_name);
    frame->SetName(QD::UI::GetSpriteNameByCardGrade(grade));
}

void RewardLook::Explain() const {
    if (!card) return NL_Simple::ShowBriefText(kTextNoInformation, NL_Simple::kNoticeSeconds);
    if (const auto popup = LH_EnhanceResult::Instance())
        popup->Show({LH_EnhanceResult::CARD_INFO, ref_id});
}

void HiddenRewardTile::Describe(engine::Schema<HiddenRewardTile>& schema) {
    FIELDS(wg_Get, sp_Icon, sp_Frame, lb_Count, FXList);
}

void HiddenRewardTile::Open() {
    // Only Empty resets isOpened. A tile that was opened and is filled again without Empty ignores
    // this call.
    if (std::exchange(isOpened, true)) return;
    if (reward_) ShowEffect(reward_->grade);
    flipTime = engine::Time::Unscaled() + kFlipSeconds;
}

void HiddenRewardTile::Empty(const char* icon, const char* frame) {
    isOpened = inputEnable = false;
    // Drops a pending reveal, which would otherwise uncover the tile after it was emptied.
    flipTime.reset();
    reward_.reset();
    sp_Icon->SetName(icon);
    sp_Frame->SetName(frame);
    lb_Count->SetText("");
    wg_Get->SetAlpha(kHiddenAlpha);
    ShowEffect(std::nullopt);
}

void HiddenRewardTile::Fill(const RewardLook& look, int count) {
    reward_ = look;
    inputEnable = false;
    look.Draw(sp_Icon, sp_Frame);
    lb_Count->SetText(QD::SB::Make("x{0}", count));
    // The reward is drawn but not yet visible; its effect, too, waits for Open.
    wg_Get->SetAlpha(kHiddenAlpha);
}

void HiddenRewardTile::Update() {
    // A tile opened at 10.0 is uncovered by the first Update at 10.2 or later. Clearing the time
    // makes this happen once per opening.
    if (!flipTime || engine::Time::Unscaled() < *flipTime) return;
    flipTime.reset();
    inputEnable = true;
    wg_Get->SetAlpha(RevealedAlpha());
}

void HiddenRewardTile::ShowEffect(std::optional<int> grade) {
    // Without a grade the index is -1, which matches no entry of the list.
    engine::ActivateOnly(FXList, grade.value_or(-1));
}
