// How a reward step of a challenge is shown.
#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"
#include "net/define/economy_enums.h"

namespace BattleServer {
struct ChallengeRewardItem;
}
namespace toolkit {
class Label;
class Sprite;
}  // namespace toolkit

/// A card, a cube or a currency, with its count. A tap tells more.
class IH_ItemC : public engine::Component {
public:
    void SetItem(NetDefine::ITEM_BASE kind, int itemId, int count);
    void SetItem(const BattleServer::ChallengeRewardItem& step);

    static void Describe(engine::Schema<IH_ItemC>& schema);

private:
    void ShowIcon(const std::string& name, engine::Vec2 size);
    void OnClick_Reward();

    engine::Ref<toolkit::Sprite> sp_Icon, sp_Card, sp_Type;
    engine::Ref<toolkit::Label> lb_Count;
    int itemRef = 0;
    NetDefine::ITEM_BASE type{};
};

/// The small picture of its currency, or that of any card. None for a kind or a currency that
/// has no picture: the sprite keeps the one it had.
std::optional<std::string> RewardKindSprite(const BattleServer::ChallengeRewardItem& step);
/// For a cube, the number of its cards. None for a kind that has no amount, or a cube that the
/// table lacks.
std::optional<int> RewardAmount(const BattleServer::ChallengeRewardItem& step);
/// Opens the card or the cube's contents. A currency gets the text with that id.
void ShowRewardInfo(NetDefine::ITEM_BASE kind, int item_id, int goods_text_id);
