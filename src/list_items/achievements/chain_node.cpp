/*
 * Draws a chain node by turning each of its three states into a sprite, an opacity and a text for
 * one shared drawing method. The node stores no state of its own, so each call replaces the whole
 * look and the calls can come in any order.
 */
#include "list_items/achievements/chain_node.h"

#include "data/client/achievement_records.h"
#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"

namespace {

// Also used for the steps still ahead, which differ from finished ones by their half opacity and
// missing text.
constexpr const char* str_complete = "icon_upjeok_02";
constexpr const char* str_current = "icon_upjeok_01";
constexpr float kAheadAlpha = 0.5f;
/// "{name} cleared, {reward} earned", with the colour of the text and of the reward's grade.
constexpr int kTextCleared = 314813;

}  // namespace

void IH_AchieveC::Describe(engine::Schema<IH_AchieveC>& schema) { FIELDS(sp_Back, lb_Info); }
REGISTER_COMPONENT(IH_AchieveC);

void IH_AchieveC::SetComplete(const DiAchieve& data) {
    // The reward need not be a card. Without a card record its name takes the colour of grade 1.
    const auto card = CiContainer<DiCard>::Get(data.RefItemID);
    Draw(false, 1,
         QD::SB::Make(kTextCleared, QD::UI::TC_C3DDFFFF, CiTextContainer::Get(data.NameIndex),
                      QD::UI::GetColorTagByCardGrade(card ? card->grade : 1),
                      CiTextContainer::Get(data.RefItemID)));
}

void IH_AchieveC::SetCurrent(const DiAchieve& data) {
    Draw(true, 1, CiTextContainer::Get(data.ContentsIndex));
}

void IH_AchieveC::SetNonComplete() { Draw(false, kAheadAlpha, ""); }

void IH_AchieveC::Draw(bool is_current, float alpha, const std::string& text) {
    sp_Back->SetName(is_current ? str_current : str_complete);
    sp_Back->SetAlpha(alpha);
    // The result is used unchecked, so the object that holds sp_Back must carry a TweenRotation.
    sp_Back->object().Get<toolkit::TweenRotation>()->SetEnabled(is_current);
    lb_Info->SetText(text);
    lb_Info->object().SetActive(!text.empty());
}
