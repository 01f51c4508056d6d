// The reference tables as the sandbox's rules look things up in them. A missing row refuses.
#pragma once

#include "data/card/card_tables.h"
#include "data/item/item_tables.h"
#include "data/item/manufacture_tables.h"
#include "data/item/summon_tables.h"
#include "data/progression/enhance_table.h"
#include "data/progression/level_table.h"
#include "data/reward/achievement_tables.h"
#include "data/reward/challenge_table.h"
#include "data/reward/pvp_reward_tables.h"
#include "data/reward/tutorial_tables.h"
#include "data/stage/stage_table.h"
#include "sandbox/common.h"

namespace sandbox {

using namespace BattleServer;
using namespace PVPServer;

template <typename T>
T& Table() {
    return CSingleton<T>::Instance();
}

// Cards

const CRefCard& CardRow(int id);
int GradeOf(int card_id);
const CRefQueen& DefaultQueen();
const CRefEnhanceCost& NextEnhancementCost(const CInvenCardInfo& card);
/// The cards that a player can own.
std::vector<int> CollectableCards();
/// A full deck without a Queen, mostly of units.
std::vector<int> RandomDeck();

// Stages

/// The chapters before it hold the tutorial's stages and the arenas.
inline constexpr int kFirstChapter = 210001;

struct StagePlace {
    int chapter = 0;
    int stage = 0;
    bool operator==(const StagePlace&) const = default;
};

const CRefStage& StageRow(StagePlace place);
/// In play order.
std::vector<StagePlace> CampaignStages();
StagePlace RandomArena();

// Items and the shop

const CRefItem_Item& ItemRow(int id);
const CRefItem_Reset& ResetRow(ITEM_PRODUCT_TYPE type);
std::vector<std::shared_ptr<CRefItem_Shop>> ShopRows();
const CRefItem_Shop& ShopRow(int id);
/// The first of that type.
const CRefItem_Shop& ShopRow(SHOP_ITEM_TYPE type);

/// Where the client wants an object id for what is only a row here, the id spells the row's.
ObjectId IdOfRow(int row_id);
int RowOfId(ObjectId id);

}  // namespace sandbox
