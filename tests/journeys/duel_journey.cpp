// Two real clients in one ranked match.
#include "handlers/game_handlers.h"
#include "tests/journeys/battle_steps.h"

namespace {

class Duel : public BattleJourney {
protected:
    Duel()
        : BattleJourney({.preset = "veteran",
                         .settings = {{"sandbox.search_ms", "600000"},
                                      {"sandbox.login_wait_ms", "600000"}}}) {}
};

TEST_F(Duel, TwoClientsFindEachOtherAndGetOppositeResults) {
    StartSecondPlayer();
    EnterLobby();
    const int points = NiStub_G2C::UserInfo->nPvpPoint;
    Tap("LH_Main/bt_PVP");
    const std::string rival = Meet("the hub", NiStub_G2C::UserInfo->strNickName);
    EXPECT_NE(rival, NiStub_G2C::UserInfo->strNickName);
    Tap("Match");
    WaitForText(rival);
    WaitForPlay();
    Meet("the battle");
    if (IsSecondPlayer()) {
        Press(engine::Key::Back);
        Tap("NL_YN/Yes");
    }
    LeaveBy("DH_PVP/bt_Exit");
    const int gain = NiStub_G2C::UserInfo->nPvpPoint - points;
    EXPECT_GT(IsSecondPlayer() ? -gain : gain, 0);
}

}  // namespace
