/*
 * Follows a stage's star conditions and draws how each one stands. StarConditionOfStage reads a
 * condition and its value from the current stage, SetData parses the limit out of it, and Draw
 * compares that limit with CurrentValue to choose colour and text. Refresh draws the state during
 * play, and Result draws the verdict with the winner taken into account. The intro popup uses the
 * same items but fills them through SetIntroData, which does no counting.
 */
#include "battle_hud/mission_tracker.h"

#include "app/sound_manager.h"
#include "battle_client/battle_info.h"
#include "battle_client/head_quarter.h"
#include "core/parse.h"
#include "core/text.h"
#include "data/client/info_records.h"
#include "data/client/stage_records.h"
#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"
#include "ui/time_texts.h"

using Condition = IH_Mission::Condition;

namespace {

constexpr engine::Color kOpen = QD::UI::MC_223_237_255, kAchieved = QD::UI::MC_0_240_255,
                        kFailed = QD::UI::MC_121_143_173;
constexpr int kAttackStage = 10;
constexpr int kTextAttack = 200343, kTextDefend = 200344;
constexpr float kCountdownFrom = 3;

enum class Kind { Unknown, Time, AtMost, AtLeast, LifeUnder, LifeOver };

Kind KindOf(Condition condition) {
    switch (condition) {
        using enum NetDefine::STAGE_STAR_CONDITION;
        case CLEAR_OFFENSE_N_SEC_UNDER:
        case CLEAR_DEFENSE_N_SEC_UNDER: return Kind::Time;
        case WIN_N_HP_UNDER: return Kind::LifeUnder;
        case WIN_N_HP_OVER: return Kind::LifeOver;
        case NONE: return Kind::Unknown;
        default: break;
    }
    // Conditions are cast from the stage's plain numbers, so one may have no name in the enum. It
    // counts as unknown and is not sorted by its parity.
    if (EnumName(condition).empty()) return Kind::Unknown;
    // The others come in pairs, of which the lower limit has the odd number.
    return ToInt(condition) % 2 ? Kind::AtLeast : Kind::AtMost;
}

// Four conditions name a card before their limit, so names_card serves as the index of the part to
// read: "12,4" gives 4 for those, and "60" gives 60 for the others. A missing part or one that is
// no number gives nullopt.
std::optional<int> LimitIn(Condition condition, const std::string& value) {
    using enum NetDefine::STAGE_STAR_CONDITION;
    const bool names_card = condition == X_SPAWN_N_UNDER || condition == X_SPAWN_N_OVER ||
                            condition == X_USESKILL_N_UNDER || condition == X_USESKILL_N_OVER;
    const std::vector<std::string> parts = core::Split(value, ",");
    return core::HasIndex(parts, +names_card) ? core::TryParse<int>(parts[names_card])
                                              : std::nullopt;
}

}  // namespace

std::pair<Condition, std::string> StarConditionOfStage(int index) {
    const auto& stage = BiBattleInfo::curStage;
    // The type and the value come from separate lists, and both must reach the index.
    if (!stage || !core::HasIndex(stage->starTypes, index) ||
        !core::HasIndex(stage->starValues, index))
        return {Condition::NONE, ""};
    return {static_cast<Condition>(stage->starTypes[index]), stage->starValues[index]};
}

void IH_Mission::Describe(engine::Schema<IH_Mission>& schema) {
    FIELDS(sp_Icon, lb_Current, lb_Explain);
}
REGISTER_COMPONENT(IH_Mission);

void IH_Mission::SetData(Condition condition, const std::string& value) {
    const std::optional<int> limit = LimitIn(condition, value);
    // Without a readable limit the whole condition becomes NONE, so Draw does not judge it against
    // a limit of 0.
    MissionType = limit ? condition : Condition::NONE;
    InitValue = limit.value_or(0);
    sp_Icon->SetName(QD::UI::GetSpriteNameByMissionType(MissionType));
    lb_Explain->SetText(QD::UI::GetMissionExplain(MissionType, value));
    Reset();
}

// Rounds up, so a fraction still counts as a whole: 0.2 becomes 1 and not 0.
void IH_Mission::SetCurrentData(float value) { CurrentValue = core::CeilToInt(value); }

// The battle counts the Queen's health, and reports it first once play has begun; until then it is
// what she starts with, and not nothing.
void IH_Mission::Reset() {
    const Kind kind = KindOf(MissionType);
    const auto own = BiBattleInfo::FindHQ(BiBattleInfo::GetMyTeamIndex());
    const bool counts_life = kind == Kind::LifeUnder || kind == Kind::LifeOver;
    CurrentValue = counts_life && own ? own->GetQueenLife() : 0;
    Refresh();
}

void IH_Mission::ShowExplain(bool value) {
    lb_Current->object().SetActive(!value);
    lb_Explain->object().SetActive(value);
}

// The winner matters for the Time conditions, which Draw does not grant after a defeat.
void IH_Mission::Result(uint8_t winTeam) { Draw(true, winTeam == BiBattleInfo::GetMyTeamIndex()); }

