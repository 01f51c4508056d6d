/*
 * Draws the icon and frame of an offered reward, leaving cards to the shared card drawing and
 * looking up the icon of items and goods itself.
 */
#include "list_items/rewards/reward_icon.h"

#include "app/game_manager.h"
#include "data/client/info_records.h"
#include "list_items/cards/card_icon.h"
#include "toolkit/widgets/sprite.h"
#include "ui/display_values.h"

bool DrawRewardIcon(NetDefine::ITEM_BASE kind, int ref_id, toolkit::Sprite& icon,
                    toolkit::Sprite& frame) {
    using enum NetDefine::ITEM_BASE;
    if (kind == CARD) return TryShowCardIcon(icon, frame, ref_id) != nullptr;
    const auto info = CiContainer<DiInfo>::Get(ref_id);
    // Both checks come before the first change, so that a refusal leaves the two sprites as they
    // were.
    if (!info || (kind != ITEM && kind != GOODS)) return false;
    MeGM::SetIcon(&icon, info->iconName);
    frame.SetName(QD::UI::IT_NormalCard);
    return true;
}
