// The sample pack through the client's loader, and the tables that only it fills.
#include <gmock/gmock.h>

#include "battle/ai/stage_script.h"
#include "core/build_info.h"
#include "core/log.h"
#include "core/text.h"
#include "data/card/card_tables.h"
#include "data/client/calculator.h"
#include "data/client/cubes.h"
#include "data/client/leagues.h"
#include "data/client/stage_records.h"
#include "data/client/table_loader.h"
#include "data/item/item_tables.h"
#include "data/progression/enhance_table.h"
#include "data/reward/challenge_table.h"
#include "data/reward/pvp_reward_tables.h"
#include "data/stage/stage_table.h"
#include "data/table/text_table.h"
#include "data/table_pack.h"
#include "tests/support/cpu_time.h"
#include "tests/support/hostile_input.h"
#include "tools/content/pack.h"
#include "tools/content/tables/table_sources.h"

namespace {

using namespace PVPServer;
using testing::HasSubstr;

// The loader fills these same shared instances, so a test sees its results here without being
// handed the tables.
template <typename T>
T& Table() {
    return CSingleton<T>::Instance();
}

// Keeps the sample's source texts as a map that a test may change before packing. Each test gets a
// new fixture and so reads the texts afresh, while the tables filled from them are shared by the
// program and need Forget on both sides.
class TablePackTest : public testing::Test {
protected:
    TablePackTest() { Forget(); }
    ~TablePackTest() override { Forget(); }

    static void Forget() {
        ClearReferenceTables();
        Table<CTableMap>().Clear();
        CiCubeContainer::Clear();
    }
    // Packs the texts as they are at the time of the call, so changes must be made first. The pack
    // goes through the same content builder as the server's files and is taken out by its path.
    core::Bytes Packed() const {
        return content::ServerFiles({.table_pack = texts}, "", "").at("aos/ccs.pak");
    }
    /// Why the load failed; empty if it did not.
    static std::string Load(core::ByteSpan pack) {
        try {
            const core::ArchiveFiles opened = CiTableLoader::OpenPack(pack, "ccs.pak");
            CiTableLoader::ReadTexts(opened);
            CiTableLoader::Link(opened);
            return "";
        } catch (const core::Error& error) {
            return error.what();
        }
    }

    core::ArchiveFiles texts = content::ReadTableSources(core::SourceFolder() / "content/tables");
    core::LogCapture log;
};

TEST_F(TablePackTest, TheSampleLoadsAndLoadsAgainAfterAClear) {
    ASSERT_EQ(Load(Packed()), "");
    ClearReferenceTables();
    // A second load into cleared tables finds rows or links that the clearing left behind, for
    // example as ids that occur twice.
    ASSERT_EQ(Load(Packed()), "");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());

    for (const auto& record : CiContainer<DiStage>::GetValues()) {
        // This has to stop the test, since the parent is followed in the next statement.
        ASSERT_TRUE(record->parent) << record->refID;
        // The client's record and the battle table's stage are read separately from the same
        // texts. Finding the one by the ids of the other shows that they agree, and its map and
        // script must be linked as well.
        const auto stage =
            Table<CTablePVEChapter>().FindStage(record->parent->refID, record->refID);
        EXPECT_TRUE(stage->m_refMap && stage->m_TablePVEAI) << record->refID;
        EXPECT_TRUE(record->stageType != 1 || !record->enemyList.empty()) << record->refID;
    }
    // The queen is in both containers as one shared object, not as two equal copies.
    EXPECT_EQ(CiContainer<DiCard>::Get(120002), CiContainer<DiQueen>::Get(120002));
    EXPECT_EQ(CiLeagueContainer::GetLeagueByPoint(1300)->refID, 2);
    EXPECT_EQ(CiLeagueContainer::Get(7)->seasonRewards.size(), 3);
    EXPECT_EQ(Table<CTableItem_Spackage>().GetRefCard(14260)->size(), 3);
    EXPECT_TRUE(Table<CTablePVEReward>().dicPveReward().empty()) << "only a server fills it";
}

