// Daily, weekly, monthly and lasting achievements. All count deeds of one kind.
#include "net/protocol/game/achievement_messages.h"
#include "sandbox/servers/game_server.h"
#include "sandbox/state/events.h"
#include "sandbox/state/holdings.h"
#include "sandbox/state/tables.h"

namespace sandbox {
namespace {

using Category = ACHIEVE_TYPE;

constexpr int kDaysPerWeek = 7;
constexpr int kPercent = 100;
// One list and one badge cover these three, in this order.
constexpr Category kLasting[] = {Category::NORMAL_BATTLE, Category::NORMAL_UNIT,
                                 Category::NORMAL_SOCIAL};

/// What was done and claimed in one period.
struct Tally : CNetObjTypeBase {
    // The day, week or month that the counts belong to, as a number from TallyOf. The lasting
    // tally leaves it at 0.
    int period = 0;
    /// By mission type.
    List<int> deeds;
    // Row ids of single achievements and of whole sets alike.
    List<int> claimed;
    NET_RECORD(Tally, period, deeds, claimed);
};

struct AchievementState : CNetObjTypeBase {
    static constexpr char kKey[] = "achievements";
    Tally day;
    Tally week;
    Tally month;
    Tally ever;
    NET_RECORD(AchievementState, day, week, month, ever);
};

// Even a mere lookup empties a tally whose period has passed, so no job has to run at midnight.
// Deeds and claims go together, which makes a daily reward claimable again the next day.
Tally& TallyOf(const Account& me, Category category) {
    auto& state = me.State<AchievementState>();
    const auto current = [](Tally& tally, int period) -> Tally& {
        if (tally.period != period) tally = {};
        tally.period = period;
        return tally;
    };
    switch (category) {
        case Category::DAY: return current(state.day, Today());
        // Days 14 to 20 all divide to week 2, and day 21 starts week 3.
        case Category::WEEK: return current(state.week, Today() / kDaysPerWeek);
        // The day number less the day of the month is the same all month long. If day 100 is the
        // 5th, it gives 95, and so does day 101, the 6th.
        case Category::MONTH: return current(state.month, Today() - Clock::Now().Day());
        // All other categories share one tally that is never emptied.
        default: return state.ever;
    }
}

Shared<CAchieve> Entry(const Account& me, const auto& row, int progress, int goal) {
    const auto entry = New<CAchieve>();
    entry->AchieveIdx = IdOfRow(row.m_nRefID);
    entry->nAchieveRefID = row.m_nRefID;
    // Progress is capped for display, so 12 deeds towards a goal of 10 are sent as 10.
    entry->nAchieveCmplCount = std::min(progress, goal);
    entry->bComplete = progress >= goal;
    entry->bReward = Holds(TallyOf(me, row.m_AchieveType).claimed, row.m_nRefID);
    return entry;
}

Shared<CAchieve> EntryOf(const Account& me, const CRefAchieve& row) {
    return Entry(me, row, TallyOf(me, row.m_AchieveType).deeds.Get(ToInt(row.m_MissionType)),
                 row.m_nMissionCount);
}

/// Of each chain, the first step that is not claimed, or else its last.
List<CAchieve> EntriesOf(const Account& me, Category category) {
    List<CAchieve> entries;
    for (auto row : Table<CTableAchieve>().dicAchieve().Values()) {
        // Only a row without a preceding condition starts a chain, so each chain gives one entry
        // and later steps are reached through the loop below.
        if (row->m_AchieveType != category || row->m_nPresendingCondition != 0) continue;
        // With steps A, B and C and only A claimed, this stops at B, complete or not. With all
        // three claimed it stays on C, which is then listed as claimed.
        while (EntryOf(me, *row)->bReward && !row->m_RefNextAchieve.expired())
            row = row->m_RefNextAchieve.lock();
        entries.push_back(EntryOf(me, *row));
    }
    return entries;
}

/// The reward for completing a whole day's or week's set. Its progress is in percent.
Shared<CAchieve> TotalOf(const Account& me, const CRefAchieveComplete& row) {
    const List<CAchieve> entries = EntriesOf(me, row.m_AchieveType);
    const int done = std::ranges::count(entries, true, &CAchieve::bComplete);
    // Starting from 1.0 keeps the division from dropping the fraction, and the result is rounded
    // up, so 1 of 3 gives 34 and 3 of 3 gives 100. The lower bound of 1 avoids a division by zero
    // and leaves an empty set at 0 percent.
    return Entry(me, row,
                 core::CeilToInt(1.0 * kPercent * done / std::max(1, core::Count(entries))),
                 kPercent);
}

Shared<CAchieve> TotalOf(const Account& me, Category category) {
    for (const auto& [id, row] : Table<CTableAchieveComplete>().dicAchieveComplete()) {
        if (row->m_AchieveType == category) return TotalOf(me, *row);
    }
    // A category without a row for its set gets a blank entry, so callers need no null check.
    return New<CAchieve>();
}

List<CAchieve> LastingEntries(const Account& me) {
    List<CAchieve> entries;
    for (const Category category : kLasting)
        std::ranges::copy(EntriesOf(me, category), back_inserter(entries));
    return entries;
}

template <Category Kind, typename Request, typename Reply>
void OnList(Account& me, const Request&, Reply& reply) {
    reply.listAchieve = EntriesOf(me, Kind);
    // Left out at compile time for other kinds, so their replies need no such field.
    if constexpr (Kind == Category::DAY) reply.AchieveDaily = TotalOf(me, Kind);
    if constexpr (Kind == Category::WEEK) reply.AchieveWeekly = TotalOf(me, Kind);
}

void OnLastingList(Account& me, const C_G_ACHIEVE_NORMAL_ENTER&, G_C_ACHIEVE_NORMAL_ENTER& reply) {
    reply.listAchieve = LastingEntries(me);
}

// Rows of both tables fit, since it uses only members that they have in common.
void Claim(Account& me, const auto& row, const CAchieve& entry, G_C_ACHIEVE_REWARD& reply) {
    Require(entry.bComplete, ErrorNum::NOT_ENOUGH_ACHIEVE);
    // Not EXIST_REWARD, which the client takes for a success and shows an empty gain for.
    Require(!entry.bReward, ErrorNum::INVALID_ACHIEVE);
    // Noted before the grant. If Grant refuses, the request's changes are undone and this mark
    // goes with them.
    TallyOf(me, row.m_AchieveType).claimed.push_back(row.m_nRefID);
    const Granted granted = Grant(me, row.m_nRewardType, row.m_nRefItemID, row.m_nItemCount);
    reply.bRewardType = static_cast<uint8_t>(row.m_nRewardType);
    reply.RewardCard = AsGain(*granted.card);
    reply.RewardItem = granted.item;
    reply.RewardGoods = granted.goods;
    reply.RewardCubeCard = granted.cube_cards;
}

void OnClaim(Account& me, const C_G_ACHIEVE_REWARD& request, G_C_ACHIEVE_REWARD& reply) {
    // Echoes the id in the reply and turns it back into the row id that Entry made it from.
    const int id = RowOfId(reply.AchieveIdx = request.AchieveIdx);
    // Sets are looked up first, so an id found here is never tried as a single achievement. The
    // two tables must not share ids.
    if (const auto total = Table<CTableAchieveComplete>().dicAchieveComplete().Get(id)) {
        reply.bDailyAndWeekly = true;
        Claim(me, *total, *TotalOf(me, *total), reply);
    } else {
        const auto& row =
            Required(Table<CTableAchieve>().dicAchieve().Get(id), ErrorNum::NOT_EXIST_ACHIEVE);
        Claim(me, row, *EntryOf(me, row), reply);
        // The next step takes the claimed one's place in the client. Deeds go on counting while a
        // reward waits, so it may be complete already.
        if (const auto next = row.m_RefNextAchieve.lock())
            reply.NextNormalAchieve = EntryOf(me, *next);
    }
    // Has to follow the claim, because a claimed reward no longer lights its badge.
    PushBadges(me);
}

void CountDeed(Account& me, Deed& deed) {
    // NONE stands for the lasting tally, which TallyOf returns for it by default. Naming the
    // lasting categories one by one would count the deed there several times.
    for (const Category category :
         {Category::DAY, Category::WEEK, Category::MONTH, Category::NONE}) {
        auto& deeds = TallyOf(me, category).deeds;
        // Grows the list to reach this kind and never shrinks it. A first deed of kind 7 makes it
        // eight long.
        deeds.resize(std::max<size_t>(deeds.size(), ToInt(deed.kind) + 1));
        deeds[ToInt(deed.kind)] += deed.count;
    }
}

void LightAchievementBadges(Account& me, Badges& badges) {
    const auto is_waiting = [](const auto& entry) { return entry->bComplete && !entry->bReward; };
    const auto any_waiting = [&](Category category) {
        // The set's own reward counts too, so a badge can stay lit after each single reward is
        // claimed.
        return std::ranges::any_of(EntriesOf(me, category), is_waiting) ||
               is_waiting(TotalOf(me, category));
    };
    badges.Set(NEW_NOTICE::ACHIEVE_DAY, any_waiting(Category::DAY));
    badges.Set(NEW_NOTICE::ACHIEVE_WEEK, any_waiting(Category::WEEK));
    badges.Set(NEW_NOTICE::ACHIEVE_MONTH, any_waiting(Category::MONTH));
    badges.Set(NEW_NOTICE::ACHIEVE_NORMAL, std::ranges::any_of(kLasting, any_waiting));
}

// No code here calls these functions by name. They are handed over when these objects are
// constructed at program start.
const GameHandlers kHandlers(
    OnList<Category::DAY, C_G_ACHIEVE_DAY_ENTER, G_C_ACHIEVE_DAY_ENTER>,
    OnList<Category::WEEK, C_G_ACHIEVE_WEEK_ENTER, G_C_ACHIEVE_WEEK_ENTER>,
    OnList<Category::MONTH, C_G_ACHIEVE_MONTH_ENTER, G_C_ACHIEVE_MONTH_ENTER>,
    OnList<Category::CONTINUE, C_G_ACHIEVE_CONTINUE_ENTER, G_C_ACHIEVE_CONTINUE_ENTER>,
    OnList<Category::NORMAL_BATTLE, C_G_ACHIEVE_NORMAL_BATTLE_ENTER,
           G_C_ACHIEVE_NORMAL_BATTLE_ENTER>,
    OnList<Category::NORMAL_UNIT, C_G_ACHIEVE_NORMAL_UNIT_ENTER, G_C_ACHIEVE_NORMAL_UNIT_ENTER>,
    OnList<Category::NORMAL_SOCIAL, C_G_ACHIEVE_NORMAL_SOCIAL_ENTER,
           G_C_ACHIEVE_NORMAL_SOCIAL_ENTER>,
    OnLastingList, OnClaim);
const Listener kOnDeed(CountDeed);
const Listener kOnBadges(LightAchievementBadges);

}  // namespace
}  // namespace sandbox
