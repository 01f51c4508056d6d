// The client's containers and its text table, on a few rows of their own.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>

#include "app/constants.h"
#include "app/options.h"
#include "core/files.h"
#include "core/log.h"
#include "data/client/cubes.h"
#include "data/client/leagues.h"
#include "data/client/recipe_records.h"
#include "data/client/stage_records.h"
#include "data/client/table_loader.h"
#include "data/client/text_container.h"
#include "data/table/text_table.h"
#include "engine/services/device.h"
#include "tests/support/cpu_time.h"
#include "tests/support/hostile_input.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The containers are static and outlive a test, so the fixture empties them both before and after
// each one. A container that a new test fills has to be added to Forget, or its rows leak into the
// tests that follow.
class ClientRecordsTest : public testing::Test {
protected:
    ClientRecordsTest() { Forget(); }
    ~ClientRecordsTest() override { Forget(); }

    static void Forget() {
        CiContainer<DiCompound>::Clear();
        CiContainer<DiChapter>::Clear();
        CiContainer<DiStage>::Clear();
        CiCubeContainer::Clear();
        CiLeagueContainer::Clear();
        CiTextContainer::Clear();
    }
    // The name decides how the text is parsed and which container receives it, so tests pass the
    // names that the loader knows.
    static void Read(const std::string& name, std::string_view text) {
        CiTableLoader::parseFileObject(name, core::AsBytes(text));
    }
};

TEST_F(ClientRecordsTest, AContainerIsWalkedInOrderOfIdsAndKeepsTheLaterRow) {
    using Compounds = CiContainer<DiCompound>;
    // Empty containers answer with null, and the random pick must not draw from a range of
    // nothing.
    EXPECT_FALSE(Compounds::GetRandomItem() || Compounds::GetLast() || Compounds::GetNext(3));
    for (const char* row : {",9,1,0", ",3,1,0", ",5,1,0", ",3,2,0"})
        Compounds::Add(RecordFields(row));
    EXPECT_THAT(Compounds::GetKeys(), ElementsAre(3, 5, 9));
    // Id 3 was added twice; the later row, with a count of 2, replaced the first.
    EXPECT_EQ(Compounds::Get(3)->needCount, 2);
    EXPECT_EQ(Compounds::GetNext(3)->refID, 5);
    // An id that is not there starts the walk again at the first row, 3, and does not go on to the
    // next higher one, 5.
    EXPECT_EQ(Compounds::GetNext(4)->refID, 3);
    EXPECT_FALSE(Compounds::GetNext(9));
}

TEST_F(ClientRecordsTest, AStageFindsItsChapterAndABadRecordIsNotStored) {
    // The arguments fill the cells from the id to the star conditions; the rest of the record is
    // sound, so a refusal can only come from them.
    const auto stage = [](const std::string& id_and_stars) {
        return RecordFields("One," + id_and_stars + ",7##2|30,A,Map,6,0,0,0,0,0,0,1");
    };
    // The chapter goes in first, because a stage looks up its parent by the sheet name "One" at
    // the moment it is added.
    CiContainer<DiChapter>::Add(RecordFields(",1,One,AI,4|5,1"));
    CiContainer<DiStage>::Add(stage("11,0,10|90,1|2|3|4"));
    EXPECT_EQ(CiContainer<DiStage>::Get(11)->parent, CiContainer<DiChapter>::Get(1));
    EXPECT_THAT(CiContainer<DiStage>::Get(11)->starValues, ElementsAre("7,2", "30"));

    // Field 4 needs at least three entries and field 3 two, while a fourth star above was let
    // through. 256 is one more than a byte holds and is refused, not wrapped to 0.
    for (const auto& [record, reason] : {std::pair(stage("12,0,10|90,1|2"), "field 4"),
                                         {stage("12,0,10,1|2|3"), "field 3"},
                                         {stage("12,0,256|90,1|2|3"), "256"},
                                         {RecordFields("One,12"), "too short"}}) {
        EXPECT_THAT([&] { CiContainer<DiStage>::Add(record); },
                    ThrowsMessage<core::ParseError>(HasSubstr(reason)));
    }
    // A record is checked completely before it is stored, so none of the failed ones left a
    // half-filled stage 12 behind.
    EXPECT_FALSE(CiContainer<DiStage>::Get(12));
    EXPECT_THROW(CiContainer<DiChapter>::Add(RecordFields(",2,Two,AI,1|2|3|4,1")),
                 core::ParseError);
}