// Brings CurrentValue up to date if it counts seconds, then picks the colour and last the text.
// The limit itself satisfies the condition in both directions.
void IH_Mission::Draw(bool final, bool won) {
    const Kind kind = KindOf(MissionType);
    const float elapsed = BiBattleInfo::BattleElapsedTime;
    // The battle reports times in milliseconds and only now and then, so the clock is read instead.
    const bool counts_seconds = kind == Kind::Time || MissionType == Condition::WIN_N_SEC_UNDER ||
                                MissionType == Condition::WIN_N_SEC_OVER;
    // Rounded up, so a limit of 60 seconds holds at 60.0 but is exceeded at 60.1, which becomes
    // 61.
    if (counts_seconds) CurrentValue = core::CeilToInt(elapsed);

    const bool counts_up = kind == Kind::AtLeast || kind == Kind::LifeOver;
    const bool holds = kind != Kind::Unknown &&
                       (counts_up ? CurrentValue >= InitValue : CurrentValue <= InitValue);
    // During play, a goal can only become achieved and a limit only failed.
    const bool is_goal = kind == Kind::AtLeast || kind == Kind::LifeUnder;
    // "At least 3" is open at 2 and achieved at 3, while "at most 3" is open at 3 and failed at 4.
    // An unknown condition never holds and is no goal, so it has the failed colour from the start.
    engine::Color color = is_goal ? (holds ? kAchieved : kOpen) : (holds ? kOpen : kFailed);
    // At the end nothing stays open: what holds is achieved and the rest has failed.
    if (final) color = holds && (won || kind != Kind::Time) ? kAchieved : kFailed;
    for (toolkit::Widget* widget :
         std::initializer_list<toolkit::Widget*>{&*sp_Icon, &*lb_Current, &*lb_Explain})
        widget->SetColor(color);

    if (kind == Kind::Unknown) return lb_Current->SetText("");
    if (kind == Kind::Time) {
        const auto left = core::TimeSpan::FromSeconds(std::max(InitValue - elapsed, 0.f));
        return lb_Current->SetText(QD::UI::MinutesAndSeconds(left));
    }
    // Lower limits show the count so far and upper ones what is left: "at most 5" with 3 used
    // shows 2, and with 7 used it shows 0. The subtraction is done in 64 bits so that extreme
    // values cannot overflow.
    lb_Current->SetText(core::ToString(
        counts_up ? CurrentValue : std::max<int64_t>(int64_t{InitValue} - CurrentValue, 0)));
}

void IH_Mission::SetIntroData(Condition condition, const std::string& value, int missionnum) {
    const bool first = missionnum == 0;
    sp_Icon->SetName(QD::UI::GetSpriteNameByMissionType(condition));
    sp_Icon->SetColor(first ? kOpen : kFailed);
    lb_Current->SetColor(kOpen);
    lb_Explain->SetColor({});
    // The text's colour comes from the tag put in front of it, bright for the first mission and
    // grey for the others.
    lb_Explain->SetText((first ? QD::UI::TC_FFFFFFFF : QD::UI::TC_6E809AFF) +
                        QD::UI::GetMissionExplain(condition, value));
}

void DH_Mission::Describe(engine::Schema<DH_Mission>& schema) {
    FIELDS(lb_Time, lb_Chapter, lb_Stage, lb_Type, Missions);
}
REGISTER_COMPONENT(DH_Mission);

void DH_Mission::SetData() {
    // Starts the countdown afresh, so that UpdateTime sees the first whole second as a change.
    currentSec = 0;
    const auto& stage = BiBattleInfo::curStage;
    if (!stage || !BiBattleInfo::curChapter) return;
    const auto chapter = CiContainer<DiInfo>::Get(BiBattleInfo::curChapter->refID);
    lb_Chapter->SetTextId(chapter ? chapter->explainID : 0);
    lb_Stage->SetTextId(stage->explainIdx);
    lb_Type->SetTextId(stage->clearType == kAttackStage ? kTextAttack : kTextDefend);
    // A row beyond the stage's conditions receives NONE and an empty value.
    for (int i = 0; i < core::Count(Missions); ++i) {
        const auto [condition, value] = StarConditionOfStage(i);
        Missions[i]->SetIntroData(condition, value, i);
    }
}

void DH_Mission::UpdateTime(float seconds) {
    // Clamped to 0 to 3 and cut to whole seconds: 5.0 gives 3, 2.9 gives 2 and 0.9 gives 0.
    const int whole = core::Truncate(std::clamp(seconds, 0.f, kCountdownFrom));
    // The label and the tick follow a change of the whole second, so frequent calls do not repeat
    // the sound.
    if (std::exchange(currentSec, whole) == whole) return;
    lb_Time->SetText(core::ToString(whole));
    CiSoundMgr::PlayOneShot(CiSoundMgr::kTimer);
}
