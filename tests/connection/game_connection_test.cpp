/*
 * Checks how the game connection reworks replies and requests as they pass through it, and how
 * replay files are fetched. Most cases build a reply, turn it into JSON and decode it again, so
 * that the ranks and the replay address the decoder works out can be compared with what was sent.
 * The download case runs against a local HTTP server, and the last case sends through connections
 * that were never opened. The replay address, the download pace and the last battle result are
 * static and outlive a test, so the download case puts back what it replaces.
 */
#include "connection/game_connection.h"

#include <gmock/gmock.h>

#include "connection/ranker_store.h"
#include "net/packet/json_form.h"
#include "net/protocol/battle/match_messages.h"
#include "net/protocol/game_messages.h"
#include "tests/interop/node_server.h"
#include "tests/support/wait.h"

namespace {

using namespace Protocol::CGamePacket;
using CltNet::CCltSocketIONet;
using testing::ElementsAre;

// Sets the first byte and leaves the rest zero, so equal numbers give equal ids.
ObjectId Id(uint8_t number) { return {{number}}; }

template <typename Reply>
Shared<Reply> Decoded(const Reply& sent) {
    return CCltSocketIONet().ToJsonObject<Reply>(ToJsonString(sent));
}

TEST(GameConnection, RanksPlayersWithSharedRanks) {
    struct Case {
        uint8_t own_id;
        int own_points, sent_rank, rank;
    };
    // Listed; tied with a row; tied but unranked; and first, which keeps the server's rank.
    for (const Case& own :
         {Case{1, 700, 0, 4}, {9, 800, 50, 2}, {9, 800, 0, 0}, {3, 900, 50, 50}}) {
        G_C_PVP_ENTER sent;
        for (const int points : {700, 800, 900, 800}) {
            CRankInfo& row = sent.listRankInfo.AddNew();
            // AddNew has already grown the list, so the rows get the ids 1 to 4 in the order of
            // the points above.
            row.oiUserIdx = Id(sent.listRankInfo.size());
            row.nPvpPoint = points;
        }
        sent.MyRankInfo->oiUserIdx = Id(own.own_id);
        sent.MyRankInfo->nPvpPoint = own.own_points;
        sent.MyRankInfo->nRank = own.sent_rank;

        const auto reply = Decoded(sent);
        std::vector<int> ranks;
        for (const auto& row : reply->listRankInfo) ranks.push_back(row->nRank);
        // The decoded rows come in falling order of points: 900, 800, 800, 700. The tie shares
        // rank 2, and the next row takes 4 rather than 3.
        EXPECT_THAT(ranks, ElementsAre(1, 2, 2, 4));
        EXPECT_EQ(reply->MyRankInfo->nRank, own.rank);
    }
}

// The rows carry no ids, so the own clan can be placed by its points alone: 5 lies below 9 and
// ties with the second row.
TEST(GameConnection, RanksAnUnrankedClanByItsTie) {
    G_C_CLAN_RANK_LIST sent;
    for (const int points : {5, 9}) sent.listClanRanking.AddNew().nClanPvpPoint = points;
    sent.MyClanSummary->ClanIdx = Id(1);
    sent.MyClanSummary->nClanPvpPoint = 5;
    EXPECT_EQ(Decoded(sent)->MyClanSummary->nRank, 2);
}

TEST(GameConnection, TakesTheReplayAddressOnlyFromASuccessfulList) {
    G_C_REPLAY_RANKER_LIST list;
    list.strReplayUrl = "http://store/";
    Decoded(list);
    list.strReplayUrl = "http://refused/";
    list.sError = Protocol::ErrorNum::FAIL_AUTH;
    Decoded(list);
    // The file name is the id in hexadecimal: ab for the first byte, then two zeros for each of
    // the eleven others.
    EXPECT_EQ(CltNet::CAwsS3::GetFileUrl(Id(0xAB)), "http://store/ab0000000000000000000000");
}

TEST(GameConnection, GivesUpAReplayThatIsLargerOrSlowerThanAReplayCanBe) {
    using namespace std::chrono_literals;
    using CltNet::CAwsS3;
    using engine::HttpRequest;
    NodeServer server{"http_server.js", {"the secret"}};
    const auto usual_address = std::exchange(CAwsS3::strReplayUrl, server.Url() + "/replays/");
    const auto fetch = [](uint8_t replay) {
        const auto request = CAwsS3::Download(Id(replay));
        EXPECT_TRUE(Eventually([&] { return request->IsDone(); }));
        return request->Response();
    };
    // The busiest honest match packs to 2.2 MB.
    EXPECT_EQ(fetch(3).body.size(), 2'200'000u);
    EXPECT_EQ(fetch(2).error, "the body is larger than 12582912 bytes");

    // A store that trickles without a length falls behind the pace at once.
    const auto usual_pace = std::exchange(
        HttpRequest::pace, {.lead = 200ms, .slowest_rate = 4.0 * CAwsS3::kLargestReplay});
    const auto started = std::chrono::steady_clock::now();
    const auto trickled = fetch(1);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    EXPECT_EQ(trickled.error, "the transfer fell 0.2 s behind 50331648 B/s");
    EXPECT_TRUE(trickled.body.empty());
    HttpRequest::pace = usual_pace;
    CAwsS3::strReplayUrl = usual_address;
}

// SendPacket writes the stored result into the request it is given, so the caller's own objects
// show what was filled in. The two temporary connections share the stored result: the first takes
// it, and the second gets 0 and has its bNewCard overwritten.
TEST(GameConnection, SpendsTheLastResultOnALobbyEntryThatIsDropped) {
    Protocol::CPVPPacket::PVP_C_MATCH_RESULT result;
    result.bGameResult = 1;
    CCltSocketIONet::SetResultGameData(result);
    C_G_MAIN_ENTER first, second;
    second.bNewCard = true;
    CCltSocketIONet().SendPacket(first);
    CCltSocketIONet().SendPacket(second);
    EXPECT_EQ(std::tuple(first.bGameResult, second.bGameResult, second.bNewCard),
              std::tuple(1, 0, false));
}

}  // namespace
