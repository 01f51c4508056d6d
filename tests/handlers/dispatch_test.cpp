/*
 * Feeds server replies to the client's dispatcher, some as message objects and some as raw JSON,
 * and checks what the player is left with: the popup, the wait indicator and the cached account
 * data. One test fills a link's backlog and bounds the processor time and memory of running it in
 * one go. The last test leaves the dispatcher aside and drives the notice banner through frames
 * while time is stopped.
 */
#include "battle_hud/global_notice.h"
#include "core/socket_io_packet.h"
#include "engine/services/socket_io_client.h"
#include "engine/services/socket_io_link.h"
#include "net/protocol/game/account_messages.h"
#include "net/protocol/game/replay_messages.h"
#include "tests/connection/client_test_base.h"
#include "tests/support/cpu_time.h"
#include "tests/support/honest_korean.h"
#include "tests/support/hostile_input.h"
#include "toolkit/query.h"
#include "ui/popups/ok_popup.h"
#include "ui/popups/simple_popup.h"

namespace {

using namespace Protocol::CGamePacket;
using Protocol::ErrorNum;

using ReplyDispatch = ClientTest;

TEST_F(ReplyDispatch, LogsAnErrorAndShowsItsPopupInPlaceOfTheHandler) {
    // The wait is shown first, so that finding it gone at the end proves that the error path
    // released it.
    MeGM::ResponseWait()->Show();
    G_C_REQ_RELOGIN reply;
    reply.sError = ErrorNum{9999};
    reply.sInfo = 7;
    Receive(reply);

    EXPECT_TRUE(log.Contains("[Web] : G_C_REQ_RELOGIN = 9999, 7"));
    ASSERT_TRUE(NL_Simple::IfActive());
    EXPECT_EQ(NL_Simple::Instance()->openType, NL_Simple::SYSTEM);
    EXPECT_FALSE(IsWaiting());
}

TEST_F(ReplyDispatch, DropsAnUnreadableReplyAndReleasesTheWait) {
    // No text at all, JSON that is not an object, and a field of the wrong type: each fails at
    // another point of the reading.
    for (const char* text : {"", "[1]", R"({"sInfo":"many"})"}) {
        MeGM::ResponseWait()->Show();
        NiStub_G2C::Dispatch("G_C_REQ_RELOGIN", text);
        EXPECT_FALSE(IsWaiting()) << text;
        TakeErrors("G_C_REQ_RELOGIN");
    }
}

TEST_F(ReplyDispatch, OffersARestartWhenTheLobbyCannotBeEntered) {
    G_C_MAIN_ENTER reply;
    reply.sError = ErrorNum::UNKOWN_DB_FAIL;
    // The name travels with the refusal, so finding it in the cache would mean that a refused
    // reply was stored.
    reply.UserInfo->strNickName = "Refused";
    Receive(reply);

    ASSERT_TRUE(NL_OK::IfActive());
    EXPECT_EQ(NL_OK::Instance()->openType, NL_OK::PACKET_ERROR);
    EXPECT_NE(NiStub_G2C::MyNick, "Refused");
}

TEST_F(ReplyDispatch, EntersTheLobbyDespiteNullListsNullRecordsAndAWrongDeck) {
    // Deck 3 lies past the three deck slots, 0 to 2, and falls back to 0. The null entries are
    // dropped, so the one real chapter record gives the next stage, 4.
    NiStub_G2C::Dispatch("G_C_MAIN_ENTER",
                         R"({"UserInfo":{"sMainDeck":3,"ulGold":12},"bInvenCardInfo":true,
        "listInvenCard":null,"bInvenItemInfo":true,"listInvenItem":[null],"bChapterInfo":true,
        "listChapterInfo":[null,{"nStage":4},null],"listTutoInfo":[null]})");
    EXPECT_EQ(NiStub_G2C::UserInfo->sMainDeck, 0);
    EXPECT_EQ(NiStub_G2C::MyGold_RP.Value(), 12);
    EXPECT_EQ(NiStub_G2C::NextStage, 4);
    EXPECT_TRUE(NiStub_G2C::ItemInven.empty());
    EXPECT_TRUE(NiStub_G2C::TutorialList.empty());
    EXPECT_FALSE(NL_OK::IfActive());
}

