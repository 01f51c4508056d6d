// What a player owns, and the only ways in which it grows and shrinks.
#pragma once

#include "net/protocol/game/shop_records.h"
#include "sandbox/state/account.h"

namespace sandbox {

/// Each gives the new total, as replies report it.
Shared<CGoodsAddInfo> GainGoods(Account& account, int goods_id, int amount);
Shared<CInvenCardAddInfo> GainCard(Account& account, int card_id, int copies);
Shared<CInvenItemInfo> GainItem(Account& account, int item_id, int count);
/// The form of cubes and battles, whose count is the copies gained.
Shared<CInvenCardInfo> AsGain(const CInvenCardAddInfo& added);

/// A level reached also gives its energy, unless `with_energy` is false.
void GainExperience(Account& account, int experience, bool with_energy = true);

/// Refuses a player who has too little, and any currency but gold and diamonds.
Shared<CPayInfo> Pay(Account& account, MONEY_KIND currency, int price);

/// Brings `Account::energy` up to date.
int Energy(Account& account);
void SpendEnergy(Account& account, int cost);
int MaxEnergy(const Account& account);
/// 0 when the energy is full.
int SecondsToNextEnergy(Account& account);

/// Draws `count` cards from a summon pool, the last `guaranteed` of them from its better pool.
List<CInvenCardInfo> OpenCube(Account& account, int summon_type, int count, int guaranteed);
/// The same for a cube of the item table.
List<CInvenCardInfo> OpenCubeItem(Account& account, int item_id);
bool IsCubeItem(int item_id);

/// A table's reward once it is granted. What it was not stays empty.
struct Granted {
    Shared<CInvenCardAddInfo> card = New<CInvenCardAddInfo>();
    Shared<CInvenItemInfo> item = New<CInvenItemInfo>();
    Shared<CGoodsAddInfo> goods = New<CGoodsAddInfo>();
    List<CInvenCardInfo> cube_cards;
};

/// `kind` is an `ITEM_BASE`. A cube is opened at once.
Granted Grant(Account& account, int kind, int id, int count);

}  // namespace sandbox
