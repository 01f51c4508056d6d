/*
 * Checks the functions that turn numbers from tables and messages into the words, colours and
 * sprite names shown to the player. They are called directly, with no world or window, over
 * English texts and whatever records a test adds to the shared containers. Unknown input must give
 * a default or an empty string.
 */
#include "ui/display_values.h"

#include <gmock/gmock.h>

#include "core/log.h"
#include "data/client/leagues.h"
#include "tests/ui/texts.h"
#include "ui/time_texts.h"

namespace {

using namespace QD::UI;
using core::TimeSpan;
using Card = DiCardInfo::CARD_TYPE;
using Stat = DiCardInfo::VALUE_TYPE;
using Condition = NetDefine::STAGE_STAR_CONDITION;

class Vocabulary : public testing::Test {
protected:
    Vocabulary() { LoadTexts(kEnglish); }
};

TEST_F(Vocabulary, UnknownGradesAndLeaguesTakeTheDefault) {
    EXPECT_EQ(GetNameByCardGrade(3), "[BA35DCFF]Epic[-]");
    EXPECT_EQ(GetNameByCardGrade(0), "[FFFFFFFF]Normal[-]");
    // Levels count from zero: 0 is worded as Lv1, and 10 as MAX.
    EXPECT_EQ(GetLevelByCardEnhacne(2, 10), "[5892EEFF]MAX");
    EXPECT_EQ(GetLevelByCardEnhacne(7, 0), "[C47CF7FF]Lv1");
    EXPECT_EQ(GetBigSpriteNameByCardGrade(-1), "");
    EXPECT_EQ(GetSpriteNameByCardType(DiCardInfo::MOS_TYPE::NONE), "icon_card_info_01");
    EXPECT_EQ(GetNameByCardType(DiCardInfo::MOS_TYPE::SPECIAL), "Special");
}

// The leagues are those of the league table, an eighth as well, each with its own name and picture;
// a grade that the table lacks shows no picture and the first league's name.
TEST_F(Vocabulary, LeaguesAreThoseOfTheTable) {
    // The container is shared by the whole program, so it is emptied before the eight leagues go
    // in and again at the end.
    CiLeagueContainer::Clear();
    for (int grade = 1; grade <= 8; ++grade) {
        auto league = std::make_shared<DiLeague>();
        league->refID = grade;
        CiLeagueContainer::Add(league);
    }
    CiTextContainer::Add(200012, "Comet League");
    EXPECT_EQ(GetLeagueName(1), "Dust League");
    EXPECT_EQ(GetLeagueName(7), "Crown League");
    EXPECT_EQ(GetLeagueName(8), "Comet League");
    EXPECT_EQ(GetLeagueSpriteName(7), "planet_07");
    EXPECT_EQ(GetLeagueSpriteName(8), "planet_08");
    // Values just outside both ends of the table, and a negative one.
    for (const int unknown : {0, 9, -1}) {
        EXPECT_EQ(GetLeagueName(unknown), "Dust League") << unknown;
        EXPECT_EQ(GetLeagueSpriteName(unknown), "") << unknown;
    }
    CiLeagueContainer::Clear();
}

TEST_F(Vocabulary, SpansAreWordedByTheirLargestUnit) {
    // At most two units are shown: 27 h 20 min becomes one day and three hours, and the minutes
    // are dropped. A span below zero reads as zero. Under a minute the two "ago" wordings differ,
    // and for someone online the span is ignored.
    EXPECT_EQ(GetRemainTimeMsg(TimeSpan::FromMinutes(27 * 60 + 20)), "1d 3h");
    EXPECT_EQ(GetRemainTimeMsg(TimeSpan::FromSeconds(61)), "1m 1s");
    EXPECT_EQ(GetRemainTimeMsg(TimeSpan::FromSeconds(-5)), "0s");
    EXPECT_EQ(GetAgoTimeMsg(TimeSpan::FromSeconds(10)), "< 1m");
    EXPECT_EQ(GetConnectMsg(false, TimeSpan::FromSeconds(10)), "0m ago");
    EXPECT_EQ(GetConnectMsg(false, TimeSpan::FromHours(53)), "2d 5h ago");
    EXPECT_EQ(GetConnectMsg(true, TimeSpan::FromHours(53)), "Online");
}

TEST_F(Vocabulary, OneStatNumberMeansDifferentThingsOnUnitsAndSkills) {
    EXPECT_EQ(ConvertStatTypeName(Card::UNIT, Stat::SIGHT), "Sight");
    EXPECT_EQ(ConvertStatTypeName(Card::SKILL, Stat::SIGHT), "Cooldown");
    // The same stat passes through unchanged for a unit, but becomes seconds with one decimal for
    // a skill. A number that names no stat gives an empty string.
    EXPECT_EQ(ConvertStatValue(Card::UNIT, Stat::SIGHT, "12"), "12");
    EXPECT_EQ(ConvertStatValue(Card::SKILL, Stat::SIGHT, "12"), "12.0sec");
    EXPECT_EQ(ConvertStatValue(Card::UNIT, Stat::MOVSPD, "10"), "Fast");
    EXPECT_EQ(ConvertStatValue(Card::UNIT, Stat::ATTACKTYPE, "2"), "Air");
    EXPECT_EQ(ConvertStatValue(Card::UNIT, static_cast<Stat>(19), "2"), "");
}

TEST_F(Vocabulary, MalformedTableValuesAreLoggedAndLeftOut) {
    core::LogCapture log;
    CiTextContainer::Add(1001, "Lancer");
    // The condition's value is a text id and a count, parted by a comma. Without the count, or
    // with a word in place of a number, the result is empty and one error is logged; the total of
    // two shows that the valid call logs none.
    EXPECT_EQ(GetMissionExplain(Condition::X_SPAWN_N_UNDER, "1001,3"),
              "Deploy Lancer at most 3 times");
    EXPECT_EQ(GetMissionExplain(Condition::X_SPAWN_N_UNDER, "1001"), "");
    EXPECT_EQ(ConvertStatValue(Card::UNIT, Stat::DPS, "many"), "");
    EXPECT_EQ(log.Errors().size(), 2u);
}

}  // namespace
