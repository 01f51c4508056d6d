/*
 * Drives the popups as a player would and checks what they show, what they send and when they
 * close. The fixture sets known prices and a purse of 1000 diamonds, so that costs and refusals
 * can be foretold. A test shows a popup with its arguments, runs frames, taps or presses a key,
 * and then reads the visible texts and the requests noted by the listening server. TakeSent
 * empties that list, so each check covers what was sent since the one before.
 */
#include "data/item/item_tables.h"
#include "data/table_pack.h"
#include "net/protocol/game_messages.h"
#include "tests/ui/lobby_test_base.h"
#include "toolkit/widgets/panel.h"
#include "ui/popups/box_popup.h"
#include "ui/popups/cost_popup.h"
#include "ui/popups/gain_popup.h"
#include "ui/popups/level_up_popup.h"
#include "ui/popups/nickname_popup.h"
#include "ui/popups/ok_popup.h"
#include "ui/popups/simple_popup.h"
#include "ui/popups/yes_no_popup.h"

namespace {

using namespace Protocol::CGamePacket;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kEpicCard = 990001, kResetItem = 14103, kResetPrice = 50, kEnergyPrice = 30;

class Popups : public LobbyTest {
protected:
    Popups() {
        AddWindows({"gain_popup", "box_popup", "cost_popup"});
        AddCardRecord(kEpicCard, 3, "Lancer");
        AddRows();
        // The three kinds of reset point to one row, so each costs kResetPrice.
        NiStub_G2C::UserInfo->ResetItem->nRefNickNameInitItem = kResetItem;
        NiStub_G2C::UserInfo->ResetItem->nRefAutoGameInitItem = kResetItem;
        NiStub_G2C::UserInfo->ResetItem->nRefManufactureInitItem = kResetItem;
        NiStub_G2C::MyCash_RP.Set(1000);
    }

    static void AddRows() {
        // The tables are loaded first, since the prices are then written into their rows. The
        // tests thus don't depend on the prices in the pack.
        PVPServer::LoadReferenceTables(core::BuildFolder() / "content/server/aos/ccs.pak");
        CSingleton<PVPServer::CTableItem_Reset>::Instance().GetRefCard(kResetItem)->m_nBuyPrice =
            kResetPrice;
        CSingleton<PVPServer::CTableItem_Shop>::Instance().GetRefCard(14230)->m_nBuyPrice =
            kEnergyPrice;
    }

    void Ask(const Args& args) {
        // An earlier request may have left the wait indicator up. Hiding it first makes IsWaiting
        // tell of this question alone.
        MeGM::ResponseWait()->Hide();
        NL_YN::Instance()->Show(args);
        RunFrames();
    }