TEST_F(ReplyDispatch, SurvivesAHandlerThatClosesItsConnection) {
    G_C_REQ_LOGOUT reply;
    reply.sError = ErrorNum::FAIL_AUTH;
    Receive(reply);
    EXPECT_EQ(CiNetworkMgr::webClient, nullptr);
    EXPECT_EQ(NL_Simple::Instance()->openType, NL_Simple::CONNECTION_CLOSED);
}

TEST_F(ReplyDispatch, RunsTheLargestBacklogThatALinkKeepsInAFrame) {
    // A hall-of-fame list near the largest message that a link takes, of names in Korean over
    // nearly all the common syllables, whose cost is its reading, and an empty notice, whose cost
    // is its handling: as many of either as one link's backlog holds, all run in one frame.
    G_C_REPLAY_RANKER_LIST hall_of_fame;
    KoreanWriter writer;
    std::string names;
    // Two sides with two names each make 6,000 names in the list.
    for (int row = 0; row < 1'500; ++row) {
        const auto side = [&](int) {
            auto player = NetworkLib::New<ReplayUserInfo>();
            player->strNickName = writer.Name();
            player->strClanName = writer.Name();
            names += player->strNickName + player->strClanName;
            player->nPvpPoint = 1'000 + row;
            return player;
        };
        auto replay = NetworkLib::New<ReplayInfo>();
        replay->nViewCount = row;
        replay->arrUserInfo = {side(0), side(1)};
        hall_of_fame.listReplayInfo.push_back(replay);
    }
    G_C_NOTICE notice;
    const auto frame_of = [](const NetworkLib::CPacketUnit& message) {
        return core::SocketIoPacket::Event(std::string(message.Name()),
                                           NetworkLib::ToJsonString(message))
            .Encode();
    };
    // Guards the test itself: with fewer distinct characters the names would be cheaper to read
    // than the case is meant to be.
    ASSERT_GT(DistinctCharacters(names), 2'000u);
    for (const std::string& frame : {frame_of(hall_of_fame), frame_of(notice)}) {
        ASSERT_LT(frame.size(), size_t{1} << 20) << "a link takes no larger message";
        // The fixed cost for each event is what bounds the number of small notices, whose frames
        // alone would let far more of them into the backlog.
        const size_t weight = frame.size() + engine::SocketIoLink::kEventCost;
        const size_t events = engine::SocketIoOptions{}.largest_backlog / weight;
        const std::string kind = frame.substr(0, 40);
        // Errors of the frame kind tested before must not count against this one.
        log.Clear();

        // Taken before the decoding, so that the memory of the waiting packets counts towards the
        // limit too.
        const int64_t before = PeakMemory();
        // The link's thread decodes the frames, and they wait for the main thread.
        std::vector<core::SocketIoPacket> backlog;
        for (size_t event = 0; event < events; ++event)
            backlog.push_back(*core::SocketIoPacket::Decode(frame));
        const auto frame_time = CpuTimeOf([&] {
            // The exchange hands the packets to the loop, which frees them when it ends, so their
            // release falls within the measured time.
            for (const auto& packet : std::exchange(backlog, {}))
                NiStub_G2C::Dispatch(packet.text, packet.arguments.front());
        });
        EXPECT_LT(frame_time, std::chrono::seconds(5)) << events << " of " << kind;
        // The limit is 200 MiB above the peak before the backlog was decoded.
        EXPECT_LT(PeakMemory() - before, int64_t{200} << 20) << events << " of " << kind;
        EXPECT_THAT(log.Errors(), testing::IsEmpty());
    }
}

TEST_F(ClientTest, TheBannerKeepsAHigherPriorityAndExpiresDuringAPause) {
    const auto banner = GH_GlobalNotice::Instance();
    // With the scale at 0 scaled time stands still, so the banner can run out only by time that
    // ignores the pause.
    engine::Time::SetScale(0);
    banner->Show("urgent", 1, 1);
    banner->Show("trivial", 0, 0);
    // Four frames of 0.2 come to 0.8, short of the banner's 1; the two frames below bring it to
    // 1.2, past its end.
    RunFrames(4, 0.2);
    EXPECT_THAT(toolkit::VisibleTexts(&banner->object()), testing::ElementsAre("urgent"));
    RunFrames(2, 0.2);
    EXPECT_FALSE(GH_GlobalNotice::IfActive());
}

}  // namespace
