#include "battle_hud/global_notice.h"
#include "net/protocol/game/account_messages.h"
#include "tests/connection/client_test_base.h"
#include "toolkit/query.h"
#include "ui/popups/ok_popup.h"
#include "ui/popups/simple_popup.h"

namespace {

using namespace Protocol::CGamePacket;
using Protocol::ErrorNum;

using ReplyDispatch = ClientTest;

TEST_F(ReplyDispatch, LogsAnErrorAndShowsItsPopupInPlaceOfTheHandler) {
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
    reply.UserInfo->strNickName = "Refused";
    Receive(reply);

    ASSERT_TRUE(NL_OK::IfActive());
    EXPECT_EQ(NL_OK::Instance()->openType, NL_OK::PACKET_ERROR);
    EXPECT_NE(NiStub_G2C::MyNick, "Refused");
}

TEST_F(ReplyDispatch, EntersTheLobbyDespiteNullListsNullRecordsAndAWrongDeck) {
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

TEST_F(ClientTest, TheBannerKeepsAHigherPriorityAndExpiresDuringAPause) {
    const auto banner = GH_GlobalNotice::Instance();
    engine::Time::SetScale(0);
    banner->Show("urgent", 1, 1);
    banner->Show("trivial", 0, 0);
    RunFrames(4, 0.2);
    EXPECT_THAT(toolkit::VisibleTexts(&banner->object()), testing::ElementsAre("urgent"));
    RunFrames(2, 0.2);
    EXPECT_FALSE(GH_GlobalNotice::IfActive());
}

}  // namespace
