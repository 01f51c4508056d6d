/*
 * Draws an enemy card's cell from a card id; a single table lookup decides both the face and
 * whether a tap does anything.
 */
#include "list_items/campaign/stage_enemy.h"

#include "engine/templates/schema.h"
#include "list_items/cards/card_icon.h"
#include "lobby/deck/enhance_result.h"

void IH_StageEnemy::Describe(engine::Schema<IH_StageEnemy>& schema) {
    FIELDS(sp_Type, sp_Icon);
    HANDLERS(OnClick_This);
}
REGISTER_COMPONENT(IH_StageEnemy);

void IH_StageEnemy::SetData(int refID) {
    const auto card = CiContainer<DiCard>::Get(refID);
    // An unknown id is stored as -1, so that OnClick_This ignores the empty cell.
    RefID = card ? refID : kNoCard;
    card ? ShowCardIcon(*sp_Icon, *sp_Type, card) : ShowEmptyCardIcon(*sp_Icon, *sp_Type);
    // Undoes Hide. Clear comes through here too, so a cleared cell is visible and empty.
    object().SetActive(true);
}

void IH_StageEnemy::OnClick_This() {
    if (RefID >= 0) LH_EnhanceResult::Instance()->Show({LH_EnhanceResult::TYPE::CARD_INFO, RefID});
}
