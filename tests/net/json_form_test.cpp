#include <gmock/gmock.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "net/protocol/battle/play_messages.h"
#include "net/protocol/chat_messages.h"
#include "net/protocol/game_messages.h"
#include "net/protocol/gate_messages.h"
#include "net/protocol/match_messages.h"
#include "tests/support/cpu_time.h"
#include "tests/support/mutate.h"

namespace Protocol::CGamePacket {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

TEST(JsonForm, WritesMembersInOrderWithTheHeaderLast) {
    EXPECT_EQ(ToJsonString(C_G_SHOP_ENTER()),
              R"({"packetSequence":0,"packetGameTime":0,"sError":0})");
    EXPECT_EQ(ToJsonString(CInvenCardAddInfo()),
              R"({"sAddCount":0,"oiCardIdx":"000000000000000000000000","nRefID":0,"sDeck":[0,0,0],)"
              R"("bEnhance":0,"sCount":0})");
    EXPECT_THAT(ToJsonString(ReplayInfo()),
                HasSubstr(R"("bWinTeam":2,"arrUserInfo":[null,null]})"));
    EXPECT_THAT(ToJsonString(G_C_TEST1()), StartsWith(R"({"testid":null,)"));
    EXPECT_THAT(ToJsonString(CGatePacket::C_A_LOGIN()), HasSubstr(R"("nPubType":6)"));
}

TEST(JsonForm, WritesNumbersTextsAndDatesAsPeersExpect) {
    C_G_PING_ECHO ping;
    ping.SetPing(0.05f);
    EXPECT_THAT(ToJsonString(ping), StartsWith(R"({"dPing":0.0500000007450581,)"));
    ping.SetPing(3);
    EXPECT_THAT(ToJsonString(ping), StartsWith(R"({"dPing":3.0,)"));

    CChatPacket::CHAT_C_MESSAGE_SEND line;
    line.dtTime = {2016, 3, 5, 14, 7, 9};
    line.strMsg = "가\"\n😀";
    const std::string text = ToJsonString(line);
    EXPECT_THAT(text,
                HasSubstr(R"("dtTime":"03/05/2016 14:07:09","strMsg":"\uAC00\"\n\uD83D\uDE00")"));
    const auto read = ToJsonObject<CChatPacket::CHAT_C_MESSAGE_SEND>(text);
    EXPECT_EQ(read->strMsg, line.strMsg);
    EXPECT_EQ(read->dtTime, line.dtTime);
}

TEST(JsonForm, KeepsDefaultsSkipsStrangersAndChecksNulls) {
    const auto reply = ToJsonObject<G_C_PVP_ENTER>(
        R"({"sError":9,"sub":[{}],"listRankInfo":null,"MyRankInfo":null,"listRewardItem":[null]})");
    EXPECT_EQ(reply->sError, 9);
    EXPECT_EQ(reply->sMaxRewardSlot, 5);
    EXPECT_TRUE(reply->listRankInfo.IsNull());
    EXPECT_TRUE(reply->listRankInfo.empty());
    EXPECT_THROW(reply->MyRankInfo->nRank = 1, core::ParseError);
    EXPECT_THROW(reply->listRewardItem[0]->League = 1, core::ParseError);

    const auto user = ToJsonObject<CUserInfo>(R"({"ulGold":18446744073709551615})");
    EXPECT_EQ(user->ulGold, UINT64_MAX);
}

TEST(JsonForm, DropsTheNullRecordsOfListsAtAnyDepthButKeepsEmptySlots) {
    const auto runs = ToJsonObject<G_C_SINGLE_AUTO_REG>(
        R"({"listAutoGame":[null,{"listCardInfo":[null,{"nRefID":7},null],"listInvenItem":null},)"
        R"(null,{"listCardInfo":[]}]})",
        NullRecords::Drop);
    ASSERT_EQ(runs->listAutoGame.size(), 2);
    ASSERT_EQ(runs->listAutoGame[0]->listCardInfo.size(), 1);
    EXPECT_EQ(runs->listAutoGame[0]->listCardInfo[0]->nRefID, 7);
    // Null and empty lists are written as they came.
    EXPECT_TRUE(runs->listAutoGame[0]->listInvenItem.IsNull());
    EXPECT_FALSE(runs->listAutoGame[1]->listCardInfo.IsNull());

    // The sides of a replay are places: an empty one stays where it is.
    const auto replays = ToJsonObject<G_C_REPLAY_RANKER_LIST>(
        R"({"listReplayInfo":[null,{"arrUserInfo":[null,{"nPvpPoint":3}]}]})", NullRecords::Drop);
    ASSERT_EQ(replays->listReplayInfo.size(), 1);
    const auto& sides = replays->listReplayInfo[0]->arrUserInfo;
    ASSERT_EQ(sides.size(), 2);
    EXPECT_EQ(sides[0], nullptr);
    EXPECT_EQ(sides[1]->nPvpPoint, 3);
}

TEST(JsonForm, RefusesValuesThatDoNotFit) {
    const std::string deep = R"({"x":)" + std::string(5000, '[') + std::string(5000, ']') + "}";
    for (const char* text : {"", "[]", "{", R"({"sLevel":"1"})", R"({"sLevel":1.5})",
                             R"({"sLevel":32768})", R"({"ulGold":-1})", R"({"nExp":null})",
                             R"({"ClanIdx":"12"})", R"({"ResetItem":[]})", deep.c_str()}) {
        EXPECT_THROW(ToJsonObject<CUserInfo>(text), core::ParseError) << text;
    }
    EXPECT_THROW(ToJsonObject<CBanner>(R"({"EndTime":"13/01/2016 00:00:00"})"), core::ParseError);
}

TEST(JsonForm, RefusesAReplyOfTooManyValuesBeforeBuildingIt) {
    // A thousand cards, five hundred item stacks and two hundred chapters fit easily.
    G_C_MAIN_ENTER large;
    for (int card = 0; card < 1000; ++card) large.listInvenCard.AddNew().nRefID = card;
    for (int item = 0; item < 500; ++item) large.listInvenItem.AddNew();
    for (int chapter = 0; chapter < 200; ++chapter) large.listChapterInfo.AddNew();
    EXPECT_EQ(ToJsonObject<G_C_MAIN_ENTER>(ToJsonString(large))->listInvenCard.back()->nRefID, 999);

    // Three megabytes of a million empty records.
    std::string hostile = R"({"listInvenCard":[{})";
    for (int record = 1; record < 1'000'000; ++record) hostile += ",{}";
    hostile += "]}";
    const auto refuse = [&] {
        EXPECT_THAT([&] { ToJsonObject<G_C_MAIN_ENTER>(hostile); },
                    testing::ThrowsMessage<core::ParseError>(HasSubstr("too many values")));
    };
    EXPECT_LT(CpuTimeOf(refuse), std::chrono::milliseconds(300));
}

TEST(JsonForm, WrapsBattleFieldsForReplays) {
    CPVPPacket::PVP_C_MATCH_STAR_COND message;
    message.packetGameTime = 700;
    message.arrValues = {0.1f, 2};
    const char* expected = R"({"unSyncTime":{"n":0},"arrValues":{"array":[{"f":0.1},{"f":2.0}]},)"
                           R"("packetSequence":0,"packetGameTime":700,"sError":0})";
    EXPECT_EQ(WriteJson(message, JsonForm::ReplayFields), expected);
    CPVPPacket::PVP_C_MATCH_STAR_COND read;
    ReadJsonText(expected, read, JsonForm::ReplayFields);
    EXPECT_EQ(read.arrValues, message.arrValues);
    EXPECT_EQ(read.packetGameTime, 700);
}

/// What a text reads as from its text, which the links read, and from a parsed document, which
/// replays read: the message written again, or the error.
template <typename Message>
std::pair<std::string, std::string> ReadBothWays(const std::string& text,
                                                 JsonForm form = JsonForm::Lobby) {
    const auto outcome = [&](const auto& read) {
        try {
            Message message;
            read(message);
            return WriteJson(message, form);
        } catch (const core::ParseError& error) {
            return std::string("refused: ") + error.what();
        }
    };
    return {outcome([&](Message& into) { ReadJsonText(text, into, form); }),
            outcome([&](Message& into) { ReadJson(ParseJson(text), into, form); })};
}

// The text's own reader takes and refuses what a parsed document does, and reads it alike.
TEST(JsonForm, ReadsATextAsItsDocument) {
    for (
        const std::string text : {
            // Escapes, a pair of surrogates, Korean, and a key given twice, the last of which
            // holds.
            R"({"strNickName":"a\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00 한국어","sLevel":3,"sLevel":4})",
            " \t\r\n{ \"nExp\" : -0 , \"ulGold\" : 18446744073709551615 } \n",
            R"({"x":[1e-999,-1e-999,1e-320,0.5E+2,123456789012345678901234567890]})",
            R"({"x":[-99999999999999999999],"nExp":1e-999})",
            R"({"x":1e999})",
            R"({"x":{"y":[[],{},[null,true,false,"",-9223372036854775808]]},"sLevel":-32768})",
            // Malformed: a lone or unpaired surrogate, UTF-8 that is overlong, a surrogate or
            // past U+10FFFF, a control character, and numbers and structure of no JSON.
            R"({"strNickName":"\ud83d"})",
            R"({"strNickName":"\ude00\ud83d"})",
            "{\"strNickName\":\"\xC0\x80\"}",
            "{\"strNickName\":\"\xED\xA0\x80\"}",
            "{\"strNickName\":\"\xF4\x90\x80\x80\"}",
            "{\"strNickName\":\"\xE4\xB8\"}",
            "{\"strNickName\":\"\x01\"}",
            R"({"strNickName":"\x"})",
            R"({"nExp":01})",
            R"({"nExp":1.})",
            R"({"nExp":-})",
            R"({"nExp":.5})",
            R"({"nExp":1e})",
            R"({"nExp":+1})",
            R"({"sLevel":1,})",
            R"({"sLevel" 1})",
            R"([1,])",
            R"({} {})",
            R"({"a":tru})",
            "",
            " ",
            "null",
            "7",
            R"("text")",
            "[1,2]",
            "{\"a\":\"\"",
        }) {
        const auto [from_text, from_document] = ReadBothWays<CUserInfo>(text);
        EXPECT_EQ(from_text, from_document) << text;
    }
    // A number read into a field: one too small for a double but not nothing, and ones too large
    // or too small for one whose digits or exponent alone would not say so; and a text opened by a
    // byte order mark.
    for (const std::string& text : std::vector<std::string>{
             R"({"dPing":1e-310})", R"({"dPing":-4.9e-324})", R"({"dPing":1e-400})",
             R"({"dPing":)" + std::string(400, '1') + "e-1}",
             R"({"dPing":0.)" + std::string(400, '0') + "1e330}",
             R"({"dPing":1)" + std::string(400, '0') + "e-500}", "\xEF\xBB\xBF{\"dPing\":1}",
             // A byte order mark, which may open the text alone.
             "\xEF\xBB\xBF {\"dPing\":1}", " \xEF\xBB\xBF{}", "\xEF\xBB\xBF\xEF\xBB\xBF{}",
             "\xEF\xBB{}"}) {
        const auto [from_text, from_document] = ReadBothWays<G_C_PING_ECHO>(text);
        EXPECT_EQ(from_text, from_document) << text;
    }
    const auto [from_text, from_document] = ReadBothWays<CPVPPacket::PVP_C_MATCH_STAR_COND>(
        R"({"arrValues":{"array":[{"f":0.1},{"f":-2e-3},{"f":7}]},"packetGameTime":9})",
        JsonForm::ReplayFields);
    EXPECT_EQ(from_text, from_document);
    EXPECT_THAT(from_text, HasSubstr("0.1"));
}

TEST(JsonForm, MutatedTextsGiveAMessageOrAParseError) {
    G_C_MAIN_ENTER reply;
    reply.listInvenCard.AddNew();
    reply.listFreeCubeTime = {core::DateTime(2016, 1, 2)};
    reply.UserInfo->strNickName = "별빛 Queen";
    const std::string text = ToJsonString(reply);
    core::Random random(1);
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        const auto bytes = Mutated(core::AsBytes(text), random);
        const std::string mutated(core::AsText(bytes));
        try {
            const auto read = ToJsonObject<G_C_MAIN_ENTER>(mutated);
            EXPECT_THAT(ToJsonString(*read), StartsWith(R"({"UserInfo":)"));
        } catch (const core::ParseError&) {
            ++refused;
        }
        // And as the document of the text would.
        const auto [from_text, from_document] = ReadBothWays<G_C_MAIN_ENTER>(mutated);
        EXPECT_EQ(from_text, from_document) << mutated;
    }
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, 3000);
}

}  // namespace
}  // namespace Protocol::CGamePacket
