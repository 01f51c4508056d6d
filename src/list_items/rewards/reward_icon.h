// The picture of a card, item or currency that is on offer, as in a mail or for an achievement.
#pragma once

#include "net/define/economy_enums.h"

namespace toolkit {
class Sprite;
}

/// A card gets the frame of its grade, anything else the normal one. False, with nothing changed,
/// for an unknown kind or a missing record.
bool DrawRewardIcon(NetDefine::ITEM_BASE kind, int ref_id, toolkit::Sprite& icon,
                    toolkit::Sprite& frame);
