/*
 * Adds to and takes from an account's cards, items, money and energy, and builds the records by
 * which replies report it. `Grant` passes a reward to the gain function for its kind, and an
 * opened cube ends in `GainCard` for each place. No timer refills energy: `Energy` works out what
 * has come back when asked, so the functions here call it before they read or change
 * `Account::energy`. A refusal is thrown, and leaves earlier changes for `Store::Rollback` to
 * drop.
 */
#include "sandbox/state/holdings.h"

#include "core/random.h"
#include "sandbox/state/events.h"
#include "sandbox/state/tables.h"

namespace sandbox {
namespace {

constexpr int kSecondsPerEnergy = ToInt(ACTION_PVE_CHARGE::NORMAL) * 60;
/// The result screen has this many places; a larger cube gives several copies per place.
constexpr int kMaxDraws = 16;

// Picks a card with a chance in proportion to its weight, by taking weights off a random roll
// until it falls below zero. With weights 70, 25 and 5, a roll of 80 becomes 10, then -15, which
// picks the second card. The pool must have an entry.
int Draw(const CSummonType& pool) {
    float roll = core::Random::Shared().Range(0, pool.m_fTotalProbability);
    for (const auto& card : pool.m_listSummon) {
        if ((roll -= card->m_fProbability) < 0) return card->m_nRefUnitID;
    }
    // Float rounding can leave the roll at or just above zero after the last weight, so the last
    // card takes that remainder.
    return pool.m_listSummon.back()->m_nRefUnitID;
}

}  // namespace

Shared<CGoodsAddInfo> GainGoods(Account& account, int goods_id, int amount) {
    const auto goods = New<CGoodsAddInfo>();
    goods->nGoodsType = goods_id;
    goods->nAddGoods = amount;
    switch (GOODS_TYPE{goods_id}) {
        case GOODS_TYPE::GOLD: goods->ulGoods = account.user.ulGold += amount; break;
        case GOODS_TYPE::DIA: goods->ulGoods = account.user.ulDia += amount; break;
        case GOODS_TYPE::PVE_ACTION:
            // Energy that has come back is settled first, so that `energy_time` fits the figure
            // being added to. A gain may pass the level's own maximum, up to `ACTION_PVE::MAX`.
            account.energy = std::min(Energy(account) + amount, ToInt(ACTION_PVE::MAX));
            goods->ulGoods = account.energy;
            break;
        default: throw Refusal(ErrorNum::INVALID_GOODS);
    }
    return goods;
}

Shared<CInvenCardAddInfo> GainCard(Account& account, int card_id, int copies) {
    CInvenCardInfo* card = FindBy(account.cards, &CInvenCardInfo::nRefID, card_id);
    if (!card) {
        card = &account.cards.AddNew();
        card->oiCardIdx = ObjectId::GenerateNewId();
        card->nRefID = CardRow(card_id).m_nRefID;
        card->sDeck.assign(kDeckCount, kNoSlot);
    }
    card->sCount = static_cast<int16_t>(std::min(card->sCount + copies, INT16_MAX));

    const auto added = New<CInvenCardAddInfo>();
    static_cast<CInvenCardInfo&>(*added) = *card;
    added->sAddCount = static_cast<int16_t>(copies);
    return added;
}

Shared<CInvenItemInfo> GainItem(Account& account, int item_id, int count) {
    CInvenItemInfo* item = FindBy(account.items, &CInvenItemInfo::nRefID, item_id);
    if (!item) {
        item = &account.items.AddNew();
        item->oiItemIdx = ObjectId::GenerateNewId();
        item->nRefID = item_id;
    }
    item->nCount += count;
    return CopyOf(*item);
}

Shared<CInvenCardInfo> AsGain(const CInvenCardAddInfo& added) {
    const auto gain = CopyOf<CInvenCardInfo>(added);
    gain->sCount = added.sAddCount;
    return gain;
}

void GainExperience(Account& account, int experience, bool with_energy) {
    auto& levels = Table<CTableLvExp>();
    const int16_t level = levels.LevelByExp(account.user.nExp += experience);
    // Has to come before `sLevel` is replaced: the gift depends on both the old and the new level,
    // and `Energy` still settles against the old maximum.
    if (with_energy) {
        GainGoods(account, ToInt(GOODS_TYPE::PVE_ACTION),
                  levels.GetGainAP(account.user.sLevel, level));
    }
    account.user.sLevel = level;
}

Shared<CPayInfo> Pay(Account& account, MONEY_KIND currency, int price) {
    const bool in_gold = currency == MONEY_KIND::GOLD;
    Require(in_gold || currency == MONEY_KIND::DIA, ErrorNum::INVALID_MONEYKIND);
    uint64_t& purse = in_gold ? account.user.ulGold : account.user.ulDia;
    // The purse is unsigned, so without this check a price above it would wrap it round to a huge
    // number.
    Require(std::cmp_greater_equal(purse, price),
            in_gold ? ErrorNum::NOT_ENOUGH_GOLD : ErrorNum::NOT_ENOUGH_CASH);

    const auto paid = New<CPayInfo>();
    paid->bMoneyKind = ToInt(currency);
    paid->ulMoney = purse -= price;
    return paid;
}

int MaxEnergy(const Account& account) {
    return Table<CTableLvExp>().EnergyByLevel(account.user.sLevel);
}

int Energy(Account& account) {
    const DateTime now = Clock::Now();
    const int missing = MaxEnergy(account) - account.energy;
    const double points = (now - account.energy_time).TotalSeconds() / kSecondsPerEnergy;
    // Covers a bar that is full by now and a clock that has gone back; both restart the wait from
    // now. Energy above the maximum makes `missing` negative, and `max` keeps that surplus from
    // being cut.
    if (points >= missing || points < 0) {
        if (points >= 0) account.energy += std::max(missing, 0);
        account.energy_time = now;
    } else {
        const int regained = core::Truncate(points);
        account.energy += regained;
        account.energy_time = account.energy_time.AddSeconds(regained * kSecondsPerEnergy);
    }
    return account.energy;
}

void SpendEnergy(Account& account, int cost) {
    Require(Energy(account) >= cost, ErrorNum::NOT_ENOUGH_ACTION);
    account.energy -= cost;
}

int SecondsToNextEnergy(Account& account) {
    if (Energy(account) >= MaxEnergy(account)) return 0;
    const DateTime next = account.energy_time.AddSeconds(kSecondsPerEnergy);
    // At least 1, because 0 would mean full and the clock has moved on since `Energy` read it.
    return std::max(1, core::CeilToInt((next - Clock::Now()).TotalSeconds()));
}

List<CInvenCardInfo> OpenCube(Account& account, int summon_type, int count, int guaranteed) {
    const auto pool = Table<CTableSummon>().GetSummomAll(summon_type);
    const auto better_pool = Table<CTableSummonFix>().GetSummomAll(summon_type);
    Require(pool != nullptr, ErrorNum::NOT_EXIST_ITEM);

    const int draws = std::min(count, kMaxDraws);
    List<CInvenCardInfo> cards;
    for (int place = 0; place < draws; ++place) {
        const bool is_guaranteed = better_pool && place >= draws - guaranteed;
        // Spreads the count over the places, with the remainder going to the first ones. A count
        // of 40 makes 16 draws: 8 places give 3 copies and 8 give 2. A count of 0 never enters the
        // loop, so nothing is divided by zero.
        const int copies = count / draws + (place < count % draws);
        cards.push_back(
            AsGain(*GainCard(account, Draw(is_guaranteed ? *better_pool : *pool), copies)));
    }
    Raise(account, Deed{ACHIEVE_MISSION_TYPE::CARD_SUMMON});
    return cards;
}

List<CInvenCardInfo> OpenCubeItem(Account& account, int item_id) {
    const CRefItem_Item& cube = ItemRow(item_id);
    return OpenCube(account, cube.m_nSummonType, cube.m_nCount, cube.m_nFixCount);
}

bool IsCubeItem(int item_id) { return ItemRow(item_id).m_nSummonType != 0; }

Granted Grant(Account& account, int kind, int id, int count) {
    Granted granted;
    // Cards and goods are sorted out first because `IsCubeItem` refuses an id that is not in the
    // item table.
    if (kind == ITEM_BASE::CARD) {
        granted.card = GainCard(account, id, count);
    } else if (kind == ITEM_BASE::GOODS) {
        granted.goods = GainGoods(account, id, count);
    } else if (IsCubeItem(id)) {
        granted.cube_cards = OpenCubeItem(account, id);
    } else {
        granted.item = GainItem(account, id, count);
    }
    return granted;
}

}  // namespace sandbox
