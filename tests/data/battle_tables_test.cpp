/*
 * Reads small hand-written sheets into the battle server's tables and checks the rows, links and
 * answers that come out. Text goes through a table's GiveMeBytes with a work budget open, and
 * tables that refer to others are then joined by MakeTablePointer before their links are followed.
 * Bad cells throw a ParseError that names the place, whereas a missing link is logged and the
 * other rows stay usable. The map test reads its own line format through the same kind of call.
 */
#include <gmock/gmock.h>

#include "data/card/card_tables.h"
#include "data/item/older_item_tables.h"
#include "data/progression/enhance_table.h"
#include "data/progression/level_table.h"
#include "data/progression/queen_upgrade_table.h"
#include "data/stage/stage_table.h"
#include "data/table_pack.h"

namespace {

using namespace BattleServer;
using namespace PVPServer;
using namespace std::string_view_literals;
using NetDefine::TEAM;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Reads a sheet in the budget of the table pack, whose load reads every sheet.
template <typename Table>
Table Read(std::string_view text, std::string_view sheet) {
    // The budget must be a named local: it stays open until the function returns, and so covers
    // the whole read.
    const core::WorkBudget work("the table pack", kTablePackWork);
    Table table;
    table.GiveMeBytes(core::AsBytes(text), sheet);
    return table;
}

TEST(TableLoaderTest, ReadsExactlyTheNamedSheetsAndWholeRecords) {
    const auto table = Read<CTableCardEx>(
        "\xEF\xBB\xBFUnit,refID,UnitID,UnitID@@@@,1,0,10@@,2,20@@,3,0,30,&&UnitInfo,refID,UnitID@@,"
        "4,0&&"
        "\nUnit,refID,UnitID@@,5,0&&Unit,UnitID,refID@@,60, 6 &&",
        "Unit");
    // Row 6 comes from a second sheet named Unit whose columns are swapped, so cells are matched
    // by the header's names and blanks around a number are dropped. Sheets called UnitInfo, or
    // Unit after a line break, do not match the name asked for.
    EXPECT_THAT(table.dicCardEx().Keys(), ElementsAre(1, 6));
    EXPECT_EQ(table.Find(1)->m_nUnitID, 10);

    std::string wide = "\xFF\xFE";
    // Each ASCII letter followed by a zero byte is its UTF-16 little-endian form, which the FF FE
    // mark announces. The view literal leaves out the terminating null that looping over a plain
    // array would include.
    for (const char letter : "Unit,refID,UnitID@@,7,8"sv) wide += {letter, '\0'};
    // Asking for "All" takes in the sheet here although its name is Unit.
    EXPECT_TRUE(Read<CTableCardEx>(wide, "All").Find(7));
}

TEST(TableLoaderTest, ABadRowIsNamedAndKeepsTheRowsBeforeIt) {
    // The rows are a bad number, a repeated id, and a second sheet whose header lacks a needed
    // column. Row 3 follows each of them and is not reached, so the table ends up with row 1
    // alone.
    for (const auto& [rows, reason] : {std::pair{",2,x", "sheet Unit, row 2: column UnitID"},
                                       {",1,2", "id 1 occurs twice"},
                                       {"&&Unit,refID@@,2", "UnitID is missing"}}) {
        const core::LogCapture log;
        const core::WorkBudget work("the table pack", kTablePackWork);
        CTableCardEx table;
        const std::string text = std::string("Unit,refID,UnitID@@,1,1@@") + rows + "@@,3,3";
        EXPECT_THAT([&] { table.GiveMeBytes(core::AsBytes(text), "Unit"); },
                    ThrowsMessage<core::ParseError>(HasSubstr(reason)));
        EXPECT_THAT(table.dicCardEx().Keys(), ElementsAre(1));
    }
}

TEST(TableRowTest, AnUnsigned16BitEnumerationRefusesWhatDoesNotFit) {
    const std::string column = "moveType";
    for (const auto& [text, value] : {std::pair{"0", 0}, {"65535", 65535}, {" 3 ", 3}}) {
        // The cell's result converts to the enumeration it is assigned to. 65535 has to survive
        // this and not turn into -1.
        const NetDefine::MOVE_TYPE read = TableCell(column, text).Unsigned16();
        EXPECT_EQ(ToInt(read), value);
    }
    // Cutting 70000 down to 16 bits would give 4464, a value that looks valid, so the range is
    // checked before narrowing. An empty cell is refused too and not read as zero.
    for (const char* text : {"-1", "65536", "70000", "x", ""}) {
        EXPECT_THAT([&] { TableCell(column, text).Unsigned16(); },
                    ThrowsMessage<core::ParseError>(HasSubstr("column moveType")))
            << text;
    }
}

TEST(CardTableTest, ReadsASkillsBuffsByPosition) {
    const std::string start =
        "Skill,refID,equipCost,useCost,useCostAdd,useCooldown,activeType,useMethod,useArea,Grade,"
        "enchantType,projName,"
        "duration,needGrade,Availability,teamType,attackType,targetUnitType,effectIDs,effectValues,"
        "buffFunction,"
        "valueType,buffValue@@,1,0,0,0,0,1|2.5|x,2|8,0,0,0,Nothing,0,0,0,0,0,258,1,0,0|5,";
    // The row above stops before its last two cells, which are added here. Functions 0|5, types
    // 0|1 and values 0|30 pair up by position into (0, 0, 0) and (5, 1, 30).
    auto table = Read<CTableSkill>(start + "0|1,0|30", "Skill");
    const CTableProjectile no_projectiles;
    table.MakeTablePointer(&no_projectiles);
    const CRefSkill& skill = *table.Find(1);
    EXPECT_EQ(skill.GetBuffDemageValue(), 30);
    EXPECT_EQ(skill.GetBuffHPValue(), 0);
    // The cell is 1|2.5|x: the second part is the value, and the unreadable third part does no
    // harm.
    EXPECT_EQ(skill.m_fActiveValue, 2.5f);
    EXPECT_EQ(skill.m_TargetUnitType, NetDefine::UNIT_TYPE::UNIT);
    EXPECT_TRUE(skill.m_Projectile->IsEmpty());
    // One value type against two functions leaves the second buff without a type, so the row is
    // refused.
    EXPECT_THROW(Read<CTableSkill>(start + "0,0|30", "Skill"), core::ParseError);
}

TEST(ProjectileTableTest, ReadsPartsAndLaysOutBoxes) {
    const std::string header =
        "_ProjName|ID|Parent|FireTo|Targeting|ContAtk|LinkTo|ColType|ColStretch|ColPos|ColRot|"
        "ColScl|DmgFrom|DmgTo|HitCount|HitDelay\r\n";
    const std::string rest = "|-1|u|d|1|o|b|s|0,1,5|0,90,0|3,1,4|100|50|2|0.5";
    const auto table =
        Read<CTableProjectile>(header + "Tail|1" + rest + "@Beam|0" + rest + "@\r\n", "");
    const CProjectileUnit& root = *table.GetRefPrjectile("Beam")->GetFirstProj();
    // The letters in the third and fourth cells after the id select these: u for the unit and d
    // for DEAD_NEXT.
    EXPECT_EQ(root.m_FireTo, CProjectileUnit::FIRE_TO::UNIT);
    EXPECT_EQ(root.m_Targeting, CProjectileUnit::TARGETING::DEAD_NEXT);
    EXPECT_EQ(root.box_HalfWidth, 1.5f);
    // The box is 3 wide and 4 long, centred on (0, 1, 5). Turned 90 degrees about the vertical,
    // its length lies along x, so its near end is half of 4 before the centre, at x = -2.
    EXPECT_LT(CVector3::Distance(root.box_From, {-2, 1, 5}), 1e-5);
    EXPECT_THROW(Read<CTableProjectile>(header + "Tail|1" + rest, ""), core::ParseError);
    EXPECT_THROW(Read<CTableProjectile>(header + "Beam|0" + rest + "|9", ""), core::ParseError);
}

TEST(OlderItemTableTest, OnlyATwoAllowsBuyingOrSelling) {
    const auto table = Read<CTableItem_NotUse>(
        "Item,refID,type,Purchase,Repurchase,Sell,Money_Kind,Buy_Price,Repurchase_Money,"
        "Repurchase_Price,Provide_Item,Provide_Quantity1,ExplainIndex,Sell_Location,Time_Limit,"
        "Repurchase_Limit,Provide_Item1,Provide_Item2,Provide_Quantity2,Provide_Item3,"
        "Provide_Quantity3,Additional_Item,Additional_Quantity"
        "@@,7,1,2,1,1,1,100,2,5,14000,30,0,0,0,0,0,0,0,0,0,0,0"
        "@@,8,3,1,2,2,1,100,2,5,14000,30,0,0,0,0,0,0,0,0,0,0,0",
        "All");
    using enum NetDefine::MONEY_KIND;
    // The price comes back through two output arguments, which start as NONE and 0. Those values
    // remain when the purchase is not allowed.
    const auto price = [&](int id, bool again) {
        std::pair<NetDefine::MONEY_KIND, int> found;
        table.GetBuyPrice(id, again, found.first, found.second);
        return found;
    };
    EXPECT_EQ(price(7, false), std::pair(GOLD, 100));
    EXPECT_EQ(price(7, true), std::pair(NONE, 0));
    EXPECT_EQ(price(8, false), std::pair(NONE, 0));
    // Item 8 has 1 under Purchase and 2 under Repurchase, so only buying again has a price, taken
    // from the repurchase columns: money kind 2, amount 5.
    EXPECT_EQ(price(8, true), std::pair(DIA, 5));

    int goods = 0, amount = 0;
    EXPECT_FALSE(table.GetSellPrice(7, goods, amount));
    EXPECT_TRUE(table.GetSellPrice(8, goods, amount));
    // What a sale yields is read from Provide_Item and Provide_Quantity1, not from the price
    // columns.
    EXPECT_EQ(std::pair(goods, amount), std::pair(14000, 30));
    EXPECT_EQ(table.GetAutoGameTicket(), table.Find(8));
}

/// Reads a map in the budget of the table pack, which gives each stage its map.
void ReadMap(CRefMap& map, std::string_view text) {
    const core::WorkBudget work("the table pack", kTablePackWork);
    map.GiveMeBytes(core::AsBytes(text));
}

TEST(MapTest, AnswersAreaQueries) {
    CRefMap map;
    ReadMap(
        map,
        "\r\n0,0,-47|1,2,47|\r\n\r\n10|l|0|-40|26|\r100|r|0|5,5|3,1\n100|c|1|5,5|2\n101|s|0|?|?\n");
    // The first position line lists blue's headquarters and then red's, so blue's enemy stands at
    // the second. The text mixes all three kinds of line ending, each of which ends a line.
    EXPECT_EQ(map.GetEnemyHQPos(TEAM::BLUE), CVector3(1, 2, 47));
    EXPECT_TRUE(map.IsIn(TEAM::BLUE, 10, {13, 9, 9}));
    // Blue's rectangle is centred on (5, 5) and measures 3 by 1, so it spans x 3.5 to 6.5 and z
    // 4.5 to 5.5. This point is its corner, which counts as inside, and the height of 9 is
    // ignored.
    EXPECT_TRUE(map.IsIn(TEAM::BLUE, 100, {6.5f, 9, 5.5f}));
    EXPECT_FALSE(map.IsIn(TEAM::BLUE, 100, {5, 0, 5.6f}));
    EXPECT_TRUE(map.IsIn(TEAM::RED, 100, {7, 0, 5}));
    // Red's area of the same number is a circle of radius 2, and here height does count: the point
    // is right above the centre but 3 away.
    EXPECT_FALSE(map.IsIn(TEAM::RED, 100, {5, 3, 5}));

    core::Random random(1);
    CVector3 point;
    std::set<float> xs;
    // The loop also stops at the first failed draw, which would leave the set short. Fifty draws
    // from a fixed seed are enough to meet both possible x values.
    for (int draw = 0; draw < 50 && map.GetRandomSpawnPos(random, TEAM::BLUE, 100, point); ++draw)
        xs.insert(point.x);
    EXPECT_THAT(xs, ElementsAre(4, 5));
    EXPECT_FALSE(map.GetRandomSpawnPos(random, TEAM::BLUE, 101, point));
    EXPECT_FALSE(map.GetDefaultSpawnPos(TEAM::RED, point));
    EXPECT_THROW(ReadMap(map, "\n0,0,0|0,0,0\n\n10|l|0|-40\n"), core::ParseError);
}

TEST(StageTableTest, LinksChaptersToTheirStages) {
    const core::LogCapture log;
    const auto stages = Read<CTablePVEStage>(
        "One,refID,nameID,clearCond,starCond,starValue,aiID,mapName,cost@@,12,0,20|180,60|30,1001##"
        "5|30,A,Stage_05,1@@,11,0,10|9,0,0,A,Stage_01,1",
        "All");
    auto chapters = Read<CTablePVEChapter>("C,refID,sheetID,aiName@@,2,Missing,A@@,1,One,A", "All");
    chapters.MakeTablePointer(&stages);
    EXPECT_THAT(log.Errors(), ElementsAre("null == m_refStageS"));
    EXPECT_FALSE(chapters.FindStage(2, 12));
    // The cell 60|30 is filled up with a zero to three star conditions. In the values, "##" stands
    // for a comma within a cell, so 1001##5 becomes "1001,5".
    EXPECT_THAT(chapters.FindStage(1, 12)->m_arStarTypes, ElementsAre(60, 30, 0));
    EXPECT_THAT(chapters.FindStage(1, 12)->m_arStarValues, ElementsAre("1001,5", "30"));
    // Next follows the order of the rows and not of the ids: after chapter 2 comes 1, and after
    // stage 12 comes 11. Nothing follows chapter 1.
    EXPECT_EQ(chapters.Next(2)->m_refStageS->Next(12), chapters.GetPvpRandomStage());
    EXPECT_FALSE(chapters.Next(1));
}

TEST(LevelTableTest, AddsUpTheSpans) {
    const auto levels = Read<CTableLvExp>(
        "LvExp,level,exp,energy,health,OpenCondition@@,1,100,10,0,7@@,2,150,20,5,0@@,3,200,30,9,8",
        "LvExp");
    // Each level's exp is the span to the next, so level 2 starts at 100 and level 3 at 250. From
    // 450 on, the last span is used up and reported as 0.
    for (const auto& [exp, expected] : {std::pair{99, std::tuple(1, 0, 100)},
                                        {100, {2, 100, 150}},
                                        {449, {3, 250, 200}},
                                        {450, {3, 250, 0}}}) {
        int16_t level;
        int before, span;
        levels.LevelByExp(exp, level, before, span);
        EXPECT_EQ(std::tuple(level, before, span), expected);
    }
    // Going from level 1 to 3 gains the energy of levels 2 and 3, 20 + 30. A target level that the
    // table lacks gains nothing.
    EXPECT_EQ(levels.GetGainAP(1, 3), 50);
    EXPECT_EQ(levels.GetGainAP(1, 4), 0);
    // Up to level 2 the only condition other than zero is level 1's 7, since the 8 opens at level
    // 3.
    EXPECT_EQ(levels.GetBattleChatEnable(2).size(), 1u);
    EXPECT_EQ(CTableLvExp().LevelByExp(5), 0);
}

TEST(ProgressionTableTest, AMissingLinkSpoilsOnlyItsOwnRow) {
    const core::LogCapture log;
    const auto types =
        Read<CTableQueenUpgradeType>("Type,refID,UpgradeType,value,duration@@,1,1,100,0", "Type");
    auto upgrades = Read<CTableQueenUpgrade>(
        "Upgrade,refID,TypeRefID,useCost,QueenRefID,Grade@@,1,1,30,9,1@@,2,404,40,9,1@@,3,1,50,9,2",
        "Upgrade");
    upgrades.MakeTablePointer(&types);
    EXPECT_THAT(log.Errors(), ElementsAre("null == m_RefQueenUpgradeType"));
    // Rows 1 and 3 give 100 each. Row 2 names type 404, which does not exist, so it adds nothing.
    EXPECT_EQ(upgrades.GetTotalMaxEnergy(9), 200);
    // The cost needs no link, so row 2 still counts here: 30 + 40 for grade 1. A grade without
    // rows gives -1.
    EXPECT_EQ(upgrades.GetUpgradeEnerygy(9, 1), 70);
    EXPECT_EQ(upgrades.GetUpgradeEnerygy(9, 3), -1);

    auto levels =
        Read<CTableEnhance>("Enhance,refID,refCardID,Enhance,Grade@@,1,5,2,77", "Enhance");
    levels.MakeTablePointer();
    // No cost row is given for grade 77, yet the link can be followed and leaves the cooldown of
    // 30 unchanged.
    EXPECT_EQ(levels.GetRefCard(5, 2)->m_refEnhanceCost->GetCalcCoolDown(30), 30);
}

}  // namespace
