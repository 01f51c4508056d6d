// A tour of the main screens on a Korean device.
#include "tests/journeys/battle_steps.h"

namespace {

class Korean : public BattleJourney {
protected:
    Korean() : BattleJourney({.preset = "veteran", .settings = {{"device.language", "ko"}}}) {}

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
    for (const auto& [button, window, caption] : stops) {
        Tap(button);
        Look(window, caption);
        Press(engine::Key::Back);
        WaitUntilGone(window);
    }

    Tap("LH_Main/bt_Mission");
    Look("LH_ChapterSelect", "캠페인");
    Tap("Stage1");
    Look("LH_StageInfo", "출격");
    Tap("LH_StageInfo/Practice");
    Look("NL_YN", "예");
    Tap("NL_YN/Yes");
    WaitForPlay();
    Capture("battle");
    Press(engine::Key::Back);
    WaitForText("연습 전투를 종료할까요?");
}

}  // namespace
