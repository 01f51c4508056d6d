// Stage battles, matches, challenges and the tutorial's battles.
#include "net/define/battle_enums.h"
#include "net/define/social_enums.h"
#include "tests/sandbox/bot.h"

namespace {

using namespace NetDefine;

// Plays whole battles against a sandbox server the way a game client does. A Bot asks for a battle
// over its lobby connection and receives a connect-start, from which a BattleLine opens the battle
// link, loads the field and claims a result. The checks then compare the replies with the account
// that the sandbox has stored. Tests don't wait for real time or real faults: they move the
// sandbox's clock, patch its records and break its links. The sandbox has to exist before the
// bots, and a bot's request has to be answered before a line can be built.
constexpr uint8_t kWin = ToInt(GAME_RESULT::WIN);
constexpr uint8_t kLoss = ToInt(GAME_RESULT::LOSS);
// The energy one battle of the tested stages takes. A restart is charged again, so a battle and
// its rematch lower the stored energy by 2 * 6 = 12.
constexpr int kStageCost = 6;
/// The goods that the league rewards of a season pay most of.
constexpr int kSeasonGold = 14000;

C_G_SINGLE_REG Stage(int stage) {
    return MESSAGE(C_G_SINGLE_REG, m.nChapter = 210001, m.nStage = stage,
                   m.bGameMode = ToInt(GAME_MODE::SINGLE));
}

// The registration's reply and the connect-start are two separate messages. The Bot has listened
// for connect-starts since it was built, so one that comes early waits in its queue.
G_C_SINGLE_CONNECT_START Register(Bot& bot, int stage) {
    bot.Ask<G_C_SINGLE_REG>(Stage(stage));
    return bot.Next<G_C_SINGLE_CONNECT_START>();
}

// Blocks until an opponent is found, so a first player who has to wait for a second one must send
// the registration alone and fetch the connect-start later.
G_C_PVP_CONNECT_START Search(Bot& bot) {
    bot.Ask<G_C_PVP_MATCH_REG>(C_G_PVP_MATCH_REG{});
    return bot.Next<G_C_PVP_CONNECT_START>();
}

// Reports a tutorial step as done. The nickname travels with whichever step is sent.
G_C_TUTORIAL_EVENT Step(Bot& bot, int step) {
    return bot.Ask<G_C_TUTORIAL_EVENT>(
        MESSAGE(C_G_TUTORIAL_EVENT, m.nTutoID = step, m.strNickName = "Ann"));
}

// Enters the lobby anew to get the server's present list, which also replaces `bot.lobby`.
std::vector<int> OpenSteps(Bot& bot) {
    std::vector<int> steps;
    for (const auto& step : bot.EnterLobby().listTutoInfo) steps.push_back(step->nTutoID);
    return steps;
}

TEST(SandboxStage, CostsEnergyPaysOnceAndOpensTheNext) {
    const SandboxProcess sandbox;
    Bot bot(sandbox, "ann");
    const auto before = sandbox.Stored();
    // The second stage stays closed until the first one is won. Try is used because a refusal is
    // the expected answer.
    EXPECT_EQ(bot.Try<G_C_SINGLE_REG>(Stage(250102)).sError, ErrorNum::INVALID_STAGE);

    const auto start = Register(bot, 250101);
    BattleLine line(start);
    const CSingleLoadStart battle = line.Load();
    // True here and for a lone player's match, false when two players share a room.
    EXPECT_TRUE(battle.bLocalBattleServer);
    EXPECT_EQ(battle.arrMatchTeamInfo[0]->nHQUnitIdx, 2);
    EXPECT_FALSE(battle.arrMatchTeamInfo[1]->arrCardInfo.empty());

    const auto result = line.Claim(kWin, 2);
    // Sends the same win twice, and the gold check below allows for one payment. The restart's Ask
    // skips whatever answers this copy, so the later Claim can't mistake it for its own reply.
    line.Send(MESSAGE(C_PVP_MATCH_RESULT, m.bGameResult = kWin));
    EXPECT_EQ(result.strReplayFileName, "") << "the arena's records list matches alone";
    EXPECT_EQ(result.ChapterInfo.bStarScore, 2);
    EXPECT_EQ(result.ResultInfo.sActionPve, before.energy - kStageCost);

    line.Ask<PVP_C_MATCH_RESTART>(C_PVP_MATCH_RESTART{});
    line.Ask<PVP_C_MATCH_START>(C_PVP_MATCH_START{});
    // The rematch is lost on purpose: it costs energy, but the gold must stay at what the win paid
    // and the stage must keep its two stars.
    EXPECT_EQ(line.Claim(kLoss).strReplayFileName, "");
    line.Ask<PVP_C_LOGOUT>(C_PVP_LOGOUT{});
    const auto after = sandbox.Stored();
    EXPECT_EQ(after.user.ulGold, before.user.ulGold + result.ulGold);
    EXPECT_EQ(after.energy, before.energy - 2 * kStageCost);
    EXPECT_EQ(after.stages[0]->bStarScore, 2);

    // Five is one short of the price of 6. The refusal is now about energy and no longer
    // INVALID_STAGE, so the win has opened this stage. After 360 seconds the same request passes,
    // which takes at least one regained point.
    sandbox.Patch(R"({"energy": 5})");
    EXPECT_EQ(bot.Try<G_C_SINGLE_REG>(Stage(250102)).sError, ErrorNum::NOT_ENOUGH_ACTION);
    sandbox.AdvanceSeconds(360);
    bot.Ask<G_C_SINGLE_REG>(Stage(250102));
}

TEST(SandboxStage, ALostResultIsSentAgainAfterReconnecting) {
    const SandboxProcess sandbox;
    Bot bot(sandbox, "ann");
    BattleLine line(Register(bot, 250101));
    line.Load();
    // Has to be set before the result is sent. The server still carries out the request, but the
    // link ends before the reply.
    sandbox.FailNext("C_PVP_MATCH_RESULT", "cut");
    line.Send(MESSAGE(C_PVP_MATCH_RESULT, m.bGameResult = kWin));
    line.WaitForCut();

    // A session key that is off by one is refused, and the right key still works afterwards, so a
    // failed attempt doesn't end the session.
    EXPECT_EQ(line.Reconnect(/*key_error=*/1).sError, ErrorNum::FAIL_RECONNECT);
    const auto back = line.Reconnect();
    EXPECT_EQ(back.nRecvPacketCount, 6);
    // The missed reply is requested by packet number and the win is not claimed again. Gold in
    // that reply shows that the result counted although the link broke.
    EXPECT_FALSE(back.bMatchResetNeed);
    EXPECT_GT(
        line.Ask<PVP_C_MATCH_RESULT>(MESSAGE(C_PVP_REQ_LOSS_PACKET, m.nPacketNum = 371)).ulGold, 0);
}

TEST(SandboxPvp, ALonePlayerBeatsTheComputerAndOpensTheCubeEarly) {
    const SandboxProcess sandbox;
    Bot bot(sandbox, "ann");
    // Nobody else is searching, and the default options set the search time to 50 ms, so the
    // computer soon steps in.
    const auto start = Search(bot);
    EXPECT_TRUE(start.bPvpAI);
    BattleLine line(start);
    const CSingleLoadStart battle = line.Load();
    EXPECT_TRUE(battle.bLocalBattleServer);
    EXPECT_EQ(battle.arrMatchTeamInfo[1]->nHQEnergy, 300);
    const auto result = line.Claim(kWin);
    // A win has to lift the rating above its starting value of 1200, the same start from which the
    // loser of the two-player test falls.
    EXPECT_GT(result.ResultInfo.nPvpPoint, 1200);
    EXPECT_EQ(result.strReplayFileName, start.nGameKey.ToString());

    const auto cube = bot.Ask<G_C_PVP_ENTER>(C_G_PVP_ENTER{}).listRewardItem[0];
    bot.Ask<G_C_PVP_ACTIVATE_REWARD>(
        MESSAGE(C_G_PVP_ACTIVATE_REWARD, m.rewardIdx = cube->rewardIdx));
    // The wait is in minutes. A cube of 180 minutes would move the clock by (180 - 9) * 60 = 10260
    // seconds and leave nine minutes to go.
    sandbox.AdvanceSeconds((cube->sWaitTime - 9) * 60);
    auto open = MESSAGE(C_G_PVP_REWARD, m.rewardIdx = cube->rewardIdx);
    EXPECT_EQ(bot.Try<G_C_PVP_REWARD>(open).sError, ErrorNum::NOT_REWARD_TIME);
    // The same request now offers to pay for the remaining time. Nine minutes cost 1, measured
    // against the balance in `bot.lobby`, which dates from before the match.
    open.bPayDia = true;
    const auto opened = bot.Ask<G_C_PVP_REWARD>(open);
    EXPECT_EQ(opened.ulDia, bot.lobby.UserInfo->ulDia - 1);
    EXPECT_FALSE(opened.listCardInfo.empty());
    EXPECT_TRUE(opened.listRewardItem.empty());
}

TEST(SandboxPvp, ASeasonsRewardWaitsForTheSeasonToEndAndIsPaidOnce) {
    const SandboxProcess sandbox;
    Bot bot(sandbox, "ann");
    const auto play = [&] {
        BattleLine line(Search(bot));
        line.Load();
        line.Claim(kWin);
    };
    play();
    const C_G_PVP_SEASON_REWARD collect;
    EXPECT_EQ(bot.Try<G_C_PVP_SEASON_REWARD>(collect).sError, ErrorNum::NOT_EXIST_REWARD);
    // 2,678,400 seconds are at least as long as any calendar month, so a season of one month is
    // over after the jump, whatever day the test runs on.
    constexpr int kLongestMonth = 31 * 24 * 3600;
    sandbox.AdvanceSeconds(kLongestMonth);
    bot.Ask<G_C_PVP_SEASON_REWARD>(collect);
    EXPECT_EQ(bot.Try<G_C_PVP_SEASON_REWARD>(collect).sError, ErrorNum::NOT_EXIST_REWARD);

    // A match of the next season leaves the reward of the last one to collect.
    play();
    // This jump ends the second season played, and the match after it belongs to a third. One
    // reward can be collected, for the season that ended, and the running one pays nothing yet.
    sandbox.AdvanceSeconds(kLongestMonth);
    play();
    bot.Ask<G_C_PVP_SEASON_REWARD>(collect);
    EXPECT_EQ(bot.Try<G_C_PVP_SEASON_REWARD>(collect).sError, ErrorNum::NOT_EXIST_REWARD);
}

// Two seasons that ended before their player came back are both paid, one at a time and oldest
// first, each by the league that it ended in.
TEST(SandboxPvp, EverySeasonPlayedIsPaidByTheLeagueThatItEndedIn) {
    const SandboxProcess sandbox;
    Bot bot(sandbox, "ann");
    const auto play = [&] {
        BattleLine line(Search(bot));
        line.Load();
        line.Claim(kWin);
    };
    const auto is_badge_lit = [&] {
        // Listen registers the handler on its first call and returns the queue. Emptying it makes
        // Next read the notice that follows this lobby entry and not one left from an earlier
        // entry.
        bot.Listen("G_C_NOTICE").clear();
        bot.EnterLobby();
        const auto badges = bot.Next<G_C_NOTICE>().listNotice;
        return std::ranges::any_of(badges, [](const auto& badge) {
            return badge->sNoticeIdx == ToInt(NEW_NOTICE::SEASON) && badge->bNoticeOnOff;
        });
    };
    // The gold of the season rewards in the mailbox, in the order paid.
    const auto gold_mailed = [&] {
        std::vector<int> gold;
        for (const auto& mail :
             bot.Ask<G_C_POST_REWARD_ENTER>(C_G_POST_REWARD_ENTER{}).listPostReward) {
            for (const auto& item : mail->listPostItem)
                if (item->nRefID == kSeasonGold) gold.push_back(item->nQuantity);
        }
        // Sorting by amount keeps the comparison independent of the order in which the mailbox
        // lists its mails.
        std::ranges::sort(gold);
        return gold;
    };
    constexpr int kLongestMonth = 31 * 24 * 3600;
    play();  // in the first league
    sandbox.AdvanceSeconds(kLongestMonth);
    // The points are raised after the first season has ended, so they must not count for it: that
    // season still pays 1000. One win from 1290 reaches the second league, whose season pays 2000.
    sandbox.Patch(R"({"user": {"nPvpPoint": 1290}})");
    play();  // up into the second
    sandbox.AdvanceSeconds(kLongestMonth);
    EXPECT_TRUE(is_badge_lit());

    const C_G_PVP_SEASON_REWARD collect;
    bot.Ask<G_C_PVP_SEASON_REWARD>(collect);
    EXPECT_THAT(gold_mailed(), testing::ElementsAre(1000));
    // One season is still unpaid, so the badge must stay lit until the second collection.
    EXPECT_TRUE(is_badge_lit());
    bot.Ask<G_C_PVP_SEASON_REWARD>(collect);
    EXPECT_THAT(gold_mailed(), testing::ElementsAre(1000, 2000));
    EXPECT_FALSE(is_badge_lit());
    EXPECT_EQ(bot.Try<G_C_PVP_SEASON_REWARD>(collect).sError, ErrorNum::NOT_EXIST_REWARD);
}

// A record stored before the seasons were listed still pays the seasons that it held due.
TEST(SandboxPvp, TheSeasonsDueInAnOlderRecordAreStillPaid) {
    const SandboxProcess sandbox;
    Bot bot(sandbox, "ann");
    bot.EnterLobby();
    // Seasons 2 and 3 were played and 1 was the last one rewarded, so two collections succeed and
    // the third finds nothing.
    sandbox.Patch(R"({"season_played_before": 2, "season_played": 3, "season_rewarded": 1})", "",
                  "ladder");
    const C_G_PVP_SEASON_REWARD collect;
    bot.Ask<G_C_PVP_SEASON_REWARD>(collect);
    bot.Ask<G_C_PVP_SEASON_REWARD>(collect);
    EXPECT_EQ(bot.Try<G_C_PVP_SEASON_REWARD>(collect).sError, ErrorNum::NOT_EXIST_REWARD);
}

TEST(SandboxPvp, TwoPlayersFightInOneRoomWhichIsRecorded) {
    // A search of ten minutes keeps the computer from taking the opponent's place before the
    // second player arrives.
    const SandboxProcess sandbox({.settings = {{"sandbox.search_ms", "600000"}}});
    Bot ann(sandbox, "ann"), bob(sandbox, "bob");
    // Ann only registers here, because her connect-start doesn't come until Bob searches too. She
    // becomes team 0 and Bob team 1.
    ann.Ask<G_C_PVP_MATCH_REG>(C_G_PVP_MATCH_REG{});
    BattleLine red(Search(bob)), blue(ann.Next<G_C_PVP_CONNECT_START>());
    const CSingleLoadStart battle = blue.Load();
    EXPECT_FALSE(battle.bLocalBattleServer);
    EXPECT_EQ(red.Load().bMyTeamType, 1);

    blue.Next<PVP_C_MATCH_START>();
    blue.Send(MESSAGE(C_PVP_MATCH_USE_SLOT,
                      m.lCardIdx = battle.arrMatchTeamInfo[0]->arrCardInfo[0]->lCardIdx));
    // Bob hears of the unit that Ann's card created, so the room passes one player's moves to the
    // other.
    EXPECT_EQ(red.Next<PVP_C_MATCH_EVENT_CREATE>().arrUnitCreate[0]->bTeam, 0);

    sandbox.Cut("battle");
    // Here the server runs the field, so a returning client has to fetch its present state. After
    // the stage battle above no reset was needed.
    EXPECT_TRUE(blue.Reconnect().bMatchResetNeed);
    red.Reconnect();
    const auto field = red.Ask<PVP_C_MATCH_RESET>(C_PVP_MATCH_RESET{});
    EXPECT_EQ(field.arrGameReset[1]->arrUnit.size(), 1) << "only the Queen";

    // Ending the match early counts as giving up: the sender loses and the opponent is told of a
    // win.
    EXPECT_EQ(blue.Ask<PVP_C_MATCH_END>(C_PVP_MATCH_END{}).bGameResult, kLoss);
    EXPECT_EQ(red.Next<PVP_C_MATCH_END>().bGameResult, kWin);
    const auto loser = blue.Claim(kWin);
    EXPECT_EQ(loser.bGameResult, kLoss) << "the room decides, not the claim";
    // 1200 - 24 = 1176: the loser gives up as many points as the winner gains.
    EXPECT_EQ(loser.ResultInfo.nPvpPoint, 1176);
    EXPECT_EQ(loser.OtherResultInfo.nGetPvpPoint, 24);

    const auto fame = ann.Ask<G_C_REPLAY_RANKER_LIST>(C_G_REPLAY_RANKER_LIST{});
    EXPECT_EQ(fame.listReplayInfo[0]->arrUserInfo[1]->strNickName, "Pilot2");
    // The recording must be available under the list's address followed by the game ID that the
    // load-start gave.
    EXPECT_TRUE(
        engine::HttpRequest::GetBlocking(fame.strReplayUrl + battle.oiGameID.ToString()).Ok());
}

TEST(SandboxPvp, AMatchIsDroppedWhenTheOpponentGoesElsewhere) {
    // Both waits are ten minutes long, so neither the computer nor a login timeout can end this
    // match. The drop has to come from Ann registering for a stage.
    const SandboxProcess sandbox(
        {.settings = {{"sandbox.search_ms", "600000"}, {"sandbox.login_wait_ms", "600000"}}});
    Bot ann(sandbox, "ann"), bob(sandbox, "bob");
    ann.Ask<G_C_PVP_MATCH_REG>(C_G_PVP_MATCH_REG{});
    BattleLine waiting(Search(bob));
    Register(ann, 250101);
    waiting.Next<PVP_C_MATCH_DROP>();
}

TEST(SandboxChallenge, ChargesOnceUsesTheEditedDeckAndEndsAfterThreeLosses) {
    const SandboxProcess sandbox;
    Bot bot(sandbox, "ann");
    const auto offer = bot.Ask<G_C_CHALLENGE_ENTER>(C_G_CHALLENGE_ENTER{}).listChallenge[0];
    const auto run = [&] {
        return bot.Ask<G_C_CHALLENGE_PROC>(MESSAGE(C_G_CHALLENGE_PROC, m.nRefID = offer->nRefID));
    };
    const auto lose = [&] {
        bot.Ask<G_C_CHALLENGE_MATCH_REG>(C_G_CHALLENGE_MATCH_REG{});
        BattleLine line(bot.Next<G_C_CHALLENGE_CONNECT_START>());
        const auto phase = line.Next<PVP_C_CHALLENGE_SLOT_INFO>();
        EXPECT_EQ(phase.OtherTeam.arrViewSlot.size(), 5);
        // Sends back a deck of a single card, the fourth of the proposed ones. The load-start must
        // then hold one card, which shows that the edited deck is used.
        line.Send(MESSAGE(C_PVP_CHALLENGE_SLOT_READY,
                          m.arrCardInfo.AddNew().lCardIdx = phase.MyTeam.arrCardInfo[3]->lCardIdx));
        EXPECT_EQ(line.Load().arrMatchTeamInfo[0]->arrCardInfo.size(), 1);
        line.Next<PVP_C_MATCH_START>();
        // Giving up is the quickest way to a loss.
        line.Ask<PVP_C_MATCH_END>(C_PVP_MATCH_END{});
    };
    const auto is_over = [&] {
        // Zero stands for no challenge in progress.
        return bot.Ask<G_C_CHALLENGE_ENTER>(C_G_CHALLENGE_ENTER{}).nProcRefID == 0;
    };
    for (int losses = 0; losses < 3; ++losses) {
        // `bot.lobby` isn't refreshed between rounds, so the expected balance stays the same. With
        // 500 to begin with and a price of 100, each round must report 400; a second charge would
        // show 300.
        EXPECT_EQ(run().Dia->ulGoods, bot.lobby.UserInfo->ulDia - offer->nCost);
        EXPECT_EQ(bot.Try<G_C_CHALLENGE_REWARD>(C_G_CHALLENGE_REWARD{}).sError,
                  ErrorNum::NOT_EXIST_REWARD);
        lose();
    }
    // Before its first step a run has nothing to pay, and ends with its last loss.
    EXPECT_TRUE(is_over());
    EXPECT_EQ(bot.Try<G_C_CHALLENGE_REWARD>(C_G_CHALLENGE_REWARD{}).sError,
              ErrorNum::NOT_EXIST_REWARD);

    // The first step, 300 gold at two wins, waits for the player after the last loss.
    run();
    // The third loss ended the earlier run, so a new one is begun before its record is patched.
    // One more loss then makes three, with two wins already earned.
    sandbox.Patch(R"({"wins": 2, "losses": 2})", "", "challenge");
    lose();
    EXPECT_FALSE(is_over());
    EXPECT_EQ(run().sProvideTime, 2);
    EXPECT_EQ(bot.Ask<G_C_CHALLENGE_REWARD>(C_G_CHALLENGE_REWARD{}).Goods->nAddGoods, 300);
    EXPECT_TRUE(is_over());
}

TEST(SandboxTutorial, LeadsThroughEveryStepInOrder) {
    const SandboxProcess sandbox({.preset = "fresh"});
    Bot bot(sandbox, "ann");
    ASSERT_TRUE(bot.login.bTutorial);
    // Sent without Ask because the awaited answer is a connect-start, for which the Bot already
    // listens.
    bot.Send(C_G_OPENNING_TUTORIAL{});
    EXPECT_EQ(BattleLine(bot.Next<G_C_SINGLE_CONNECT_START>()).Load().nCurStage, 250001);
    EXPECT_THAT(OpenSteps(bot), testing::ElementsAre(2, 3, 4, 5, 7, 8, 9, 10));
    EXPECT_FALSE(Step(bot, 2).listCard.empty());

    // Each search leads into the next tutorial battle, and the steps that belong to it have to be
    // reported before the following search. Step 8 comes between the two battles.
    for (const auto& [stage, step] : {std::pair(250002, 7), std::pair(250003, 9)}) {
        const auto start = Search(bot);
        EXPECT_TRUE(start.bPvpTuto);
        EXPECT_EQ(BattleLine(start).Load().nCurStage, stage);
        Step(bot, step);
        if (step == 7) Step(bot, 8);
    }
    // Step 4 is missing from the list although nobody has reported it. It returns once entering
    // the cube page has completed step 10.
    EXPECT_THAT(OpenSteps(bot), testing::ElementsAre(3, 5, 10));
    EXPECT_TRUE(bot.Ask<G_C_PVP_ENTER>(C_G_PVP_ENTER{}).listRewardItem.empty());
    // This event arrives unasked along with the previous request. It isn't lost, because the
    // earlier Step calls have already registered a listener for its class.
    EXPECT_FALSE(bot.Next<G_C_TUTORIAL_EVENT>().listCubeCard.empty());
    EXPECT_THAT(OpenSteps(bot), testing::ElementsAre(3, 4, 5));

    Step(bot, 4);
    // Step 3 hands out the card that the enhancement below uses.
    const ObjectId card = Step(bot, 3).CardInfo->oiCardIdx;
    EXPECT_EQ(
        bot.Ask<G_C_ENHANCE_START>(MESSAGE(C_G_ENHANCE_START, m.oiSelectedCardIdx = card)).bEnhance,
        1);
    EXPECT_EQ(bot.EnterLobby().UserInfo->strNickName, "Ann");
}

// As the hint under the name field says: two to twelve letters or digits.
TEST(SandboxTutorial, RefusesANicknameThatTheHintExcludes) {
    const SandboxProcess sandbox({.preset = "fresh"});
    Bot bot(sandbox, "ann");
    const auto name = [&](const std::string& nickname) {
        return bot
            .Try<G_C_TUTORIAL_EVENT>(
                MESSAGE(C_G_TUTORIAL_EVENT, m.nTutoID = 4, m.strNickName = nickname))
            .sError;
    };
    // The last two look blank: a Hangul filler, and the fillers that begin and end a syllable.
    for (const char* refused :
         {"Nova Ray!", "Nova Ray", "Ann_1", "사령관님!", "\u3164\u3164", "\u115F\u1160"})
        EXPECT_EQ(name(refused), ErrorNum::INVALID_STRING) << refused;
    EXPECT_EQ(name("N"), ErrorNum::INVALID_NICKNAME_SIZE);
    // Refused names leave the step open, so the player can try again.
    EXPECT_THAT(OpenSteps(bot), testing::Contains(4));
    // Seven characters but 14 bytes in UTF-8, so this name passes only if the limit of twelve
    // counts characters and not bytes.
    EXPECT_EQ(name("사령관Zoë7"), ErrorNum::SUCCESS);
    EXPECT_EQ(bot.EnterLobby().UserInfo->strNickName, "사령관Zoë7");
}

}  // namespace
