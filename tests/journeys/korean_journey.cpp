// A tour of the main screens on a Korean device.
#include "list_items/cards/collection_cell.h"
#include "lobby/deck/count_dialog.h"
#include "lobby/deck/deck_editor.h"
#include "tests/journeys/battle_steps.h"

namespace {

// The language is set among the sandbox's options, so it already holds when `Launch` starts the
// game.
class Korean : public BattleJourney {
protected:
    Korean() : BattleJourney({.preset = "veteran", .settings = {{"device.language", "ko"}}}) {}

    // `window` serves as the widget to wait for, the screenshot's name and the scope of the
    // search. The caption must equal one whole text of the window, not a part of it. A wrong
    // caption is recorded and the tour goes on, but a window that never opens ends it.
    void Look(const std::string& window, const std::string& caption) {
        WaitFor(window);
        RunFor(1);
        Capture(window);
        EXPECT_THAT(Texts(window), testing::Contains(caption)) << window;
    }
};

TEST_F(Korean, EveryMainScreenOpensInKoreanAndTheBackKeyLeavesIt) {
    Launch();
    Look("go_Screen", "화면을 터치하세요");
    EnterLobby();
    Look("LH_Main", "대전");

    // Each caption is looked for inside its own window. That matters for 대전, which LH_Main shows
    // as well as LH_PVP. For the profile it is the line of a player without a clan.
    const std::array<const char*, 3> stops[] = {
        {"LH_Main/bt_Deck", "LH_Deck", "덱 편집"},
        {"LH_Main/bt_Shop", "LH_Shop", "상점"},
        {"LH_Main/bt_Clan", "LH_Clan", "클랜"},
        {"LH_Main/Friends", "LH_Friend", "친구"},
        {"LH_Main/bt_PVP", "LH_PVP", "대전"},
        {"LH_Main/bt_Challenge", "LH_Challenge", "도전"},
        {"LH_Main/Warehouse", "LH_Warehouse", "창고"},
        {"LH_Main/Profile", "LH_Info", "클랜 없음"},
        {"NP_Top/Mail", "LH_Mail", "우편함"},
        {"NP_Top/Achievements", "LH_Achieve", "업적"},
        {"NP_Top/Chat", "LH_Chat", "채팅"},
        {"NP_Top/Settings", "LH_Setting", "설정"},
    };
    // Each button lies on the lobby or its top bar, so a window has to be gone before the next
    // button is tapped.
    for (const auto& [button, window, caption] : stops) {
        Tap(button);
        Look(window, caption);
        Press(engine::Key::Back);
        WaitUntilGone(window);
    }

    // The campaign is walked inward without going back, because each screen opens from the one
    // before, down to a practice battle.
    Tap("LH_Main/bt_Mission");
    Look("LH_ChapterSelect", "캠페인");
    Tap("Stage1");
    Look("LH_StageInfo", "출격");
    Tap("LH_StageInfo/Practice");
    Look("NL_YN", "예");
    Tap("NL_YN/Yes");
    WaitForPlay();
    Capture("battle");
    // In a battle the Back key asks before it leaves. The test ends with that question still open.
    Press(engine::Key::Back);
    WaitForText("연습 전투를 종료할까요?");
}

TEST_F(Korean, TheTabsBehindTheMainScreensAreInKoreanToo) {
    Launch();
    EnterLobby();
    struct Stop {
        const char* button;
        const char* window;
        std::vector<const char*> tabs;
    };
    // The tabs get no check of their texts, only screenshots. A tab that cannot be reached still
    // ends the journey.
    const Stop stops[] = {
        {"LH_Main/bt_Shop", "LH_Shop", {"Tabs/Gold", "Tabs/Diamonds", "Tabs/Lab"}},
        {"LH_Main/bt_PVP", "LH_PVP", {"RankingTab", "RecordTab", "HallOfFameTab"}},
        {"LH_Main/bt_Clan", "LH_Clan", {"tg_Create"}},
        {"LH_Main/Friends", "LH_Friend", {"RequestsTab"}},
        {"NP_Top/Mail", "LH_Mail", {"Purchases", "Notes"}},
        {"NP_Top/Achievements", "LH_Achieve", {"WeeklyTab", "NormalTab"}},
        {"NP_Top/Settings", "LH_Setting", {"Tabs/Alarm", "Tabs/Info"}},
    };
    for (const auto& [button, window, tabs] : stops) {
        Tap(button);
        WaitFor(window);
        for (const char* tab : tabs) {
            Tap(tab);
            RunFor(1);
            const std::string_view name(tab);
            // Keeps what follows the last slash, as a slash in the step would name a folder:
            // "Tabs/Gold" gives "LH_Shop_Gold". Without a slash `rfind` gives `npos`, and adding 1
            // wraps to 0, so "RankingTab" stays whole.
            Capture(std::string(window) + "_" + std::string(name.substr(name.rfind('/') + 1)));
        }
        Press(engine::Key::Back);
        WaitUntilGone(window);
    }

    Tap("LH_Main/bt_PVP");
    Tap("RankingTab");
    Tap("RewardInfo");
    Look("DG_LeagueReward", "시즌 보상");
    Tap("DG_LeagueReward/Close");
    Press(engine::Key::Back);
    WaitUntilGone("LH_PVP");

    Tap("LH_Main/bt_Mission");
    WaitFor("LH_ChapterSelect");
    Tap("Stars/Collect");
    Look("LH_DlgStar", "별 보상");
}

TEST_F(Korean, TheDialogsOfTheMainScreensAreInKoreanToo) {
    Launch();
    EnterLobby();
    // Dialogs are left from the innermost outward, since the Back key goes to what lies on top.
    const auto leave = [&](const char* window) {
        Press(engine::Key::Back);
        WaitUntilGone(window);
    };

    Tap("LH_Main/bt_Deck");
    WaitFor("LH_Deck");
    const auto card = LH_Deck::Instance()->haveList.at(0);
    // A tap needs the card within reach of a finger, so the list is scrolled to it first.
    LH_Deck::Instance()->ScrollToInvenCard(card);
    RunFor(1);
    Tap(card->object());
    RunFor(0.5);
    Tap("gd_Have/Details");
    Look("LH_DlgCardD", "공격 속도");
    Tap("LH_DlgCardD/Flip");
    RunFor(1);
    Capture("LH_DlgCardD_picture");
    Tap("LH_DlgCardD/Enhance");
    Look("LH_EnhanceResult", "에너지 비용");
    Tap("LH_EnhanceResult/OK");
    WaitUntilGone("LH_EnhanceResult");
    // Opened through its instance, for the same card, and not by a tap.
    LH_DlgBreak::Instance()->Show({LH_DlgBreak::CARD_BREAK, card->NetData});
    Look("LH_DlgBreak", "분해");
    leave("LH_DlgBreak");
    // The card's details may or may not still be open beneath. Pressing Back without them would
    // already close the deck window, and the next `leave` would press it once too often.
    if (IsVisible("LH_DlgCardD")) leave("LH_DlgCardD");
    leave("LH_Deck");

    Tap("LH_Main/Warehouse");
    Tap("LH_Warehouse/Grid/GradeFrame#0");
    Look("LH_Warehouse", "사용");
    leave("LH_Warehouse");

    Tap("NP_Top/Mail");
    Tap("Reward(Clone)");
    Look("LH_DlgMail", "받기");
    leave("LH_DlgMail");
    leave("LH_Mail");

    Tap("LH_Main/bt_MonthlyPkg");
    WaitFor("SheetAccept");
    Capture("monthly_package");
    // The purchase sheet is declined, so nothing is bought.
    Tap("SheetDecline");
    WaitUntilGone("SheetAccept");
    Tap("LH_Main/bt_Shop");
    Tap("CubeOffer");
    Look("LH_ShopUnit", "무작위 카드");
    leave("LH_ShopUnit");
    leave("LH_Shop");

    Tap("LH_Main/bt_Challenge");
    Tap("LH_Challenge/lb_Title");
    Look("LH_ChallengeInfo", "클래식 도전");
    leave("LH_ChallengeInfo");
    leave("LH_Challenge");

    Tap("LH_Main/bt_PVP");
    Tap("Match");
    Look("LH_Matching", "취소");
    Tap("BT_Cancel");
    WaitUntilGone("LH_Matching");
}

}  // namespace