TEST_F(TablePackTest, DamageFailsTheLoadWithItsReason) {
    // Returns the change without making it, so that the list below can be built while the texts
    // are still sound. The names are copied into it, as it runs after this call has ended.
    const auto replace = [&](const std::string& text, const char* from, const char* to) {
        return [=, this] {
            texts[text] = core::ToBytes(core::Replace(core::AsText(texts[text]), from, to));
        };
    };
    // Each change is paired with a part of the message that it must cause: a bad cell, a renamed
    // column, a link to nowhere, missing files and texts that are too long. The last adds only
    // blanks, so size alone refuses it, and does so for both languages because only the current
    // one is read.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {replace("Achieve.ccs", ",410002,420003,", ",410002,x,"),
         "Achieve.ccs: sheet Achieve, row 2"},
        {replace("Item.ccs", "Buy_Price", "Price"), "Buy_Price"},
        {replace("PVE_Chapter.ccs", ",Chapter2,", ",Nowhere,"), "Nowhere"},
        {[&] { texts.erase("AI_Chapter1.ccs"); }, "AI_Chapter1.ccs is missing"},
        {[&] { texts.erase("Stage_02.ccs"); }, "Stage_02.ccs is missing"},
        {[&] {
             for (const char* language : {"text_en", "text_ko"})
                 texts[language].resize(kLargestTextTable + 1, ' ');
         },
         "bytes, more than"},
    };
    // Every case starts from this copy, so damages do not add up and each message belongs to one
    // cause.
    const core::ArchiveFiles sound = texts;
    for (const auto& [damage, reason] : cases) {
        damage();
        EXPECT_THAT(Load(Packed()), HasSubstr(reason));
        texts = sound;
        Forget();
    }
    EXPECT_NE(Load(core::AsBytes("no archive")), "");
    // This archive opens, and it is the content under the expected name that fails.
    EXPECT_THAT(Load(core::WriteArchive({{"ccs.pak", core::Bytes(33)}})), HasSubstr("decrypted"));
}

