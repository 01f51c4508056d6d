/*
 * Fills a large card from three table records found under one id, then lets its user redraw what
 * depends on the level. SetCard must succeed before the level and cooldown methods run, since they
 * read the records unchecked. It also fills the stat rows, among which the cooldown methods later
 * find theirs by type and overwrite it with the value for a given level.
 */
#include "lobby/deck/card_sheet.h"

#include "app/game_manager.h"
#include "app/resources/card_builder.h"
#include "core/log.h"
#include "data/client/calculator.h"
#include "data/client/info_records.h"
#include "engine/templates/schema.h"
#include "list_items/cards/stat_row.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"

namespace {

constexpr int kFirstGradeWithEffect = 2;
/// How much farther apart than laid out a short list of stats may be spread.
constexpr float kMostStatSpread = 1.5f;

}  // namespace

void CardSheet::Describe(engine::Schema<CardSheet>& schema) {
    FIELDS(wg_Front, tex_CardImg, sp_Grade, sp_Icon, sp_Frame, sp_MOS, lb_FrontName, lb_BackName);
    FIELDS(lb_IconCost, lb_IconLevel, lb_MOSName, lb_Grade, lb_Explain, gd_Stats, statList,
           statsHeight, statsFromTop, gradeFXList);
}
REGISTER_COMPONENT(CardSheet);

bool CardSheet::SetCard(int ref_id) {
    LocalData = CiContainer<DiCard>::Get(ref_id);
    CardInfo = CiContainer<DiCardInfo>::Get(ref_id);
    const auto info = CiContainer<DiInfo>::Get(ref_id);
    // LocalData and CardInfo may already be set when another record is missing; Clear drops both,
    // so a failed call leaves no half-loaded card.
    if (!LocalData || !CardInfo || !info) {
        core::LogError("Card {} lacks a table record and cannot be shown", ref_id);
        Clear();
        return false;
    }
    // The picture is built again only for another card or when the texture is gone. Clear keeps
    // it, so reopening the same card can reuse it.
    if (!tex_CardImg->GetTexture() || pictured_card_ != ref_id) {
        // Removed first, so the previous card's picture does not linger under the new name.
        tex_CardImg->SetTexture(nullptr);
        MeGM::CardBuilder()->BuildCard(ref_id, tex_CardImg);
        pictured_card_ = ref_id;
    }

    const int grade = LocalData->grade;
    setGradeFX(grade);
    sp_Grade->SetName(QD::UI::GetSpriteNameByCardGradeL(grade));
    sp_Frame->SetName(QD::UI::GetSpriteNameByCardGrade(grade));
    lb_Grade->SetText(QD::UI::GetNameByCardGrade(grade));
    MeGM::SetIcon(sp_Icon, info->iconName, LocalData);
    sp_MOS->SetName(QD::UI::GetSpriteNameByCardType(CardInfo->mosType));
    lb_MOSName->SetText(QD::UI::GetNameByCardType(CardInfo->mosType));
    lb_FrontName->SetTextId(ref_id);
    lb_BackName->SetTextId(ref_id);
    lb_Explain->SetTextId(info->explainID);
    DrawStats();
    return true;
}

void CardSheet::Clear() {
    LocalData = nullptr;
    CardInfo = nullptr;
    ShowSide(false);
    setGradeFX(0);
}

void CardSheet::DrawStats() {
    for (const auto& row : statList) row->Clear();
    auto row = statList.begin();
    for (const auto& [type, value] : CardInfo->valueDic) {
        // Values beyond the number of rows are left out.
        if (row == statList.end()) break;
        (*row++)->SetData(CardInfo->cardType, type, value);
    }
    // Pitch and middle are remembered once, before the first change. Read afresh each time, they
    // would include the last spread, and the rows would drift with every card.
    if (!stat_pitch_) stat_pitch_ = gd_Stats->cell.y;
    engine::Vec3 at = gd_Stats->object().LocalPosition();
    if (!stats_middle_) stats_middle_ = at.y;
    const int columns = std::max(gd_Stats->columns, 1);
    // Rounds up to whole rows: 5 values in 2 columns give (5 + 2 - 1) / 2 = 3.
    const auto rows =
        static_cast<float>((std::distance(statList.begin(), row) + columns - 1) / columns);
    // With a height of 200 and a pitch of 40, 5 rows stay at 40, 4 rows get 50, and 2 rows would
    // get 100 but stop at 60. No rows keep the pitch and avoid a division by zero.
    gd_Stats->cell.y =
        rows > 0 ? std::clamp(statsHeight / rows, *stat_pitch_, *stat_pitch_ * kMostStatSpread)
                 : *stat_pitch_;
    // The grid's pivot is the middle of its rows.
    at.y = statsFromTop ? *stats_middle_ + (statsHeight - rows * gd_Stats->cell.y) / 2
                        : *stats_middle_;
    gd_Stats->object().SetLocalPosition(at);
    gd_Stats->Reposition();
}

float CardSheet::StatsBottom() const {
    const auto rows = toolkit::WidgetBounds(gd_Stats->object(), object());
    // The grid lies directly on the sheet.
    return rows ? rows->min.y
                : stats_middle_.value_or(gd_Stats->object().LocalPosition().y) + statsHeight / 2;
}

// Grade 2 picks the first effect and grade 3 the second. Clear passes 0, which gives -2 and so
// matches no entry.
void CardSheet::setGradeFX(int grade) {
    engine::ActivateOnly(gradeFXList, grade - kFirstGradeWithEffect);
}

void CardSheet::DrawLevel(int enhance) {
    lb_IconCost->SetText(core::ToString(CiCalculator::GetCost(*LocalData, enhance)));
    lb_IconLevel->SetText(QD::UI::GetLevelByCardEnhacne(LocalData->grade, enhance));
}

// Skills and units keep their cooldown under different types. Null means that the card lists none,
// or that its value found no row.
IH_Stat* CardSheet::CooldownRow() const {
    const auto wanted = LocalData->type == CiContainerElement::Type::Skill
                            ? DiCardInfo::VALUE_TYPE::COOLDOWN_SKILL
                            : DiCardInfo::VALUE_TYPE::COOLDOWN_UNIT;
    for (const auto& row : statList) {
        if (row->StatType == wanted) return row.get();
    }
    return nullptr;
}

// Always one decimal, so 12 seconds read 12.0.
std::string CardSheet::CooldownText(int enhance) const {
    return QD::SB::Make("{0:F1}", CiCalculator::GetCool(*LocalData, enhance));
}

// Replaces the table's value that DrawStats wrote, so it has to come after SetCard.
void CardSheet::DrawCooldown(int enhance) {
    if (IH_Stat* row = CooldownRow())
        row->SetData(CardInfo->cardType, row->StatType, CooldownText(enhance));
}

void CardSheet::DrawNextCooldown(int enhance) {
    if (IH_Stat* row = CooldownRow())
        row->SetEnhanceData(CardInfo->cardType, true, CooldownText(enhance));
}

bool CardSheet::IsFrontShown() const { return wg_Front->Alpha() != 0; }

// Only the front's opacity changes; the back is never switched off here.
void CardSheet::ShowSide(bool front) { wg_Front->SetAlpha(front ? 1 : 0); }
