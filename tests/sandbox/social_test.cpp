// Friends and clans, between two real players.
#include "net/define/social_enums.h"
#include "tests/sandbox/bot.h"

namespace {

using namespace NetDefine;

// Gives a test a fresh server and two logged-in players, then plays both sides of a friendship or
// a clan. What one player does is checked through what the other receives or may do next. Refused
// steps stand beside the same step done with the right standing, so the order of the calls is part
// of the test: a request comes before its acceptance, and a promotion before the elder's limits
// are tried.
class SandboxSocial : public testing::Test {
protected:
    // Declared before the bots, so it is running when they connect and is destroyed after them.
    const SandboxProcess sandbox{{.preset = "veteran"}};
    Bot ann{sandbox, "ann"};
    Bot bob{sandbox, "bob"};
};

TEST_F(SandboxSocial, FriendsExchangeNotesPresentsAndInvitations) {
    const auto note = MESSAGE(C_G_POST_FRIEND_SEND, m.FrUserIdx = bob.Id(), m.strTitle = "Hi");
    EXPECT_EQ(ann.Try<G_C_POST_FRIEND_SEND>(note).sError, ErrorNum::NOT_EXIST_FRIEND);
    // The entry is copied out because the reply that holds it is a temporary, gone at the end of
    // this statement.
    const auto found =
        ann.Ask<G_C_FRIEND_REQ_SEARCH>(MESSAGE(C_G_FRIEND_REQ_SEARCH, m.strVPA = "bob"))
            .listSearchedUser[0];
    ann.Ask<G_C_FRIEND_REQ_ADD>(MESSAGE(C_G_FRIEND_REQ_ADD, m.oiFriendUserIdx = found->UserIdx));
    bob.Ask<G_C_FRIEND_REQ_ACCEPT>(MESSAGE(C_G_FRIEND_REQ_ACCEPT, m.UserIdx = ann.Id()));

    ann.Ask<G_C_POST_FRIEND_SEND>(note);
    EXPECT_EQ(
        bob.Ask<G_C_POST_FRIEND_ENTER>(C_G_POST_FRIEND_ENTER{}).listPostFriend.back()->strTitle,
        "Hi");
    ann.Ask<G_C_FRIEND_PRESENT_SEND>(MESSAGE(C_G_FRIEND_PRESENT_SEND, m.FrUserIdx = bob.Id()));
    // Sent twice below: the first takes the present, the second finds it gone.
    const auto take = MESSAGE(C_G_FRIEND_PRESENT_RECV, m.FrUserIdx = ann.Id());
    EXPECT_GT(bob.Ask<G_C_FRIEND_PRESENT_RECV>(take).listGoods[0]->nAddGoods, 0);
    EXPECT_EQ(bob.Try<G_C_FRIEND_PRESENT_RECV>(take).sError, ErrorNum::NOT_EXIST_PRESENT);

    bob.Listen<G_C_FRIEND_MATCH_REQ_TO>();
    ann.Listen<G_C_FRIEND_MATCH_RES_TO>();
    // The refusal goes first, since the acceptance starts a match. It also shows that a refused
    // invitation does not block the next one.
    for (const PVP_PERMISSION answer : {PVP_PERMISSION::UNABLE, PVP_PERMISSION::ACCEPT}) {
        ann.Ask<G_C_FRIEND_MATCH_REQ_FROM>(
            MESSAGE(C_G_FRIEND_MATCH_REQ_FROM, m.FrUserIdx = bob.Id()));
        const auto invitation = bob.Next<G_C_FRIEND_MATCH_REQ_TO>();
        bob.Ask<G_C_FRIEND_MATCH_RES_FROM>(MESSAGE(C_G_FRIEND_MATCH_RES_FROM,
                                                   m.bPermission = ToInt(answer),
                                                   m.FrMatch = invitation.FrMatch));
        EXPECT_EQ(ann.Next<G_C_FRIEND_MATCH_RES_TO>().bPermission, answer);
    }
    const auto start = ann.Next<G_C_PVP_CONNECT_START>();
    EXPECT_EQ(start.bGameMode, 7);
    // Equal keys show that both players are sent to the same match.
    EXPECT_EQ(start.nGameKey, bob.Next<G_C_PVP_CONNECT_START>().nGameKey);
}

TEST_F(SandboxSocial, AClanIsRunByRank) {
    const auto founded = ann.Ask<G_C_CLAN_CREATE>(MESSAGE(
        C_G_CLAN_CREATE, m.strClanName = "Owls", m.bJoinCondition = ToInt(CLAN_JOIN_COND::PERM)));
    // The lobby reply still holds the gold from before the founding, so 50000 there would have to
    // be 30000 here.
    EXPECT_EQ(founded.ulGold, ann.lobby.UserInfo->ulGold - 20000);
    bob.Ask<G_C_CLAN_JOIN_REQ>(MESSAGE(C_G_CLAN_JOIN_REQ, m.ClanIdx = founded.ClanInfo->ClanIdx));
    const auto waiting = bob.Ask<G_C_CLAN_ENTER>(C_G_CLAN_ENTER{});
    EXPECT_EQ(waiting.bUserClanState, USER_CLAN_STATE::WAIT);
    EXPECT_EQ(waiting.listClanRecommend.size(), 1);

    // The same message is sent by both: bob is still an applicant and cannot let himself in, while
    // ann, the founder, can.
    const auto accept = MESSAGE(C_G_CLAN_REQ_RESULT, m.UserIdx = bob.Id(), m.result = true);
    EXPECT_EQ(bob.Try<G_C_CLAN_REQ_RESULT>(accept).sError, ErrorNum::NOT_CLAN_MEMBER);
    ann.Ask<G_C_CLAN_REQ_RESULT>(accept);
    EXPECT_EQ(ann.Ask<G_C_CLAN_APPOINT>(MESSAGE(C_G_CLAN_APPOINT, m.UserIdx = bob.Id()))
                  .bCurUserClanState,
              USER_CLAN_STATE::ELDER);
    EXPECT_EQ(bob.Try<G_C_CLAN_KICK>(MESSAGE(C_G_CLAN_KICK, m.UserIdx = ann.Id())).sError,
              ErrorNum::NOT_CLAN_AUTHORITY);
    EXPECT_EQ(bob.Try<G_C_CLAN_DELETE>(C_G_CLAN_DELETE{}).sError, ErrorNum::NOT_CLAN_AUTHORITY);
    ann.Ask<G_C_CLAN_KICK>(MESSAGE(C_G_CLAN_KICK, m.UserIdx = bob.Id()));
    EXPECT_FALSE(bob.Ask<G_C_CLAN_ENTER>(C_G_CLAN_ENTER{}).MyClanInfo);

    std::vector<CLAN_HISTORY_TYPE> history;
    for (const auto& line : ann.Ask<G_C_CLAN_HISTORY>(C_G_CLAN_HISTORY{}).listHistory)
        history.push_back(CLAN_HISTORY_TYPE{line->Type});
    using enum CLAN_HISTORY_TYPE;
    // Oldest first. Neither bob's request to join nor the refused attempts leave an entry.
    EXPECT_THAT(history, testing::ElementsAre(CREATE, ACCEPT, PROMOTE, KICK));

    ann.Ask<G_C_CLAN_DELETE>(C_G_CLAN_DELETE{});
    EXPECT_EQ(bob.Try<G_C_CLAN_SEARCH>(MESSAGE(C_G_CLAN_SEARCH, m.strClanName = "Owls")).sError,
              ErrorNum::NOT_EXIST_CLAN);
}

TEST_F(SandboxSocial, AClanAsksForItsPointsOfOneOfFiveConditions) {
    const auto create = [&](int condition) {
        return ann.Try<G_C_CLAN_CREATE>(
            MESSAGE(C_G_CLAN_CREATE, m.strClanName = "Hawks", m.bJoinCondition = condition));
    };
    // The count of conditions is used as a condition: with five of them numbered from 0, the last
    // valid one is 4 and 5 must be refused.
    EXPECT_EQ(create(kClanJoinConditions).sError, ErrorNum::INVALID_PARAM);
    const auto founded = create(ToInt(CLAN_JOIN_COND::COND_1600));
    // Stops the test here on failure, because ClanInfo is read from this reply further down.
    ASSERT_EQ(founded.sError, ErrorNum::SUCCESS);

    // Checks the premise: if the preset gave bob enough points, the refusal below would prove
    // nothing.
    ASSERT_LT(bob.lobby.UserInfo->nPvpPoint, PointsToJoin(CLAN_JOIN_COND::COND_1600));
    EXPECT_EQ(bob.Try<G_C_CLAN_JOIN_REQ>(
                     MESSAGE(C_G_CLAN_JOIN_REQ, m.ClanIdx = founded.ClanInfo->ClanIdx))
                  .sError,
              ErrorNum::NOT_ENOUGH_PVPPOINT);
}

}  // namespace