TEST_F(ClientRecordsTest, LeaguesAreFoundByPointsAndCubesByType) {
    EXPECT_FALSE(CiLeagueContainer::GetLeagueByPoint(0));
    for (const char* id_and_points : {",1,50", ",2,100", ",3,300"}) {
        std::string row = id_and_points;
        // Leagues are read by position and need all their cells, so the row is filled with zeros
        // up to field 24.
        for (int field = 3; field <= 24; ++field) row += ",0";
        CiLeagueContainer::Add(RecordFields(row));
    }
    // The league is the last one whose threshold has been reached: 299 is still league 2, which
    // starts at 100. Below the first threshold, as with 10 points, the first league is given.
    for (const auto& [points, league] : {std::pair(10, 1), {100, 2}, {299, 2}, {5000, 3}})
        EXPECT_EQ(CiLeagueContainer::GetLeagueIDByPoint(points), league) << points;
    // The text is the last point before the next league, 300 less one. From the highest league
    // there is no next, and the text is empty.
    EXPECT_EQ(CiLeagueContainer::GetStringNextLeaguePoint(150), "299");
    EXPECT_EQ(CiLeagueContainer::GetStringNextLeaguePoint(300), "");

    Read("Summon.ccs", "Summon,@@,4,1,1,2@@,4,2,1,4&&SummonProbability,@@,4,3,1,9");
    uint8_t min = 0, max = 0;
    EXPECT_TRUE(CiCubeContainer::GetCubeGrade(DiCube::CubeType::Silver_1, min, max));
    // The grades run from 2 to 4 over the two rows of the Summon sheet, and the 9 in the other
    // sheet is not counted. The plus signs turn the bytes into ints, which print as numbers when
    // the check fails.
    EXPECT_EQ(std::pair(+min, +max), std::pair(2, 4));
    // No row has this type, so the call reports failure and there are no grades to use.
    EXPECT_FALSE(CiCubeContainer::GetCubeGrade(DiCube::CubeType::Free, min, max));
}

TEST_F(ClientRecordsTest, OnlyTheCurrentLanguagesTextsAreRead) {
    const core::TemporaryFolder profile;
    engine::Device::SetFolders(profile.Path(), profile.Path());
    QD::OPTION::INFO::Language = "ko";
    const auto table = [](const std::string& entries) {
        return R"({"NewDataSet":{"Any":[)" + entries + "]}}";
    };
    // The id is written with blanks around it and still has to be found as 12.
    Read("text_ko", table(R"({"refid":" 12 ","text":"mine"})"));
    // This table comes later and has the same id, so it would win if the language in its name were
    // not checked.
    Read("text_en", table(R"({"refid":"12","text":"foreign"})"));
    // The sheet maps an error number to a text id: 22 leads to text 12. Row 23 names no text and
    // ends in the placeholder.
    Read("Info.ccs", "ErrorCode,@@,22,12@@,23");
    EXPECT_EQ(CiTextContainer::GetErrorMsg(Protocol::ErrorNum{22}), "mine");
    EXPECT_EQ(CiTextContainer::GetErrorMsg(Protocol::ErrorNum{23}), "[TextNotFound]");

    // The second id is a number where a string is required. The entry before it has been stored by
    // then and stays, as the next check shows.
    EXPECT_THROW(Read("text_ko", table(R"({"refid":"1","text":"kept"},{"refid":2,"text":""})")),
                 core::ParseError);
    EXPECT_EQ(CiTextContainer::Get(1), "kept");
}

