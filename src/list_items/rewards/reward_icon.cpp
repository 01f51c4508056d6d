#include "list_items/rewards/reward_icon.h"

#include "app/game_manager.h"
#include "data/client/info_records.h"
#include "toolkit/widgets/sprite.h"
#include "ui/display_values.h"

bool DrawRewardIcon(NetDefine::ITEM_BASE kind, int ref_id, toolkit::Sprite& icon,
                    toolkit::Sprite& frame) {
    using enum NetDefine::ITEM_BASE;
    const auto info = CiContainer<DiInfo>::Get(ref_id);
    if (!info) return false;
    if (kind == ITEM || kind == GOODS) {
        MeGM::SetIcon(&icon, info->iconName);
        frame.SetName(QD::UI::IT_NormalCard);
        return true;
    }
    const auto card = CiContainer<DiCard>::Get(ref_id);
    if (kind != CARD || !card) return false;
    MeGM::SetIcon(&icon, info->iconName, card);
    frame.SetName(QD::UI::GetSpriteNameByCardGrade(card->grade));
    return true;
}