    // Builds a mail of equal cards, two copies in each entry, and of goods in lots of 500. The
    // count has already dropped when the body uses it, so three goods get the types 14002, 14001
    // and 14000, and a single one gets 14000, which is shown as Gold. Zero adds no entry.
    static Shared<G_C_POST_REWARD_RECV> MailWith(int cards, int goods) {
        const auto mail = New<G_C_POST_REWARD_RECV>();
        while (cards-- > 0) {
            auto& card = mail->listCard.AddNew();
            card.nRefID = kEpicCard;
            card.sAddCount = 2;
        }
        while (goods-- > 0) {
            auto& amount = mail->listGoods.AddNew();
            amount.nGoodsType = 14000 + goods % 3;
            amount.nAddGoods = 500;
        }
        return mail;
    }
};

TEST_F(Popups, EachQuestionShowsItsTextAndYesSendsItsRequest) {
    CPlayerInfo player;
    player.strNickName = "Mina";
    CClanInfo clan;
    clan.strClanName = "Orion";
    G_C_CLAN_INFO clan_reply;
    clan_reply.ClanInfo = std::make_shared<CClanInfo>(clan);
    G_C_FRIEND_MATCH_REQ_TO invitation;
    invitation.FrMatch->ReqUser->strNickName = "Mina";
    const ObjectId id;

    // A row holds the question with its parameters, a part of its wording, the one request that
    // "yes" must send, and whether the wait indicator is up afterwards. Rows marked false send
    // without making the player wait. A new question needs a row here.
    const struct {
        Args args;
        const char* text;
        const char* request;
        bool waits = true;
    } cases[] = {
        {{NL_YN::Q_RESET_AUTOREWARD, id}, "for 50 diamonds", "C_G_SINGLE_DROP_ENABLE_INIT"},
        {{NL_YN::Q_BUY_ENERGY}, "for 30 diamonds", "C_G_ACTION_PVE_BUY", false},
        {{NL_YN::Q_PVE_PRACTICE_START, 1, 2}, "Practise", "C_G_SINGLE_REG"},
        {{NL_YN::Q_MAIL_GET_ALL}, "Collect everything", "C_G_POST_REWARD_ALL_RECV"},
        {{NL_YN::Q_MAIL_DELETE_ALL}, "Delete all messages", "C_G_POST_FRIEND_ALL_DELETE"},
        {{NL_YN::Q_CASH_MAIL_GET_ALL}, "Collect everything", "C_G_POST_CASH_ALL_RECV"},
        {{NL_YN::Q_BREAK_ALL, CInvenCardInfo()}, "every copy", "C_G_DECOMPOSITION_START"},
        {{NL_YN::Q_SELL_ALL, CInvenItemInfo()}, "Sell all", "C_G_ARMORY_SELL"},
        {{NL_YN::Q_PVP_REWARD_FULL}, "slots are full", "C_G_PVP_MATCH_REG"},
        {{NL_YN::Q_PVP_REWARD_RECOVERY, kResetItem}, "for 50 diamonds", "C_G_PVP_ACTION_POINT_BUY"},
        {{NL_YN::Q_PVP_TRAINING_START}, "practice match", "C_G_SINGLE_REG"},
        {{NL_YN::Q_PVP_ACTIVATE_CUBE, id}, "unlocking", "C_G_PVP_ACTIVATE_REWARD"},
        {{NL_YN::Q_FRIEND_DELETE, player}, "Remove Mina", "C_G_FRIEND_DEL"},
        {{NL_YN::Q_FRIEND_MATCH, invitation},
         "Mina challenges",
         "C_G_FRIEND_MATCH_RES_FROM",
         false},
        {{NL_YN::Q_FRIEND_MSG, player, "Hi", "Hello"}, "to Mina", "C_G_POST_FRIEND_SEND", false},
        {{NL_YN::Q_LAB_REFRESH}, "for 50 diamonds", "C_G_SHOP_LAB_REFRESH"},
        {{NL_YN::Q_CLAN_JOIN_FREE, clan_reply}, "Join Orion", "C_G_CLAN_JOIN_REQ"},
        {{NL_YN::Q_CLAN_JOIN_WAIT, clan_reply}, "Ask to join Orion", "C_G_CLAN_JOIN_REQ"},
        {{NL_YN::Q_CLAN_JOIN_CANCEL, clan_reply}, "to join Orion", "C_G_CLAN_JOIN_CANCEL"},
        {{NL_YN::Q_CLAN_QUIT, clan}, "Leave Orion", "C_G_CLAN_QUIT"},
        {{NL_YN::Q_CLAN_DELETE, clan}, "Disband Orion", "C_G_CLAN_DELETE"},
        {{NL_YN::Q_CLAN_KICK, id, "Expel Mina?"}, "Expel Mina?", "C_G_CLAN_KICK"},
        {{NL_YN::Q_CLAN_DELEGATE, player}, "to Mina", "C_G_CLAN_DELEGATE"},
        {{NL_YN::Q_CLAN_JOIN_ACCEPT, id, "Mina"}, "Accept Mina", "C_G_CLAN_REQ_RESULT"},
        {{NL_YN::Q_CLAN_JOIN_REJECT, id, "Mina"}, "from Mina", "C_G_CLAN_REQ_RESULT"},
        {{NL_YN::Q_CLAN_MODI_NOTICE, "Welcome"}, "clan notice", "C_G_CLAN_MODI_MSG"},
        {{NL_YN::Q_CLAN_PROMOTE, id, "Promote Mina?"}, "Promote Mina?", "C_G_CLAN_APPOINT"},
        {{NL_YN::Q_SHOP_BUY_GOLD, 14230, 1000}, "Buy ", "C_G_SHOP_BUY_GOODS"},
        {{NL_YN::Q_SHOP_BUY_CASH, 14230, id}, "Buy ", "C_G_SHOP_CHECK_CASH_PURCHASABLE"},
    };
    for (const auto& [args, text, request, waits] : cases) {
        // Names the failing row by the number of its question.
        SCOPED_TRACE(args.Get<int>(0));
        Ask(args);
        EXPECT_THAT(toolkit::VisibleTexts(), testing::Contains(HasSubstr(text)));
        // Tapped by place and not by name, so the button must lie here for every question.
        TapAt({150, -35});
        EXPECT_FALSE(NL_YN::IfActive());
        EXPECT_THAT(TakeSent(), ElementsAre(request));
        EXPECT_EQ(IsWaiting(), waits);
    }
}

TEST_F(Popups, OneDiamondTooFewAsksToBuyMore) {
    // 29 diamonds against a price of 30. The same popup stays up with another question, and
    // nothing is sent.
    NiStub_G2C::MyCash_RP.Set(kEnergyPrice - 1);
    Ask({NL_YN::Q_BUY_ENERGY});
    Tap("Yes");
    EXPECT_EQ(NL_YN::IfActive()->openType, NL_YN::Q_BUY_CASH);
    EXPECT_THAT(TakeSent(), IsEmpty());
}

TEST_F(Popups, AFriendMatchIsRefusedByTheButtonsButNotByTheBackKey) {
    Ask({NL_YN::Q_FRIEND_MATCH, G_C_FRIEND_MATCH_REQ_TO()});
    // The back key just closes the question. "No" and "Close" each send one answer, with
    // bPermission at 2.
    Press(engine::Key::Back);
    EXPECT_FALSE(NL_YN::IfActive());
    EXPECT_THAT(TakeSent(), IsEmpty());
    for (const char* button : {"No", "Close"}) {
        Ask({NL_YN::Q_FRIEND_MATCH, G_C_FRIEND_MATCH_REQ_TO()});
        Tap(button);
        EXPECT_EQ(TakeSent().size(), 1u);
        EXPECT_THAT(server->last_text, HasSubstr("\"bPermission\":2"));
    }
}

TEST_F(Popups, AQuestionWithoutItsRowOrParameterClosesAndSendsNothing) {
    // The first question names a shop row that doesn't exist, the second is given a string in
    // place of a clan. The log is cleared in each round, so both must report an error of their
    // own.
    for (const Args& args :
         {Args{NL_YN::Q_SHOP_BUY_GOLD, 1, 10}, Args{NL_YN::Q_CLAN_QUIT, "no clan"}}) {
        Ask(args);
        EXPECT_FALSE(NL_YN::IfActive());
        EXPECT_TRUE(NL_YN::Instance()->IsProcessed);
        EXPECT_THAT(log.Errors(), testing::Not(IsEmpty()));
        log.Clear();
    }
    EXPECT_THAT(TakeSent(), IsEmpty());
}

TEST_F(Popups, AQuestionReplacesAMessageEvenAfterASystemQuestion) {
    // One popup serves all questions, so nothing that the quit question set on it may linger. The
    // later question must still close the message and take the tap.
    Ask({NL_YN::Q_QUIT_APPLICATION});
    Tap("No");
    NL_Simple::Instance()->Show({NL_Simple::NONE, "Sent."});
    Ask({NL_YN::Q_FRIEND_MATCH, G_C_FRIEND_MATCH_REQ_TO()});
    EXPECT_FALSE(NL_Simple::IfActive());
    Tap("Yes");
    EXPECT_THAT(TakeSent(), ElementsAre("C_G_FRIEND_MATCH_RES_FROM"));
}

TEST_F(Popups, AnEmptyNicknameIsRefusedOverTheOpenPopup) {
    NL_Nick::Instance()->Show({NL_Nick::PLAYER_CREATE});
    // This popup ignores the back key: the button tapped next is still there. The field is left
    // empty, and the refusal must be drawn above the popup, or the player would not see it.
    Press(engine::Key::Back);
    Tap("go_Create");
    EXPECT_TRUE(Shows("Enter a nickname."));
    EXPECT_GT(NL_Simple::IfActive()->Depth(), NL_Nick::IfActive()->Depth());
    EXPECT_THAT(TakeSent(), IsEmpty());
}

TEST_F(Popups, ChangingTheNicknameNeedsItsPrice) {
    // One diamond short opens a question; the exact price is enough. The second round also needs
    // the first round's question gone. Just one request is expected from both, so the short purse
    // sent nothing.
    for (const int diamonds : {kResetPrice - 1, kResetPrice}) {
        NiStub_G2C::MyCash_RP.Set(diamonds);
        NL_Nick::Instance()->Show({NL_Nick::NICK_CHANGE});
        RunFrames();
        Tap("in_Nick");
        Type("Mina");
        Tap("go_Change");
        EXPECT_EQ(static_cast<bool>(NL_YN::IfActive()), diamonds < kResetPrice);
    }
    EXPECT_THAT(TakeSent(), ElementsAre("C_G_PLAYER_NICKNAME_CHANGE"));
    EXPECT_THAT(server->last_text, HasSubstr("\"Mina\""));
}

TEST_F(Popups, AGainIsRevealedAfterItsFlipAndAnUnknownOneCloses) {
    LH_GetItem::Instance()->Show({LH_GetItem::CARD, kEpicCard, 4});
    // The amount is still hidden after 5 frames and stands after 15, when the flip is over.
    RunFrames(5);
    EXPECT_FALSE(Shows("x4"));
    RunFrames(10);
    EXPECT_TRUE(Shows("x4"));
    EXPECT_TRUE(Shows("You received the card Lancer x4."));

    // An empty reply names no gain. The window must be closed when Show returns, without a frame
    // being run.
    LH_GetItem::Instance()->Show({LH_GetItem::ACHIEVE, G_C_ACHIEVE_REWARD()});
    EXPECT_FALSE(LH_GetItem::IfActive());
}

TEST_F(Popups, TheRewardListKeepsNoRowOfAnEarlierShowing) {
    LH_GetBox::Instance()->Show({LH_GetBox::MAIL_ONE, MailWith(2, 1)});
    // Clears the stack without using the popup's own button, so the second showing must drop the
    // old rows itself. The match below lists every visible text, and a card left over would break
    // it.
    NUStack::Clear();
    LH_GetBox::Instance()->Show({LH_GetBox::MAIL_ONE, MailWith(0, 1)});
    RunFrames();
    EXPECT_THAT(toolkit::VisibleTexts(), testing::UnorderedElementsAre("Rewards collected", "OK",
                                                                       "You received Gold x500."));
}

TEST_F(Popups, TheLevelUpClosesItselfEvenWhileTheGameIsPaused) {
    engine::Time::SetScale(0);
    // After the two levels come three pairs of old and new values, shown by their differences: 45
    // - 40, 32 - 30 and 900 - 900. The last argument is the time to stay, 2.5 s: the window is up
    // at 2.4 s and gone at 2.6 s, although the time scale is zero.
    LH_DlgLvUp::Instance()->Show({4, 5, 40, 45, 30, 32, 900, 900, 2.5f});
    RunFrames(120);
    EXPECT_TRUE(Shows("+5") && Shows("+2") && Shows("+0"));
    RunFrames(10);
    EXPECT_FALSE(LH_DlgLvUp::IfActive());
}

TEST_F(Popups, AShortNoticeClosesItselfOnTheRealClockAndOthersWait) {
    // 50 frames of 0.02 s make a second of unscaled time.
    for (const float scale : {1.f, 0.f, 3.f}) {
        // The same frame counts must hold at normal speed, paused and at triple speed.
        engine::Time::SetScale(scale);
        NL_Simple::Instance()->Show({NL_Simple::NONE, "Sent.", 2.f});
        RunFrames(75);
        // Shown again, it counts its time from now.
        NL_Simple::Instance()->Show({NL_Simple::NONE, "Sent again.", 2.f});
        // This is 1.9 s after the second showing but 3.4 s after the first, so a countdown left
        // from the first would have closed it.
        RunFrames(95);
        EXPECT_TRUE(Shows("Sent again.")) << scale;
        // Then it fades for a moment, in which a tap meant for it is still its own.
        RunFrames(15);
        // At 2.2 s it is fading but still active; at 2.6 s it is gone.
        ASSERT_TRUE(NL_Simple::IfActive()) << scale;
        EXPECT_LT(NL_Simple::Instance()->object().Get<toolkit::Panel>()->Alpha(), 1) << scale;
        RunFrames(20);
        EXPECT_FALSE(NL_Simple::IfActive()) << scale;
    }
    engine::Time::SetScale(1);

    // Shown again as it fades, it is whole again.
    NL_Simple::Instance()->Show({NL_Simple::NONE, "Sent.", 2.f});
    // Stops at 2.2 s, in the middle of the fade. The untimed message must end both the fade and
    // the old countdown, and stand at full alpha 4 s later.
    RunFrames(110);
    NL_Simple::Instance()->Show({NL_Simple::NONE, "Untimed."});
    RunFrames(200);
    EXPECT_TRUE(Shows("Untimed."));
    EXPECT_EQ(NL_Simple::Instance()->object().Get<toolkit::Panel>()->Alpha(), 1);

    // A failure's closing restarts the game, which only the player may start.
    NL_Simple::Instance()->Show({NL_Simple::CONNECTION_CLOSED, "Connection lost.", 3.f});
    // Four seconds pass, more than the three it was given, and yet it stays and no restart is
    // asked for.
    RunFrames(200);
    EXPECT_TRUE(NL_Simple::IfActive());
    EXPECT_FALSE(MeGM::bRestart);
}

TEST_F(Popups, ACubeCostsOneDiamondForEachStartedTenMinutes) {
    const auto cube = New<CPvpRewardItem>();
    // 61 minutes are six full tens and a started one, so 7 diamonds. For a cube that is already
    // opening, the time left counts: 601.5 s are just over ten minutes and cost 2.
    cube->sWaitTime = 61;
    cube->dtOpenTime = core::Clock::Now().AddSeconds(601.5);
    LH_Cost::Instance()->Show({LH_Cost::OPEN_PVP_CUBE_OTHER, cube});
    EXPECT_TRUE(Shows("7"));
    LH_Cost::Instance()->Show({LH_Cost::OPEN_PVP_CUBE_NOW, cube});
    EXPECT_TRUE(Shows("2"));
    // One frame of a whole second takes the time left to 600.5 s, which counts as ten minutes, so
    // the price falls to 1 while the window is open.
    RunFrames(1, 1);
    EXPECT_TRUE(Shows("1"));

    NiStub_G2C::MyCash_RP.Set(0);
    // With no diamonds, even a price of 1 leads to the question about buying more.
    TapAt({186, -32});
    EXPECT_EQ(NL_YN::IfActive()->openType, NL_YN::Q_BUY_CASH);
}

TEST_F(Popups, EachIsWordedInBothLanguages) {
    // The key becomes part of the picture's file name. The functions run later, in the loop, so
    // each popup is shown anew for each language.
    const std::map<std::string, std::function<void()>> popups = {
        {"question", [] { NL_YN::Instance()->Show({NL_YN::Q_PVP_REWARD_FULL}); }},
        {"message", [] { NL_Simple::Instance()->Show({NL_Simple::WRONG_VERSION}); }},
        {"notice", [] { NL_OK::Instance()->Show({NL_OK::MATCH_DROP}); }},
        {"nickname", [] { NL_Nick::Instance()->Show({NL_Nick::NICK_CHANGE}); }},
        {"gain",
         [] {
             LH_GetItem::Instance()->Show({LH_GetItem::CARD, kEpicCard, 4});
         }},
        {"rewards",
         [] {
             LH_GetBox::Instance()->Show({LH_GetBox::MAIL_ONE, MailWith(2, 3)});
         }},
        {"cost",
         [] {
             // The tutorial's variant is shown without a cube.
             LH_Cost::Instance()->Show({LH_Cost::OPEN_PVP_CUBE_NOW_TUTO, nullptr});
         }},
        {"level_up",
         [] {
             LH_DlgLvUp::Instance()->Show({4, 5, 40, 45, 30, 32, 900, 1000, 0});
         }},
    };
    for (const TextColumn language : {kEnglish, kKorean}) {
        // The texts are changed before the popups are shown, so that they take their words from
        // the new language. The fixture loads English again for the next test.
        LoadTexts(language);
        for (const auto& [name, show] : popups) {
            show();
            // Long enough for the gain's flip, so that its late texts are checked and drawn as
            // well.
            RunFrames(40);
            EXPECT_THAT(toolkit::VisibleTexts(),
                        testing::Each(testing::Not(HasSubstr("[TextNotFound]"))))
                << name;
            Capture("popups/" + name + (language == kEnglish ? "_en" : "_ko"));
            NUStack::Clear();
            // The level-up window is hidden by its own call besides the clearing of the stack, so
            // that it can't stand in the next picture.
            LH_DlgLvUp::Instance()->Hide();
        }
    }
}

}  // namespace