TEST_F(TablePackTest, ScriptsCostWhatTheyWriteOutAndEachTextIsReadOnce) {
    // Turns each string into a row of the script sheet, with its name in front and the row mark
    // behind.
    const auto rows = [](std::initializer_list<const char*> fields) {
        std::string text;
        for (const char* row : fields) text += fmt::format("Script250101,{}@@", row);
        return text;
    };
    // Type 100 opens a repeat whose count is the eighth field, and 101 closes it. With one command
    // inside two of them, 200 by 200 writes out 40,000 commands, and 65,535 by 65,535 over 4
    // billion. The formatted strings are temporaries that live until the return statement ends,
    // which is after rows has copied them.
    const auto repeats = [&](int outer, int inner) {
        return rows({fmt::format("100,0,0,0,0,0,0,{},0", outer).c_str(),
                     fmt::format("100,0,0,0,0,0,0,{},0", inner).c_str(), "1,7,0,1,1,110001,10,1,a",
                     "101,0,0,0,0,0,0,0,0", "101,0,0,0,0,0,0,0,0"});
    };
    const std::string header =
        "Script250101,type,delay,active,level,enhance,refid,rate,count,pos@@";
    const core::ArchiveFiles sound = texts;
    // New rows go right behind the sheet's header, before the sample's own. They are added to the
    // sound text, so one case never builds on another.
    const auto with_script = [&](const std::string& more) {
        texts["AI_Chapter1.ccs"] = core::ToBytes(
            core::Replace(core::AsText(sound.at("AI_Chapter1.ccs")), header, header + more));
    };
    // Stages of one chapter besides the sample's, each on the map that `map` names for it.
    const auto more_stages = [&](int count, std::string (*map)(int)) {
        std::string stages(core::AsText(sound.at("PVE_Stage.ccs")));
        const size_t first = stages.find("Chapter1,250101,");
        // The record runs from the chapter's name through its closing "@@", hence the 2. It serves
        // as the pattern for every added stage.
        const std::string record = stages.substr(first, stages.find("@@", first) + 2 - first);
        std::string more;
        // Ids count up from 251000 and so miss the sample's 250101. Chapter and map name are
        // replaced with their commas, which keeps the match to whole cells.
        for (int stage = 0; stage < count; ++stage) {
            more += core::Replace(core::Replace(record, "Chapter1,250101,",
                                                fmt::format("Chapter1,{},", 251000 + stage)),
                                  ",Stage_01,", "," + map(stage) + ",");
        }
        // The copies are put in front of the sample's record, which stays as it was.
        texts["PVE_Stage.ccs"] = core::ToBytes(stages.insert(first, more));
    };
    const auto sample_map = [](int) { return std::string("Stage_01"); };
    // A thousand stages of one chapter, whose script text holds 2 MB besides.
    const auto crowded = [&] {
        std::string padding = "Padding,type,delay,active,level,enhance,refid,rate,count,pos@@";
        while (padding.size() < (size_t{2} << 20)) padding += "Padding,1,7,0,1,1,110001,10,1,a@@";
        // The padding is a sheet of its own that no stage refers to. It makes the text long
        // without adding commands, so the cost of searching it for each stage would show.
        texts["AI_Chapter1.ccs"] =
            core::ToBytes(std::string(core::AsText(sound.at("AI_Chapter1.ccs"))) + padding + "&&");
        more_stages(1000, sample_map);
    };
    // Each stage finds its script and its map among all the texts: 8,000 empty ones and 10,000
    // stages took 36 s; a quarter of those texts is still read.
    const auto among_texts = [&](int count) {
        // The count is copied because the returned change runs after among_texts has returned.
        // What is captured by reference belongs to the test and is still there.
        return [&, count] {
            for (int text = 0; text < count; ++text)
                texts[fmt::format("Z{:05}.ccs", text)] = core::Bytes();
            more_stages(10'000, sample_map);
        };
    };
    // A megabyte of map that a hundred stages find by as many names, and that was read for each:
    // 6 s and 480 MB in areas; the same in its labels, which keep nothing.
    const auto one_map_many_names = [&](bool in_labels) {
        std::string map(core::AsText(sound.at("Stage_01.ccs")));
        // With the label put in front, the text is already past a megabyte and the loop below adds
        // nothing. Otherwise the loop fills it with areas.
        if (in_labels) map.insert(0, std::string(size_t{1} << 20, 'x'));
        while (map.size() < (size_t{1} << 20)) map += "101|r|1|0,0|30,104|\r\n";
        texts.erase("Stage_01.ccs");
        texts["Stage_01" + std::string(100, 'x') + ".ccs"] = core::ToBytes(map);
        // The names carry 1 to 100 letters x, each a different beginning of the one file's name,
        // so they all lead to the same map.
        more_stages(100, [](int stage) { return "Stage_01" + std::string(stage + 1, 'x'); });
    };
    // Each case has the change, a part of the expected refusal, where empty means that the load
    // succeeds, and the least number of commands to find afterwards.
    const std::tuple<std::function<void()>, const char*, size_t> cases[] = {
        // 4 billion commands, which would take 68 GB, and 40,000 that take a megabyte.
        {[&] { with_script(repeats(65535, 65535)); }, "the table pack asks for more work", 0},
        {[&] { with_script(repeats(200, 200)); }, "", 40'000},
        {crowded, "", 0},
        // 400,000 rows of no fields, each read before it is found wanting: 5 MB.
        {[&] {
             std::string rows;
             for (int row = 0; row < 400'000; ++row) rows += "Script250101@@";
             with_script(rows);
         },
         "the table pack asks for more work", 0},
        {among_texts(8000), "the table pack asks for more work", 0},
        {among_texts(2000), "", 0},
        {[&] { one_map_many_names(false); }, "the table pack asks for more work", 0},
        {[&] { one_map_many_names(true); }, "the table pack asks for more work", 0},
    };
    for (const auto& [change, refusal, commands] : cases) {
        change();
        // Taken after the change, so that building the long texts is not counted as memory of the
        // load.
        const int64_t memory_before = PeakMemory();
        std::string error;
        const auto time = CpuTimeOf([&] { error = Load(Packed()); });
        EXPECT_THAT(error, HasSubstr(refusal));
        // Every message contains the empty string, so the check above passes for any error when no
        // refusal is expected. This one insists that there is an error exactly when one is named.
        EXPECT_EQ(error.empty(), *refusal == 0) << error;
        EXPECT_LT(time, std::chrono::seconds(2)) << refusal;
        EXPECT_LT(PeakMemory() - memory_before, int64_t{256} << 20) << refusal;
        if (commands > 0) {
            // The sample's own commands follow the added ones, so the count may be higher than the
            // 40,000 written out by the repeats.
            EXPECT_GE(Table<CTablePVEChapter>()
                          .FindStage(210001, 250101)
                          ->m_TablePVEAI->commandList.size(),
                      commands);
        }
        texts = sound;
        Forget();
    }
}

TEST_F(TablePackTest, LongListsInCellsCostWhatTheyHold) {
    const core::ArchiveFiles sound = texts;
    // Starts from the sound text, so a second replacement in the same file would undo the first.
    // The cases below make one each.
    const auto replace = [&](const char* text, const std::string& from, const std::string& to) {
        texts[text] = core::ToBytes(core::Replace(core::AsText(sound.at(text)), from, to));
    };
    // Joins the entries with bars. The first is written before the loop, so the list is never
    // empty, and one entry gives a cell without a bar.
    const auto list = [](int entries, const auto& entry) {
        std::string joined = fmt::format("{}", entry(0));
        for (int i = 1; i < entries; ++i) joined += fmt::format("|{}", entry(i));
        return joined;
    };
    const auto one = [](int) { return 1; };
    // Gives each candidate its own id, so that a search among the cards found so far cannot stop
    // early at a repeated one.
    const auto card = [](int i) { return 300'000 + i; };
    const std::string header =
        "Script250101,type,delay,active,level,enhance,refid,rate,count,pos@@";
    const auto with_script = [&](const std::string& rows) {
        replace("AI_Chapter1.ccs", header, header + rows);
    };
    // A command of that type whose candidates are `candidates` cards, each played `count` times.
    const auto command = [&](int type, int candidates, int count) {
        // The ids, rates and counts are three lists of equal length, matched by position. A
        // candidate's values are found by walking them side by side.
        return fmt::format("Script250101,{},0,0,1,1,{},{},{},a@@", type, list(candidates, card),
                           list(candidates, one), list(candidates, [=](int) { return count; }));
    };
    const auto repeat = [](int count, const std::string& rows) {
        return fmt::format(
            "Script250101,100,0,0,0,0,0,0,{},0@@{}Script250101,101,0,0,0,0,0,0,0,0@@", count, rows);
    };
    // The beginning of the sample's row, up to the cells that the cases lengthen. It must match
    // the sample letter for letter, or nothing is replaced and the count of entries below fails.
    const std::string ability = "Ability,170001,10|3,0|0,0,0,51|200,30|1";
    const std::string skill =
        "Skill,150001,1,150,10,25,0|0,2|8,101,0,S_Nuclear,0,2,0,3|4,0|0,1,1,0,5,0,420,";
    // The ids are all different, because effects and buffs are kept by key and repeated ones would
    // fall together into fewer than 30,000 entries.
    const auto ids = [](int i) { return 1000 + i; };
    const auto enemies = [] { return CiContainer<DiStage>::Get(250101)->enemyList.size(); };
    // What to change, why the load is refused if it is, and what it reads of the long list.
    const std::tuple<std::function<void()>, const char*, std::function<size_t()>, size_t> cases[] =
        {
            // Each candidate's rate and count were found by splitting their whole cells again:
            // 10,000
            // candidates took 10 s.
            {[&] { with_script(command(1, 10'000, 1)); }, "", enemies, 10'000},
            // So was each effect's value, and each buff's kind and value: 30,000 took 30 s.
            {[&] {
                 replace(
                     "Card.ccs", ability,
                     "Ability,170001,10|3,0|0,0,0," + list(30'000, ids) + "," + list(30'000, one));
             },
             "", [] { return Table<CTableAbility>().Find(170001)->m_dicEffect.size(); }, 30'000},
            {[&] {
                 replace("Card.ccs", skill,
                         "Skill,150001,1,150,10,25,0|0,2|8,101,0,S_Nuclear,0,2,0,3|4,0|0,1,1,0," +
                             list(30'000, ids) + "," + list(30'000, one) + "," + list(30'000, one) +
                             ",");
             },
             "", [] { return Table<CTableSkill>().Find(150001)->m_dicBuffFunc.size(); }, 30'000},
            // The enemy's cards were looked for among those found so far, for every copy of every
            // candidate: 65,535 copies of 1,000 cards that no battle plays took 49 s, and a
            // thousand
            // of 5,000 that it plays 24 s. Each command's cards are now listed once.
            {[&] { with_script(repeat(65'535, command(0, 1'000, 1))); }, "", enemies, 1'000},
            {[&] { with_script(repeat(1'000, command(1, 5'000, 1))); }, "", enemies, 5'000},
            // Billions of card plays that would all fall due in the battle's first tick.
            {[&] { with_script(repeat(65'535, command(1, 1, 65'535))); },
             "more than 65535 card plays", nullptr, 0},
            // A list of two million entries, which its row's budget alone would let through, fills
            // the budget as it is split.
            {[&] { with_script("Script250101,1,0,0,1,1," + list(2'100'000, one) + ",1,1,a@@"); },
             "the table pack asks for more work", nullptr, 0},
            // 540,000 candidates, whose lists their split lets through, and then the enemy's list
            // of the cards that they name.
            {[&] { with_script(command(1, 540'000, 1)); }, "the table pack asks for more work",
             nullptr, 0},
        };
    for (const auto& [change, refusal, read, entries] : cases) {
        change();
        const int64_t memory_before = PeakMemory();
        std::string error;
        const auto time = CpuTimeOf([&] { error = Load(Packed()); });
        EXPECT_THAT(error, HasSubstr(refusal));
        EXPECT_EQ(error.empty(), *refusal == 0) << error;
        EXPECT_LT(time, std::chrono::seconds(2)) << refusal << entries;
        EXPECT_LT(PeakMemory() - memory_before, int64_t{256} << 20) << refusal << entries;
        // A refused load leaves no stage or card that could be relied on, so those cases have no
        // function to call.
        if (read) {
            EXPECT_GE(read(), entries);
        }
        texts = sound;
        Forget();
    }
}

TEST_F(TablePackTest, CardsReadByPositionAgreeWithThoseReadByColumn) {
    ASSERT_EQ(Load(Packed()), "");
    // The client reads a card's cells by position and the battle server by column name, both from
    // the same sheet. A column that is moved or inserted upsets only the first, and this
    // comparison shows it.
    for (const auto& card : CiContainer<DiCard>::GetValues()) {
        SCOPED_TRACE(card->refID);
        // The cast is not checked at run time, so it relies on every card of the client's
        // container being a playable row in the table. A missing row gives null and stops the test
        // below.
        const auto row = std::static_pointer_cast<BattleServer::PlayableCardRow>(
            Table<CTableCard>().GetRefCard(card->refID));
        ASSERT_TRUE(row);
        EXPECT_EQ(
            std::tuple(card->useCost, card->useCooldown, card->useArea, card->grade),
            std::tuple(row->m_sUseCost, row->m_fUseCooldown, row->m_btAreaIdx, row->m_sGrade));
        // Only units have these further values, and other kinds of card skip them. The client's
        // type decides for both sides, so the server's row is cast without a check of its own.
        if (const auto* unit = dynamic_cast<const DiUnit*>(card.get())) {
            const auto& stats = static_cast<const BattleServer::CRefUnit&>(*row);
            EXPECT_EQ(std::tuple(unit->hp, unit->att, unit->def, unit->rangeMax, unit->movSpd),
                      std::tuple(stats.m_nHP, stats.m_nAtt, stats.m_nDef, stats.m_fRangeMax,
                                 stats.m_fMovSpd));
            // The two must agree in order as well as in content.
            EXPECT_EQ(unit->abilityDic.Keys(), stats.m_listAbility);
        }
    }
}

TEST_F(TablePackTest, AMissingAbilityIsLoggedAndLeftOut) {
    // Renaming the ability leaves the unit's reference pointing at an id that no longer exists.
    texts["Card.ccs"] = core::ToBytes(
        core::Replace(core::AsText(texts["Card.ccs"]), "Ability,170001,", "Ability,170099,"));
    ASSERT_EQ(Load(Packed()), "");
    EXPECT_THAT(log.Errors(), testing::Contains("null != ra"));
    // The unit itself is kept, without the ability, and no null entry is stored for it.
    EXPECT_TRUE(Table<CTableUnit>().Find(110005)->m_dicAbility.empty());
}

TEST_F(TablePackTest, TheLobbyRoundsCostsInSinglePrecision) {
    const core::WorkBudget work("the table pack", kTablePackWork);
    Table<CTableEnhanceCost>().GiveMeBytes(
        core::AsBytes(
            "Cost,refID,Grade,Enhance,NeedGold,NeedCardCount,EffectEnergyRate,ReduceCoolTime"
            "@@,1,1,1,70,2,10,50"),
        "Cost");
    DiUnit card;
    card.useCooldown = 8;
    // Ten percent off 15 leaves 13.5, which becomes 14, but off 5 it leaves 4.5, which becomes 4.
    // Rounding halves up would give 5, so a change of the arithmetic shows here.
    for (const auto& [plain, reduced] : {std::pair(15, 14), std::pair(5, 4)}) {
        card.useCost = plain;
        EXPECT_EQ(CiCalculator::GetCost(card, 1), reduced);
        // The table has no row for enhancement 2, so the cost is not reduced.
        EXPECT_EQ(CiCalculator::GetCost(card, 2), plain);
    }
    // Without a row the gold needed is -1, which cannot be mistaken for a price of zero.
    EXPECT_EQ(CiCalculator::GetNeedGold(card, 2), -1);
    CiCalculator::Enchant(1, card);
    // The row's 50 percent halves the cooldown of 8, and the change is made in the card itself.
    EXPECT_FLOAT_EQ(card.useCooldown, 4);
}

TEST_F(TablePackTest, LeaguesAndChallengeStepsAreFoundByThreshold) {
    // Fills the tables straight from the texts, without packing them or going through the client's
    // loader.
    LoadReferenceTables(texts);
    const auto& leagues = Table<CTablePVPReward>();
    // Points below every threshold, even negative ones, still give the first league and not null.
    EXPECT_EQ(leagues.GetRewardByPvpPoint(-1)->m_nRefID, 1);
    // 1299 is one point short of the 1300 that give league 2 in the client's table. The score
    // keeps the player in league 1 when it is required, and the same points give 2 when it is not.
    EXPECT_EQ(leagues.GetLeagueByPvpPoint(1299, /*IsRequireScore=*/true), 1);
    EXPECT_EQ(leagues.GetLeagueByPvpPoint(1299, /*IsRequireScore=*/false), 2);

    const auto challenge = Table<CTableChallenge>().Find(290001);
    EXPECT_EQ(challenge->m_nRequireWinCount, 12);
    // Seven wins are not a step of this challenge, so the exact lookup gives 0, while the near one
    // falls back to the step at 6.
    EXPECT_EQ(challenge->GetProvideTime(7), 0);
    EXPECT_EQ(challenge->GetNearProvideTime(7), 6);
}

}  // namespace
