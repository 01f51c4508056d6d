/*
 * Translates game values into the sprite names, tags and texts that the interface shows. Lookups
 * go through small tables or runs of consecutive text ids, and the helpers at the top settle
 * unknown values before the public functions pick a column. The fallbacks differ: an unknown grade
 * or role takes the first entry, an unknown league gets the first league's name but no picture,
 * and an unknown stat or mission gives an empty text. Stat and mission values come in as text;
 * where a number is needed and cannot be parsed, an error is logged and the result is empty.
 */
#include "ui/display_values.h"

#include <fmt/format.h>

#include "core/log.h"
#include "core/parse.h"
#include "core/text.h"
#include "data/client/leagues.h"
#include "net/define/economy_enums.h"
#include "net/define/social_enums.h"

namespace QD::UI {
namespace {

using NetDefine::STAGE_STAR_CONDITION;
using Stat = DiCardInfo::VALUE_TYPE;

// Enhancement counts from 0, so this is the eleventh step, shown as MAX.
constexpr int kLastEnhancement = 10;
constexpr int kFramedRanks = 3;
// The ids of the six role names must be consecutive, in the order of `kRoleSprites`, because
// `RoleIndex` is added to this one.
constexpr int kTextFirstRole = 200312;
constexpr int kTextFirstLeague = 200005;
constexpr int kTextNoCondition = 1000000001;
constexpr int kTextMember = 200310, kTextMaster = 200308, kTextSubmaster = 200360,
              kTextElder = 200361;

// The rows of `kLooks` fill these fields by position, so a change of their order has to be made in
// both places.
struct GradeLook {
    const char *name_tag, *cube_tag, *level_tag, *icon_frame, *card_frame, *list_frame;
    int name_text;
};

// The grade is the row number. One outside the table, such as 9, gets row 0, so callers can use
// the result without a check.
const GradeLook& LookOf(int grade) {
    static constexpr GradeLook kLooks[] = {
        {TC_FFFFFFFF, TC_DC6E0DFF, TC_C47CF7FF, IT_NormalCard, CD_Normal, "", 130073},  // Unknown
        {TC_FFFFFFFF, TC_DC6E0DFF, TC_F3F8FFFF, IT_NormalCard, CD_Normal, IC_BigNormal, 130073},
        {TC_0159E5FF, TC_EFEFEFFF, TC_5892EEFF, IT_RareCard, CD_Hero, IC_BigRare, 130074},
        {TC_7C43BDFF, TC_FFB830FF, TC_C47CF7FF, IT_EpicCard, CD_Epic, IC_BigEpic, 130075},
    };
    return kLooks[core::HasIndex(kLooks, grade) ? grade : 0];
}

constexpr const char* kRoleSprites[] = {IC_CardType_1, IC_CardType_2, IC_CardType_3,
                                        IC_CardType_4, IC_CardType_5, IC_CardType_6};

// Role values start at 1, table indexes at 0. A value without an entry becomes the first role, for
// the sprite and the name alike, so the two agree.
int RoleIndex(DiCardInfo::MOS_TYPE type) {
    const int index = static_cast<int>(type) - 1;
    return core::HasIndex(kRoleSprites, index) ? index : 0;
}

/// Every league of the league table has its name and its picture, however many the table holds.
bool IsLeague(int grade) { return CiLeagueContainer::Get(grade) != nullptr; }

struct MissionLook {
    STAGE_STAR_CONDITION condition;
    const char* icon;
    int text;
    // Marks a condition whose value holds a card and a count, separated by a comma, instead of a
    // single value.
    bool names_card = false;
};

// Searches by condition, so the order of the rows is free. Null means that the condition has no
// row; `NONE` does have one, with a text but no icon.
const MissionLook* FindMission(STAGE_STAR_CONDITION condition) {
    using enum STAGE_STAR_CONDITION;
    static constexpr MissionLook kMissions[] = {
        {NONE, "", kTextNoCondition},
        {CLEAR_OFFENSE_N_SEC_UNDER, IC_M_Time, 100000001},
        {CLEAR_DEFENSE_N_SEC_UNDER, IC_M_Time, 100000002},
        {DEAD_UNIT_COUNT_N_UNDER, IC_M_Unit, 100000003},
        {DEAD_UNIT_COUNT_N_OVER, IC_M_Unit, 100000004},
        {KILL_ENEMY_COUNT_N_UNDER, IC_M_Unit, 100000005},
        {KILL_ENEMY_COUNT_N_OVER, IC_M_Unit, 100000006},
        {TOTAL_SPAWN_N_UNDER, IC_M_Unit, 100000007},
        {TOTAL_SPAWN_N_OVER, IC_M_Unit, 100000008},
        {X_SPAWN_N_UNDER, IC_M_Unit, 100000009, true},
        {X_SPAWN_N_OVER, IC_M_Unit, 100000010, true},
        {WIN_N_SEC_UNDER, IC_M_Time, 100000011},
        {WIN_N_SEC_OVER, IC_M_Time, 100000012},
        {WIN_N_HP_UNDER, IC_M_HP, 100000013},
        {WIN_N_HP_OVER, IC_M_HP, 100000014},
        {TOTAL_USESKILL_N_UNDER, IC_M_Skill, 100000015},
        {TOTAL_USESKILL_N_OVER, IC_M_Skill, 100000016},
        {X_USESKILL_N_UNDER, IC_M_Skill, 100000017, true},
        {X_USESKILL_N_OVER, IC_M_Skill, 100000018, true},
        {QUEEN_UPGRADE_N_UNDER, IC_M_Queen, 100000019},
        {QUEEN_UPGRADE_N_OVER, IC_M_Queen, 100000020},
    };
    const auto found = std::ranges::find(kMissions, condition, &MissionLook::condition);
    // For an array the search returns a plain pointer, and the table is static, so the result
    // stays valid for the caller.
    return found == std::end(kMissions) ? nullptr : found;
}

std::string OneDecimal(float value) { return core::ToString(value, "F1"); }
std::string InSeconds(float value) { return SB::Make("{0:F1}sec", value); }

// The first bound that the speed reaches wins, so the bounds must stay in descending order. A
// speed of 8 misses 12 and 10 and takes the text for 7; anything below 5 takes the slowest.
std::string SpeedWord(float speed) {
    static constexpr std::pair<float, int> kFromSpeed[] = {
        {12, 200205}, {10, 200206}, {7, 200207}, {5, 200208}};
    constexpr int kTextSlowest = 200209;
    for (const auto& [least, text] : kFromSpeed) {
        if (speed >= least) return CiTextContainer::Get(text);
    }
    return CiTextContainer::Get(kTextSlowest);
}

std::string TargetWord(int attack_type) {
    constexpr int kTextGround = 200211, kTextAir = 200210, kTextBoth = 200212;
    if (attack_type == MoveType::Land) return CiTextContainer::Get(kTextGround);
    if (attack_type == MoveType::Air) return CiTextContainer::Get(kTextAir);
    return attack_type == MoveType::Both ? CiTextContainer::Get(kTextBoth) : "";
}

// The parameter type of `show` decides how the text is parsed: `SpeedWord` makes it a float,
// `TargetWord` an int.
template <typename Number>
std::string ShowNumber(const std::string& value, std::string (*show)(Number)) {
    if (const auto number = core::TryParse<Number>(value)) return show(*number);
    core::LogError("[Error] : the card stat \"{}\" is not a number", value);
    return {};
}

// Relies on the order of the enumeration: the stats from `ATK` to `ATTACKTYPE` are the ones that
// the text tables cover.
bool IsStat(Stat stat) { return stat >= Stat::ATK && stat <= Stat::ATTACKTYPE; }

}  // namespace

std::string GetColorTagByCardGrade(int grade) { return LookOf(grade).name_tag; }
std::string GetCubeColorTag(int grade) { return LookOf(grade).cube_tag; }
std::string GetSpriteNameByCardGrade(int grade) { return LookOf(grade).icon_frame; }
std::string GetSpriteNameByCardGradeL(int grade) { return LookOf(grade).card_frame; }
std::string GetBigSpriteNameByCardGrade(int grade) { return LookOf(grade).list_frame; }

std::string GetNameByCardGrade(int grade) {
    return SB::Make("{0}{1}[-]", LookOf(grade).name_tag,
                    CiTextContainer::Get(LookOf(grade).name_text));
}

std::string GetLevelByCardEnhacne(int grade, int enhance) {
    const char* tag = LookOf(grade).level_tag;
    // Levels are shown counting from 1: an enhancement of 0 reads Lv1, one of 9 reads Lv10.
    return enhance == kLastEnhancement ? SB::Make("{0}{1}", tag, "MAX")
                                       : SB::Make("{0}Lv{1}", tag, enhance + 1);
}

std::string GetSpriteNameByCardType(DiCardInfo::MOS_TYPE type) {
    return kRoleSprites[RoleIndex(type)];
}

std::string GetNameByCardType(DiCardInfo::MOS_TYPE type) {
    return CiTextContainer::Get(kTextFirstRole + RoleIndex(type));
}

// Both tables hold 14 texts, one for each stat in the order of the enumeration, so a stat inserted
// there needs an entry at the same place in both. Cards of any type but `UNIT` use the skill
// texts.
std::string ConvertStatTypeName(DiCardInfo::CARD_TYPE cardType, Stat valueType) {
    // By stat, from `ATK` on.
    static constexpr int kUnitTexts[] = {130042, 200222, 130053, 130041, 130042, 200220, 130043,
                                         130044, 130045, 130046, 130047, 130048, 130049, 130050};
    static constexpr int kSkillTexts[] = {130042, 130059, 200339, 130060, 130057, 200340, 200341,
                                          130055, 130052, 130054, 130053, 130048, 130049, 130050};
    if (!IsStat(valueType)) return {};
    const int* texts = cardType == DiCardInfo::CARD_TYPE::UNIT ? kUnitTexts : kSkillTexts;
    // The distance from `ATK` is the index: the stat right after it has index 1, which is 200222
    // for a unit.
    return CiTextContainer::Get(texts[static_cast<int>(valueType) - static_cast<int>(Stat::ATK)]);
}

// Speed and attack type become words whatever the card type; the other formats depend on it. A
// unit's cooldown of "2" becomes "2.0sec", while a stat without a format of its own is returned as
// it came, without being parsed.
std::string ConvertStatValue(DiCardInfo::CARD_TYPE cardType, Stat valueType,
                             const std::string& value) {
    if (!IsStat(valueType)) return {};
    if (valueType == Stat::MOVSPD) return ShowNumber(value, SpeedWord);
    if (valueType == Stat::ATTACKTYPE) return ShowNumber(value, TargetWord);
    if (cardType == DiCardInfo::CARD_TYPE::UNIT) {
        if (valueType == Stat::COOLDOWN_UNIT) return ShowNumber(value, InSeconds);
        if (valueType == Stat::ATKSPD || valueType == Stat::DPS)
            return ShowNumber(value, OneDecimal);
    } else if (valueType == Stat::DURATION || valueType == Stat::COOLDOWN_SKILL) {
        return ShowNumber(value, InSeconds);
    }
    return value;
}

std::string GetLeagueSpriteName(int leaguegrade) {
    // League 3 gives "planet_03".
    return IsLeague(leaguegrade) ? fmt::format("planet_{:02}", leaguegrade) : "";
}

int GetLeagueNameID(int leaguegrade) {
    // Leagues count from 1, so league 1 has the first id and league 3 has 200007.
    return kTextFirstLeague + (IsLeague(leaguegrade) ? leaguegrade - 1 : 0);
}

std::string GetLeagueName(int leaguegrade) {
    return CiTextContainer::Get(GetLeagueNameID(leaguegrade));
}

std::string GetSpriteNameByMissionType(STAGE_STAR_CONDITION condition) {
    const MissionLook* mission = FindMission(condition);
    return mission ? mission->icon : "";
}

std::string GetMissionExplain(STAGE_STAR_CONDITION condition, const std::string& value) {
    const MissionLook* mission = FindMission(condition);
    if (!mission) return {};
    // The text of `NONE` is made without the value.
    if (condition == STAGE_STAR_CONDITION::NONE) return SB::Make(mission->text);
    if (!mission->names_card) return SB::Make(mission->text, value);

    const std::vector<std::string> parts = core::Split(value, ",");
    const std::optional<int> card = core::TryParse<int>(parts.front());
    // The card's number is itself the id of its name text. With "1201,3", the mission text
    // receives text 1201 and "3"; parts after the second are ignored.
    if (card && parts.size() > 1)
        return SB::Make(mission->text, CiTextContainer::Get(*card), parts[1]);
    core::LogError("[Error] : the star condition \"{}\" is not a card and a count", value);
    return {};
}

std::string GetGoodsSprite(int refid) {
    if (refid == NetDefine::GOODS_TYPE::GOLD) return CURRENCY_Gold;
    // Goods other than these two have no sprite here and give an empty name.
    return refid == NetDefine::GOODS_TYPE::DIA ? CURRENCY_Cash : "";
}

std::string ClanText(const std::string& clan_name) {
    constexpr int kTextNoClan = 200075;
    return clan_name.empty() ? CiTextContainer::Get(kTextNoClan) : clan_name;
}

std::string GetClanPositionName(int position) {
    // Any number may be passed in; one that matches no case below ends at text 0.
    switch (static_cast<NetDefine::USER_CLAN_STATE>(position)) {
        using enum NetDefine::USER_CLAN_STATE;
        case MEMBER: return CiTextContainer::Get(kTextMember);
        case MASTER: return CiTextContainer::Get(kTextMaster);
        case SUBMASTER: return CiTextContainer::Get(kTextSubmaster);
        case ELDER: return CiTextContainer::Get(kTextElder);
        default: return CiTextContainer::Get(0);
    }
}

std::string GetSpriteNameByRanking(int rank) {
    // Ranks count from 0: 0, 1 and 2 share one frame, and from 3 on there is none.
    return rank >= 0 && rank < kFramedRanks ? IC_RankFrame_01 : "";
}

std::string GetSpriteNamebyClan() { return IC_EmptyClan; }

}  // namespace QD::UI