TEST_F(ClientRecordsTest, ATextTableReadsItsSheetsInTheirOrderAndAWideOneAtOnce) {
    // Later sheets win, in the order the table gives them rather than by name.
    CiTextContainer::AddTable(R"({"NewDataSet":{"z":[{"refid":"1","text":"z"}],)"
                              R"("a":[{"refid":"1","text":"a"},{"refid":"2","text":"a"}],)"
                              R"("m":[{"refid":"2","text":"m"}]}})");
    // Sheets are applied as z, a, m. Sorted by name, z would come last and text 1 would be "z".
    EXPECT_EQ(CiTextContainer::Get(1), "a");
    EXPECT_EQ(CiTextContainer::Get(2), "m");

    // 20,000 sheets, in descending order of name, and an entry of 20,000 members.
    std::string sheets = R"({"NewDataSet":{)", members = R"({"refid":"4","text":"wide")";
    // Each sheet overwrites text 3 with its own number, counting down, so the last one written
    // leaves "1". The same loop gathers the members for the one wide entry.
    for (int sheet = 20'000; sheet > 0; --sheet) {
        sheets += fmt::format(R"("s{}":[{{"refid":"3","text":"{}"}}],)", sheet, sheet);
        members += fmt::format(R"(,"m{}":0)", sheet);
    }
    sheets += R"("t":[)" + members + "}]}}";
    // Looking up each sheet or member by scanning all the others would take hundreds of millions
    // of steps here, which the limit of one second is there to catch.
    EXPECT_LT(CpuTimeOf([&] { CiTextContainer::AddTable(sheets); }), std::chrono::seconds(1));
    EXPECT_EQ(CiTextContainer::Get(3), "1");
    EXPECT_EQ(CiTextContainer::Get(4), "wide");
}

TEST_F(ClientRecordsTest, ATextTableBeyondAnyRealOneIsRefusedAndOneWithinReadAtOnce) {
    // Entries as small as they come, which cost the most beside their text.
    const auto table_of = [](size_t size) {
        std::string table = R"({"NewDataSet":{"Text":[{"refid":"1","text":""})";
        const std::string entry = R"(,{"refid":"2","text":"a"})";
        while (table.size() + entry.size() + 3 <= size) table += entry;
        table += "]}}";
        // Whole entries seldom fill the size exactly, so blanks after the JSON make up the rest.
        // The 3 in the loop above leaves room for the closing "]}}".
        return table + std::string(size - table.size(), ' ');
    };
    const std::string within = table_of(PVPServer::kLargestTextTable);
    const std::string beyond = within + std::string(1, ' ');
    // The peak only ever rises, so both texts are built before it is read and their own size does
    // not count against the limit below.
    const int64_t before = PeakMemory();
    const auto read = CpuTimeOf([&] {
        // The table that is one byte too long goes first. The check after it can then show that
        // nothing was stored before the refusal.
        EXPECT_THROW(CiTextContainer::AddTable(beyond), core::ParseError);
        EXPECT_EQ(CiTextContainer::Get(2), "[TextNotFound]");
        CiTextContainer::AddTable(within);
    });
    EXPECT_EQ(CiTextContainer::Get(2), "a");
    EXPECT_LT(read, std::chrono::seconds(1));
    EXPECT_LT(PeakMemory() - before, int64_t{100} << 20);
}

TEST_F(ClientRecordsTest, ALooseFileGoesToItsParserAndAMissingOneIsLogged) {
    const core::LogCapture log;
    const core::TemporaryFolder folder;
    ASSERT_TRUE(core::WriteFileAtomically(folder.Path() / "a", std::string("Text,@@,5,five@@,6")));
    // The resource path is shared by the whole program. The old value is put back right after the
    // loads, before any check.
    const std::string server = std::exchange(QD::CONST::ResourcePath, folder.Path());
    CiTableLoader::Load("/a", CiTableLoader::Parser_Text);
    CiTableLoader::Load("/b", CiTableLoader::Parser_Text);
    QD::CONST::ResourcePath = server;
    EXPECT_EQ(CiTextContainer::Get(5), "five");
    // The missing file is logged and does not throw. It is the only error, so the short row 6 in
    // the other file passes without one.
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("/b")));
}

}  // namespace
